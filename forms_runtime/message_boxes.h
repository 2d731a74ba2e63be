#pragma once
// The program's message boxes: the caption they all carry, and whether one is open now. While
// one is open no input reaches the forms and no timer ticks: the handler that opened it has
// not finished.

#include "forms_runtime/host.h"

#include <string>
#include <string_view>

namespace forms {

class MessageBoxes {
public:
    // caption: the caption of every box, the program's own name for itself.
    MessageBoxes(Host& host, std::string_view caption) : host_(host), caption_(caption) {}
    MessageBoxes(const MessageBoxes&) = delete;
    MessageBoxes& operator=(const MessageBoxes&) = delete;

    const std::string& caption() const { return caption_; }
    bool modal() const { return open_ > 0; }
    // Returns when the player has closed the box.
    void show(std::string_view text);

private:
    Host& host_;
    std::string caption_;
    int open_ = 0;
};

}  // namespace forms
