#pragma once
// The scenario language: plays files of commands against the game's own forms on the
// headless host, and reports failed expectations and errors by file and line.

#include <iosfwd>
#include <string>
#include <string_view>

namespace scenario {

struct Totals {
    int passed = 0;
    int failed = 0;  // failed expectations and errors
    bool anyError = false;

    // 0 when nothing failed, 1 when an expectation failed, 2 when there was an error.
    int exitStatus() const { return anyError ? 2 : (failed > 0 ? 1 : 0); }
};

// Plays one scenario in a fresh program; `file` names it in what is printed to `out`.
void play(std::string_view file, std::string_view text, std::ostream& out, Totals& totals);

}  // namespace scenario
