#include "tools/scenario/words.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace scenario {

std::vector<Word> splitWords(std::string_view line)
{
    std::vector<Word> words;
    size_t i = 0;
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (i < line.size()) {
        if (blank(line[i])) {
            ++i;
            continue;
        }
        Word word;
        if (line[i] == '"') {
            word.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c == '\\') {
                    if (i >= line.size() || (line[i] != '"' && line[i] != '\\'))
                        throw Error("a text may escape only \\\" and \\\\");
                    c = line[i++];
                }
                word.text += c;
            }
            if (!closed) throw Error("a text is not closed with \"");
            if (i < line.size() && !blank(line[i])) throw Error("a text must be followed by a blank");
        } else {
            while (i < line.size() && !blank(line[i])) {
                if (line[i] == '"') throw Error("a quote in the middle of a word");
                word.text += line[i++];
            }
        }
        words.push_back(std::move(word));
    }
    return words;
}

std::optional<double> parseNumber(std::string_view text)
{
    if (text.empty()) return std::nullopt;
    std::string_view digits = text;
    if (digits.front() == '+' && digits.size() > 1 && digits[1] != '-') digits.remove_prefix(1);
    if (digits.empty() || !(std::isdigit(static_cast<unsigned char>(digits.front())) || digits.front() == '-' ||
                            digits.front() == '.'))
        return std::nullopt;
    double value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string quote(std::string_view text)
{
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

}  // namespace scenario
