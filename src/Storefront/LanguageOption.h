#pragma once
// The languages the launcher offers, and how a device's language maps onto them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Text.h"

namespace Render::View {

/// The device languages that the launcher's options answer to.
enum class SystemLanguage {
    German,
    English,
    Spanish,
    French,
    Japanese,
    Korean,
    Portuguese,
    Russian,
    Thai,
    Turkish,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Other,
};

/// One selectable language.
struct LanguageOption {
    /// The language code; the same as Iso.
    std::string Code;
    /// The code that is applied and stored, such as "en-US".
    std::string Iso;
    /// Iso followed by ".js".
    std::string File;
    /// The language's own name, shown on its button.
    std::string Title;
    /// The language's name in the launcher's UI text tables (LanguageTerms).
    Core::Text UiLanguageName;
    /// The device language this option answers to; none when not set.
    std::optional<SystemLanguage> systemLanguage;
};

/// The thirteen options, in the order the pop-ups show them.
const std::vector<LanguageOption>& LauncherLanguageOptions();

/// The device language of a language tag such as "de-AT" or "zh-Hant-HK". Chinese of
/// Taiwan, Hong Kong and Macao, or written in Hant, is Traditional; other Chinese is
/// Simplified. A language the launcher has no option for is Other.
SystemLanguage SystemLanguageOf(std::string_view tag);

/// The English name of a tag's language ("nl-NL" gives "Dutch").
std::string LanguageNameOf(std::string_view tag);

}  // namespace Render::View
