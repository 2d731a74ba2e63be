#pragma once
// Conversions between the captions that hold the battle's counters and numbers.

#include <string>
#include <string_view>

namespace forms {

// The largest whole number not above x.
double floorOf(double x);

// A caption read as a number: optional blanks, an optional sign, digits with an optional
// fraction and exponent. Anything else raises RuntimeError (a type mismatch).
double textToNumber(std::string_view text);

// Shortest decimal text: no leading blank, "-" directly before negatives, no decimal
// point for whole values ("460", "-20").
std::string numberToText(double value);

}  // namespace forms
