#pragma once
// Small helpers for the ASCII texts of documents, headers and settings. They never
// look at the process locale, so a byte above 127 is never a letter or a space here.
#include <string>
#include <string_view>

namespace Core {

/// Space, tab, line feed, vertical tab, form feed or carriage return.
constexpr bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

/// The text without the white space at either end.
std::string_view Trim(std::string_view text);

/// True when the text is empty or holds only white space.
bool IsBlank(std::string_view text);

/// A copy with the ASCII capitals made small; other bytes stay as they are.
std::string Lower(std::string_view text);

/// Replaces every `from` in `text` by `to`, scanning on after each replacement; an empty `from` changes nothing.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to);

}  // namespace Core
