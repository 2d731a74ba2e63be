#pragma once
// The host for tests: nothing is drawn, the clock is advanced by hand, and every message
// box is recorded and closed at once.

#include "forms_runtime/host.h"

#include <string>
#include <vector>

namespace forms {

class Program;

struct RecordedMessage {
    std::string caption;
    std::string text;
};

class HeadlessHost : public Host {
public:
    void attach(Program& program) { program_ = &program; }

    void showMessage(std::string_view caption, std::string_view text) override;
    std::uint32_t clockSeed() override;
    void programEnded() override
    {
        ended_ = true;
        outline_ = false;
    }
    void dragStarted(Image&, Twips, Twips) override { outline_ = true; }
    void dragEnded() override { outline_ = false; }
    void announce(std::string_view text) override { announcements_.emplace_back(text); }

    const std::vector<RecordedMessage>& messages() const { return messages_; }
    bool ended() const { return ended_; }
    // Whether a drag outline would be on the screen now.
    bool outlineShown() const { return outline_; }
    // Every text given to a screen reader, oldest first.
    const std::vector<std::string>& announcements() const { return announcements_; }

private:
    Program* program_ = nullptr;
    std::vector<RecordedMessage> messages_;
    std::vector<std::string> announcements_;
    bool ended_ = false;
    bool outline_ = false;
};

}  // namespace forms
