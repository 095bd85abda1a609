#pragma once
// The current language and the app-wide translations, and the translation of a
// keyed text. Process-wide state, set by the engine at start and on every
// language change; read on the main thread.
#include <string_view>

#include "Render/Structs/GameCommon.h"

namespace Render::Models {

class I18n {
public:
    using Translations = Structs::List<Structs::Game::I18nConfig>;

    static const Structs::Text& SetLocale(Structs::Text code);
    static const Translations& SetConfig(Translations translations);
    static const Structs::Text& Locale() { return locale; }
    static const Translations& Config() { return config; }

    /// The text for `key` in the current language: the app-wide entry, else the entry of
    /// `localConfig`, else `defaultValue`. With no language, no key or no local list
    /// (callers that want only the app-wide list pass an empty one), `defaultValue`.
    static Structs::Text Trans(std::string_view key, const Translations& localConfig,
                               const Structs::Text& defaultValue);

private:
    static inline Translations config;
    static inline Structs::Text locale{""};
};

}  // namespace Render::Models
