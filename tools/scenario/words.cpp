/*
 * Reads a line in one left-to-right pass, giving its words in order or throwing Error at the first
 * bad quote, and writes a text so that the same pass reads it back unchanged.
 */
#include "tools/scenario/words.h"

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
        // A quote opens a text only at a word's start. The flag tells "12" in quotes from a bare
        // 12, and lets "" count as a word with empty text.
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
                    // The end of the line is tested first, so a final backslash throws instead of
                    // reading past the view.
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
