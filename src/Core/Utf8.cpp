/*
 * Walks UTF-8 text one character at a time and maps letter case. CharLength decides where a
 * character ends, and Decode, Count, Offset, Map and the UTF-16 helpers all rely on it, so they
 * agree on positions even in malformed text. A broken sequence advances by one byte, which keeps
 * the loops moving forward.
 */
#include "Core/Utf8.h"

namespace Core::Utf8 {

namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The length a lead byte announces, 0 for a byte that cannot lead.
size_t LeadLength(unsigned char c) {
    if (c < 0x80) return 1;
    // 0xC0 and 0xC1 could only spell ASCII in two bytes, and a lead above 0xF4 would pass
    // 0x10FFFF, so neither is accepted.
    if (c >= 0xC2 && c <= 0xDF) return 2;
    if (c >= 0xE0 && c <= 0xEF) return 3;
    if (c >= 0xF0 && c <= 0xF4) return 4;
    return 0;
}

}  // namespace

// Needs at < text.size(). A sequence cut short by the end of the text, or by a byte that is no
// continuation, counts as 1, so the bytes after its lead are examined again on their own.
size_t CharLength(std::string_view text, size_t at) {
    size_t length = LeadLength(static_cast<unsigned char>(text[at]));
    if (length <= 1 || at + length > text.size()) return 1;
    for (size_t i = 1; i < length; ++i) {
        if (!IsContinuation(static_cast<unsigned char>(text[at + i]))) return 1;
    }
    return length;
}

char32_t Decode(std::string_view text, size_t at) {
    size_t length = CharLength(text, at);
    auto byte = [&](size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(text[at + i])); };
    switch (length) {
        case 2:
            return ((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F);
        case 3:
            // Each continuation byte carries six bits: E2 82 AC gives 0x2000 | 0x80 | 0x2C =
            // 0x20AC.
            return ((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
        case 4:
            return ((byte(0) & 0x07) << 18) | ((byte(1) & 0x3F) << 12) | ((byte(2) & 0x3F) << 6) | (byte(3) & 0x3F);
        default:
            return byte(0);
    }
}

// The ranges follow the bits each form can hold: 7 in one byte, 11 in two, 16 in three and 21 in
// four.
void Append(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

size_t Count(std::string_view text) {
    size_t count = 0;
    for (size_t at = 0; at < text.size(); at += CharLength(text, at)) ++count;
    return count;
}

size_t Offset(std::string_view text, size_t index) {
    size_t at = 0;
    for (; at < text.size() && index > 0; --index) at += CharLength(text, at);
    return at;
}

// Both offsets stop at the end of the text, so a first or count that is too large gives a shorter
// or empty view, not an exception. The view shares the caller's characters.
std::string_view Slice(std::string_view text, size_t first, size_t count) {
    size_t begin = Offset(text, first);
    size_t end = begin + Offset(text.substr(begin), count);
    return text.substr(begin, end - begin);
}

char32_t ToUpper(char32_t c) {
    if (c >= 'a' && c <= 'z') return c - 32;
    if (c < 0x80) return c;
    // 0xF7 is the division sign, which sits among the small letters as 0xD7, the multiplication
    // sign, does among the capitals.
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 32;
    if (c == 0xFF) return 0x178;
    // The excluded codes have no case partner beside them, so the parity rule would turn them into
    // unrelated letters.
    if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F) {
        // Latin Extended-A alternates upper and lower case, with the parity flipped in 0x139-0x148 and 0x179-0x17E.
        bool flipped = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        // 0x101 is odd and gives 0x100; in a flipped range 0x13A is even and gives 0x139.
        bool lower = flipped ? (c % 2 == 0) : (c % 2 == 1);
        return lower ? c - 1 : c;
    }
    // 0x3C2 is the final sigma; subtracting 32 would give 0x3A2, which is no letter.
    if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 32;
    if (c >= 0x430 && c <= 0x44F) return c - 32;
    // These Cyrillic letters lie 80 from their capitals, not 32: 0x451 gives 0x401.
    if (c >= 0x450 && c <= 0x45F) return c - 80;
    return c;
}

char32_t ToLower(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 32;
    if (c < 0x80) return c;
    if ((c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 32;
    // Must come before the parity rule, which would take this even code for a capital and answer
    // 0x179.
    if (c == 0x178) return 0xFF;
    if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F) {
        bool flipped = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        bool upper = flipped ? (c % 2 == 1) : (c % 2 == 0);
        return upper ? c + 1 : c;
    }
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 32;
    if (c >= 0x410 && c <= 0x42F) return c + 32;
    if (c >= 0x400 && c <= 0x40F) return c + 80;
    return c;
}

bool IsLetter(char32_t c) {
    if (c < 0x80) return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    return ToUpper(c) != c || ToLower(c) != c || c >= 0x2E80;  // treat CJK and later scripts as letters
}

std::string Map(std::string_view text, char32_t (*map)(char32_t)) {
    std::string out;
    out.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        size_t length = CharLength(text, at);
        char32_t code = Decode(text, at);
        char32_t mapped = map(code);
        if (mapped == code) {
            out.append(text.substr(at, length));  // keeps stray bytes as they were
        } else {
            Append(out, mapped);
        }
        at += length;
    }
    return out;
}

size_t Utf16Length(std::string_view text) {
    size_t at = 0;
    size_t counted = 0;
    while (at < text.size()) {
        // Code points from 0x10000 up take a surrogate pair, two units, in UTF-16.
        counted += Decode(text, at) >= 0x10000 ? 2 : 1;
        at += CharLength(text, at);
    }
    return counted;
}

std::string FirstUtf16Units(std::string_view text, size_t units) {
    size_t at = 0;
    size_t counted = 0;
    while (at < text.size()) {
        const size_t length = CharLength(text, at);
        const size_t width = Decode(text, at) >= 0x10000 ? 2 : 1;
        // Stops before a pair that would not fit: with units 2, an "a" followed by a character of
        // width 2 keeps only the "a".
        if (counted + width > units) break;
        counted += width;
        at += length;
    }
    return std::string(text.substr(0, at));
}

}  // namespace Core::Utf8
