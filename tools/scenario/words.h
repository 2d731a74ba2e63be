#pragma once
// The words of a scenario line: names, numbers and texts in double quotes.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace scenario {

// A line that cannot be carried out: reported as "error", and the file stops.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Word {
    std::string text;
    bool quoted = false;
};

// Splits a line at blanks; a text in quotes is one word, with \" and \\ its only escapes.
std::vector<Word> splitWords(std::string_view line);

// A text as a scenario writes it: in quotes, with its quotes and backslashes escaped.
std::string quote(std::string_view text);

}  // namespace scenario
