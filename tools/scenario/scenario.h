#pragma once
// The scenario language: plays files of commands against the game's own forms on the
// headless host, and reports failed expectations and errors by file and line.

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace forms {
class HeadlessHost;
class Program;
}

namespace scenario {

struct Totals {
    int passed = 0;
    int failed = 0;  // failed expectations and errors
    bool anyError = false;

    // 0 when nothing failed, 1 when an expectation failed, 2 when there was an error.
    int exitStatus() const { return anyError ? 2 : (failed > 0 ? 1 : 0); }
};

// One scenario being played, line by line, in a fresh program: the main menu created and
// shown, as at start. Tools that generate scenarios (the monkey player) drive it directly.
class Session {
public:
    Session(std::string_view file, std::ostream& out, Totals& totals);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Plays one line; false once an error has stopped the scenario. Inside repeated blocks,
    // `passes` holds the pass of each, outermost first, for what is reported.
    bool play(std::string_view line, int number, const std::vector<long>& passes = {});
    // Reports a fault of the file itself at a line (0: the whole file) and stops the scenario.
    void refuse(int number, const std::string& what);
    bool stopped() const { return stopped_; }
    forms::Program& program();
    const forms::HeadlessHost& host() const;

private:
    class Player;
    std::unique_ptr<Player> player_;
    bool stopped_ = false;
};

// Plays one scenario in a fresh program; `file` names it in what is printed to `out`.
void play(std::string_view file, std::string_view text, std::ostream& out, Totals& totals);

}  // namespace scenario
