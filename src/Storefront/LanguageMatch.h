#pragma once
// Picking the entry of a list that is meant for a language. Server records name
// their language as the server writes it ("zh-TW") and the launcher in its own
// form ("zh_tw"), so an exact match is tried first and a loose one after it.
#include <iterator>
#include <ranges>
#include <string_view>

namespace Render::View {

/// True when two language or country codes name the same thing as people write them:
/// equal once ASCII letter case is ignored and "-" and "_" are taken as one.
bool SameLanguageCode(std::string_view a, std::string_view b);

/// The first entry whose code (`codeOf(entry)`, something that converts to a string_view)
/// equals `wanted` exactly; else the first whose code is SameLanguageCode with it; else the
/// first entry. Null for an empty list. The pointer is into `entries`.
template <std::ranges::forward_range Range, class CodeOf>
auto PickByLanguage(Range& entries, std::string_view wanted, CodeOf&& codeOf)
    -> decltype(&*std::ranges::begin(entries)) {
    const auto begin = std::ranges::begin(entries);
    const auto end = std::ranges::end(entries);
    if (begin == end) return nullptr;
    for (auto it = begin; it != end; ++it) {
        if (std::string_view(codeOf(*it)) == wanted) return &*it;
    }
    for (auto it = begin; it != end; ++it) {
        if (SameLanguageCode(codeOf(*it), wanted)) return &*it;
    }
    return &*begin;
}

}  // namespace Render::View
