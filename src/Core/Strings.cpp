/*
 * Trims, tests, lowers and replaces text byte by byte, treating only ASCII letters and white space
 * specially.
 */
#include "Core/Strings.h"

#include <algorithm>

namespace Core {

// Only the view shrinks, so the result points into the caller's characters and must not outlive
// them.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

bool IsBlank(std::string_view text) { return std::ranges::all_of(text, IsSpace); }

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty()) return;
    // Going on after the inserted text lets "a" be replaced by "aa" without looping for ever:
    // "aba" becomes "aabaa".
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace Core
