/*
 * Finds a keyed text by scanning the app-wide list and then the caller's list for the current
 * locale; the setters replace that shared list and locale.
 */
#include "Render/Models/I18n.h"

namespace Render::Models {
namespace {

// The first match wins. The pointer leads into `list`, so it holds only while that list is
// unchanged.
const Structs::Text* Lookup(const I18n::Translations& list, const Structs::Text& lang, std::string_view key) {
    for (const auto& entry : Structs::Items(list)) {
        if (entry.lang == lang && entry.key == key) return &entry.value;
    }
    return nullptr;
}

}  // namespace

const Structs::Text& I18n::SetLocale(Structs::Text code) {
    locale = std::move(code);
    return locale;
}

const I18n::Translations& I18n::SetConfig(Translations translations) {
    config = std::move(translations);
    return config;
}

Structs::Text I18n::Trans(std::string_view key, const Translations& localConfig, const Structs::Text& defaultValue) {
    if (Structs::IsBlank(locale) || !localConfig || Structs::IsBlank(key)) return defaultValue;
    // An absent app-wide list counts as empty, so the local translations still apply.
    Structs::Text result;
    if (const auto* global = Lookup(config, locale, key)) result = *global;
    // An app-wide entry whose text is empty counts as no entry, so the local one is tried.
    if (result.IsEmpty()) {
        if (const auto* local = Lookup(localConfig, locale, key)) result = *local;
    }
    return result.IsEmpty() ? defaultValue : result;
}

}  // namespace Render::Models
