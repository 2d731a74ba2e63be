#include "tools/scenario/blocks.h"

#include "forms_runtime/numbers.h"
#include "tools/scenario/words.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace scenario {

namespace {

// The first word of a line, if it is a plain word; a line the splitter cannot read is left
// for the player, which reports it when it comes to it.
std::vector<Word> wordsOf(std::string_view line)
{
    try {
        return splitWords(line);
    } catch (const Error&) {
        return {};
    }
}

bool skipped(std::string_view line)
{
    size_t first = line.find_first_not_of(" \t\r");
    return first == std::string_view::npos || line[first] == '#';
}

std::optional<long> passCount(const std::vector<Word>& words)
{
    if (words.size() != 2 || words[1].quoted) return std::nullopt;
    // Read as every number of a scenario is read; a count is whole and at least 1.
    std::optional<double> n = forms::parseNumber(words[1].text);
    if (!n || *n != std::floor(*n) || *n < 1) return std::nullopt;
    // Any count beyond the limit is refused by the limit, however large.
    return static_cast<long>(std::min(*n, static_cast<double>(kMaxPlayedLines) + 1));
}

}  // namespace

std::variant<Script, ScriptError> readScript(std::string_view text)
{
    Script script;
    std::vector<size_t> open;  // the repeats not yet closed, innermost last
    long weight = 1;           // how many times a line here is played: the open counts' product
    long played = 0;
    int number = 0;
    for (size_t start = 0; start <= text.size();) {
        size_t stop = text.find('\n', start);
        if (stop == std::string_view::npos) stop = text.size();
        std::string_view line = text.substr(start, stop - start);
        start = stop + 1;
        ++number;
        if (line.size() > kMaxLineBytes)
            return ScriptError{number, "the line is longer than " + std::to_string(kMaxLineBytes) + " bytes"};
        if (skipped(line)) continue;
        script.anyCommand = true;

        std::vector<Word> words = wordsOf(line);
        bool keyword = !words.empty() && !words[0].quoted;
        if (keyword && words[0].text == "repeat") {
            auto count = passCount(words);
            if (!count) return ScriptError{number, "repeat takes one whole number of passes, at least 1"};
            if (*count > kMaxPlayedLines || weight * *count > kMaxPlayedLines)
                return ScriptError{number, "the repeats would play more than " + std::to_string(kMaxPlayedLines) +
                                               " lines"};
            weight *= *count;
            open.push_back(script.steps.size());
            script.steps.push_back({.kind = Step::Kind::Repeat, .line = number, .count = *count});
            continue;
        }
        if (keyword && words[0].text == "end") {
            if (words.size() != 1) return ScriptError{number, "end takes no word"};
            if (open.empty()) return ScriptError{number, "end without its repeat"};
            Step& repeat = script.steps[open.back()];
            repeat.match = script.steps.size();
            weight /= repeat.count;
            script.steps.push_back({.kind = Step::Kind::End, .line = number, .match = open.back()});
            open.pop_back();
            continue;
        }
        played += weight;
        if (played > kMaxPlayedLines)
            return ScriptError{number, "the repeats would play more than " + std::to_string(kMaxPlayedLines) + " lines"};
        script.steps.push_back({.kind = Step::Kind::Line, .line = number, .text = line});
    }
    if (!open.empty()) return ScriptError{script.steps[open.back()].line, "repeat without its end"};
    return script;
}

}  // namespace scenario
