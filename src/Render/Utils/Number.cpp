/*
 * Reads the first number out of loose text and writes floats back as text. FirstInteger() marks
 * where the digits lie, and std::from_chars parses just that slice, so units around it do no harm
 * and the locale plays no part. Float::FromString() stretches the slice over a fraction before
 * parsing.
 */
#include "Render/Utils/Number.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace Render::Utils {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Where the first match of -?\d+ starts and where its digits end. The leftmost
// match begins at the first digit, or at a "-" right before it.
bool FirstInteger(std::string_view text, size_t& start, size_t& end) {
    size_t digit = 0;
    while (digit < text.size() && !IsDigit(text[digit])) ++digit;
    if (digit == text.size()) return false;
    // Only the character right before the first digit counts as a sign: "--5" gives -5, while "-
    // 5" gives 5.
    start = digit > 0 && text[digit - 1] == '-' ? digit - 1 : digit;
    end = digit;
    while (end < text.size() && IsDigit(text[end])) ++end;
    return true;
}

template <class T>
T ParseInteger(std::string_view text) {
    size_t start = 0;
    size_t end = 0;
    if (!FirstInteger(text, start, end)) return 0;
    T value = 0;
    auto [ptr, ec] = std::from_chars(text.data() + start, text.data() + end, value);
    // A run too long for T yields 0 and is not clamped: "99999999999" read as int gives 0.
    return ec == std::errc() ? value : 0;
}

}  // namespace

int Number::FromString(std::string_view text) { return ParseInteger<int>(text); }

int64_t Long::FromString(std::string_view text) { return ParseInteger<int64_t>(text); }

float Float::FromString(std::string_view text) {
    size_t start = 0;
    size_t end = 0;
    if (!FirstInteger(text, start, end)) return 0;
    // The point counts only with a digit after it, so "12." stays 12 and "1.5.2" stops at 1.5.
    if (end + 1 < text.size() && text[end] == '.' && IsDigit(text[end + 1])) {
        end += 2;
        while (end < text.size() && IsDigit(text[end])) ++end;
    }
    float value = 0;
    auto [ptr, ec] = std::from_chars(text.data() + start, text.data() + end, value, std::chars_format::fixed);
    if (ec != std::errc() || std::isinf(value)) return 0;
    return value;
}

std::string Float::ToString(float value) {
    char buffer[32];  // the longest float, "-1.17549435e-38", takes 15
    // std::to_chars writes no terminating null, so the string is built from the two pointers.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

}  // namespace Render::Utils
