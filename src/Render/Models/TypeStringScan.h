#pragma once
// The lexical rules of templates and database paths, written as plain scans
// rather than regular expressions so that they run in one pass, never
// backtrack, and classify characters the same way for every script.
//
// A word character is a letter, a combining mark, a decimal digit or connector
// punctuation such as "_", of any script. A name is an ASCII letter followed by
// word characters, ".", "/", "[" or "]".
#include <functional>
#include <string>
#include <string_view>

namespace Render::Models::Scan {

bool IsWordChar(char32_t code);
/// A character that may follow the first letter of a name.
bool IsNameChar(char32_t code);

/// Calls `found` with every name that stands directly before a "}", left to
/// right; within a run of name characters the name starts at its first ASCII letter.
void ForEachClosedName(std::string_view text, const std::function<void(std::string_view)>& found);

/// Replaces every placeholder "${name}" by what `value` gives for its name.
std::string ReplacePlaceholders(std::string_view text, const std::function<std::string(std::string_view)>& value);

/// Splits a name at its first "[" into base (at least one character) and path
/// ("[" and at least one more); false when it cannot be split so.
bool SplitArrayPath(std::string_view name, std::string_view& base, std::string_view& path);

/// On every line holding an "&" with something before and after it, makes the line
/// CONCATENATE(before,after), split at the last such "&".
std::string RewriteConcatenation(std::string_view formula);

/// Removes every character that is not a word character, "." or "/".
std::string KeepPathChars(std::string_view path);

}  // namespace Render::Models::Scan
