/*
 * Converts between formula values and their text and number readings. ToText sends numbers through
 * FormatNumber and errors through ErrorText, while ToNumber sends texts through ParseNumber.
 * Neither direction depends on the C locale for its decimal point. A reading that fails gives an
 * empty optional, not an error value.
 */
#include "Platform/Formula/Value.h"

#include <charconv>
#include <cmath>

namespace Platform::Formula {

std::string_view ErrorText(ErrorCode code) {
    switch (code) {
        case ErrorCode::DivideByZero:
            return "#DIV/0!";
        case ErrorCode::Value:
            return "#VALUE!";
        case ErrorCode::Number:
            return "#NUM!";
        case ErrorCode::Name:
            return "#NAME?";
        case ErrorCode::NotAvailable:
            return "#N/A";
    }
    // Reached only by a code outside the enumerators; with no default case, compilers can warn
    // when a new one is not handled.
    return "#VALUE!";
}

std::string FormatNumber(double number) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    if (number == 0) return "0";  // also -0
    // to_chars ignores the C locale, which a GUI toolkit may have switched to a comma.
    char buffer[64];
    // Fifteen digits hide binary rounding noise: 0.1 + 0.2 shows as 0.3.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::general, 15);
    std::string text(buffer, result.ptr);
    if (auto e = text.find('e'); e != std::string::npos) text[e] = 'E';
    return text;
}

std::string ToText(const Value& value) {
    if (value.IsNumber()) return FormatNumber(value.Number());
    if (value.IsBool()) return value.Bool() ? "True" : "False";
    if (value.IsError()) return std::string(ErrorText(value.Error()));
    return value.Text();
}

// Peels the text from the outside in: spaces, percent sign, spaces before it, sign, digits. "
// -12.5 % " leaves 12.5, which becomes -12.5 and then -0.125.
std::optional<double> ParseNumber(std::string_view text) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    bool percent = false;
    if (!text.empty() && text.back() == '%') {
        percent = true;
        text.remove_suffix(1);
        while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    }
    bool negative = false;
    // from_chars takes no leading plus, so the sign is read here. A second sign, as in "+-5",
    // fails the digit check below.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Only plain decimals: from_chars would also take "inf" and "nan".
    if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '.')) {
        return std::nullopt;
    }
    double number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, std::chars_format::general);
    // The whole text must be used up, so "12abc" is refused, as is "1e999" for being out of range.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (negative) number = -number;
    if (percent) number /= 100;
    return number;
}

std::optional<double> ToNumber(const Value& value) {
    if (value.IsNumber()) return value.Number();
    if (value.IsBool()) return value.Bool() ? 1.0 : 0.0;
    if (value.IsText()) return ParseNumber(value.Text());
    return std::nullopt;
}

}  // namespace Platform::Formula
