#include "forms_runtime/numbers.h"

#include "forms_runtime/errors.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace forms {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Digits with an optional fraction, at least one digit in all, then an optional exponent: the
// only texts read as numbers. Says whether any digit before the exponent is other than 0.
std::optional<bool> decimalGrammar(std::string_view text)
{
    std::size_t at = 0, digits = 0;
    bool nonZero = false;
    auto readDigits = [&] {
        for (; at < text.size() && isDigit(text[at]); ++at, ++digits) nonZero = nonZero || text[at] != '0';
    };
    readDigits();
    if (at < text.size() && text[at] == '.') {
        ++at;
        readDigits();
    }
    if (digits == 0) return std::nullopt;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
        const std::size_t exponentStart = at;
        while (at < text.size() && isDigit(text[at])) ++at;
        if (at == exponentStart) return std::nullopt;
    }
    if (at != text.size()) return std::nullopt;
    return nonZero;
}

// The checked text's value, or nothing where it lies beyond a double's range (too large, or so
// small that it would read as 0). strtod, since the browser build's library has no
// floating-point from_chars; it reads the locale's decimal point, which a desktop host may have
// set to a comma.
std::optional<double> decimalValue(std::string_view text, bool nonZero)
{
    std::string copy(text);
    const std::string_view point = std::localeconv()->decimal_point;
    if (const std::size_t dot = copy.find('.'); dot != std::string::npos && point != ".") copy.replace(dot, 1, point);
    char* end = nullptr;
    const double value = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size() || std::isinf(value) || (value == 0 && nonZero)) return std::nullopt;
    return value;
}

}  // namespace

std::optional<double> parseNumber(std::string_view text)
{
    auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);

    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    std::optional<bool> nonZero = decimalGrammar(text);
    if (!nonZero) return std::nullopt;
    std::optional<double> value = decimalValue(text, *nonZero);
    if (!value) return std::nullopt;
    return negative ? -*value : *value;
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
    if (value == std::floor(value) && std::fabs(value) < 1e15)
        std::snprintf(buffer, sizeof buffer, "%.0f", value);
    else
        std::snprintf(buffer, sizeof buffer, "%.15g", value);
    // The caption's point is '.', whatever the locale's (see decimalValue).
    std::string text = buffer;
    const std::string_view point = std::localeconv()->decimal_point;
    if (const std::size_t at = text.find(point); point != "." && at != std::string::npos) text.replace(at, point.size(), ".");
    return text;
}

}  // namespace forms
