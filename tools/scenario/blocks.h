#pragma once
// The shape of a scenario file: its lines, with `repeat N` … `end` blocks matched before any
// line is played, so that a block left open or an `end` with no block stops the file at once.

#include <variant>
#include <string>
#include <string_view>
#include <vector>

namespace scenario {

// A line longer than this is refused rather than read on without end.
inline constexpr size_t kMaxLineBytes = 4096;
// What all the passes of a file's blocks may play in all, so that nested blocks cannot keep
// the runner busy for hours.
inline constexpr long kMaxPlayedLines = 1'000'000;

struct Step {
    enum class Kind { Line, Repeat, End } kind = Kind::Line;
    int line = 0;           // numbered from 1
    std::string_view text;  // for Kind::Line
    long count = 0;         // for Kind::Repeat: how many passes
    size_t match = 0;       // the index of the matching `end`, or of the matching `repeat`
};

struct Script {
    std::vector<Step> steps;
    bool anyCommand = false;  // anything but blank lines and comments
};

struct ScriptError {
    int line = 0;
    std::string what;
};

// The file's steps in order, or the first fault of its shape.
std::variant<Script, ScriptError> readScript(std::string_view text);

}  // namespace scenario
