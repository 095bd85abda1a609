/*
 * Turns colour texts into four components and back into hex text. Texts that start with "#" are
 * read digit by digit and the rest go through one regular expression; both paths report a wrong
 * format as 0, 0, 0, 0. The hex writers first read their input through the same parser, so they
 * accept the same forms.
 */
#include "Render/Utils/Color.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <regex>

#include "Render/Utils/LogLog.h"

namespace Render::Utils {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Relies on HexDigit giving -1 for a character that is no hex digit; an empty text passes.
bool IsHex(std::string_view digits) {
    for (char c : digits) {
        if (HexDigit(c) < 0) return false;
    }
    return true;
}

ColorRgba FromHash(std::string_view text) {
    std::string hex(text);
    if (hex.size() == 4 && IsHex(hex.substr(1))) {
        // The short form doubles each digit, so "#1af" becomes "#11aaff" and then passes the
        // length check below.
        hex = {'#', hex[1], hex[1], hex[2], hex[2], hex[3], hex[3]};
    }
    if (hex.size() != 7) {
        LogLog::Debug([&] { return "hex string format invalid: " + std::string(text); });
        return {0, 0, 0, 0};
    }
    // Seven characters with a bad digit give opaque black, unlike a wrong length, which gives
    // alpha 0.
    if (!IsHex(std::string_view(hex).substr(1))) return {0, 0, 0, 1};
    // For "#1A2B3C", pair(1) is 1 * 16 + 10 = 26.
    auto pair = [&](size_t at) { return HexDigit(hex[at]) * 16 + HexDigit(hex[at + 1]); };
    return {pair(1), pair(3), pair(5), 1};
}

std::string Hex(int value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02X", static_cast<unsigned>(value));
    return buffer;
}

}  // namespace

ColorRgba Color::ToRGBAObj(std::string_view text) {
    if (!text.empty() && text.front() == '#') return FromHash(text);
    // Groups 2 to 4 hold the numbers and group 5 the optional alpha. Being static, the pattern is
    // compiled once.
    static const std::regex pattern(R"((rgb|hsl)a?\((\d{1,3},?\s?)(\d{1,3},?\s?)(\d{1,3},?\s?)(1|0?\.\d+)?\))",
                                    std::regex::ECMAScript | std::regex::icase);
    std::match_results<std::string_view::const_iterator> match;
    if (!std::regex_search(text.begin(), text.end(), match, pattern)) {
        LogLog::Debug([&] { return "input string format invalid: " + std::string(text); });
        return {0, 0, 0, 0};
    }
    // Each number group is digits followed by an optional "," and blank; atoi stops at those.
    auto number = [&](int group) { return std::atoi(match[group].str().c_str()); };
    float alpha = 1;
    if (match[5].matched) {
        const std::string part = match[5].str();
        std::from_chars(part.data(), part.data() + part.size(), alpha);  // "1", "0.5"
        if (part.front() == '.') {
            const std::string whole = "0" + part;
            std::from_chars(whole.data(), whole.data() + whole.size(), alpha);
        }
    }
    return {number(2), number(3), number(4), alpha};
}

std::string Color::ToHex(std::string_view text) {
    const ColorRgba c = ToRGBAObj(text);
    return "#" + Hex(c.r) + Hex(c.g) + Hex(c.b);
}

std::string Color::ToRGBAHex(std::string_view text) {
    const ColorRgba c = ToRGBAObj(text);
    // An alpha of 0.5 gives 127.5, rounded up to 128 and written "80".
    return "#" + Hex(c.r) + Hex(c.g) + Hex(c.b) + Hex(static_cast<int>(std::ceil(c.a * 255.0f)));
}

}  // namespace Render::Utils
