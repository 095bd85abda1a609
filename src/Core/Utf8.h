#pragma once
// UTF-8 helpers for code that counts characters (code points), never bytes:
// a position or length taken from them never splits a character. A byte that
// does not start a valid sequence counts as one character of its own.
#include <string>
#include <string_view>
#include <vector>

namespace Core::Utf8 {

/// Byte length of the character starting at `text[at]` (1 for a stray byte).
size_t CharLength(std::string_view text, size_t at);

/// The code point at `text[at]`, or the byte itself for a stray byte.
char32_t Decode(std::string_view text, size_t at);

/// Appends the UTF-8 form of `code`.
void Append(std::string& out, char32_t code);

/// Number of characters.
size_t Count(std::string_view text);

/// Byte offset of character `index` (0-based); text.size() when beyond the end.
size_t Offset(std::string_view text, size_t index);

/// The characters from `first`, at most `count` of them.
std::string_view Slice(std::string_view text, size_t first, size_t count);

/// The length in UTF-16 code units, as a text field of other platforms counts it.
size_t Utf16Length(std::string_view text);

/// The first `units` UTF-16 code units, never splitting a character.
std::string FirstUtf16Units(std::string_view text, size_t units);

/// Simple one-to-one case mapping for Latin, Greek and Cyrillic letters.
char32_t ToUpper(char32_t code);
char32_t ToLower(char32_t code);
bool IsLetter(char32_t code);

/// The text with every character mapped.
std::string Map(std::string_view text, char32_t (*map)(char32_t));

}  // namespace Core::Utf8
