#pragma once
// Conversions between numbers and the captions that hold a program's counters.

#include <optional>
#include <string>
#include <string_view>

namespace forms {

// A text read as a number: optional blanks, an optional sign, digits with an optional
// fraction and exponent; nothing for anything else (inf and nan included, which no caption
// of ours can mean).
std::optional<double> parseNumber(std::string_view text);

// A caption read as a number, as parseNumber reads it; anything else raises RuntimeError
// (a type mismatch).
double textToNumber(std::string_view text);

// Shortest decimal text: no leading blank, "-" directly before negatives, no decimal
// point for whole values ("460", "-20").
std::string numberToText(double value);

}  // namespace forms
