/*
 * Reads captions as numbers and writes numbers back as captions. Parsing reports bad text as an
 * empty result, which textToNumber turns into a RuntimeError.
 */
#include "forms_runtime/numbers.h"

#include "forms_runtime/errors.h"

#include <charconv>
#include <cmath>
#include <cctype>
#include <cstdio>

namespace forms {

std::optional<double> parseNumber(std::string_view text)
{
    auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);

    // The sign is taken off by hand because from_chars accepts no leading plus: "+5" gives 5,
    // "-2.5" is read as 2.5 and negated.
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // from_chars would take "inf" and "nan", and a second sign.
    if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '.'))
        return std::nullopt;

    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12abc" stops after 12 and is refused, as is a value out of
    // range such as "1e999".
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return negative ? -value : value;
}

double textToNumber(std::string_view text)
{
    std::optional<double> value = parseNumber(text);
    if (!value) throw RuntimeError("Несоответствие типа: \"" + std::string(text) + "\" не число");
    return *value;
}

std::string numberToText(double value)
{
    if (value == 0) return "0";  // also for -0
    char buffer[40];
    // 460 prints as "460"; 0.1 + 0.2 goes the other way and 15 digits round it to "0.3".
    if (value == std::floor(value) && std::fabs(value) < 1e15)
        std::snprintf(buffer, sizeof buffer, "%.0f", value);
    else
        std::snprintf(buffer, sizeof buffer, "%.15g", value);
    return buffer;
}

}  // namespace forms
