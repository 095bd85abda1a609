/*
 * Brings language codes to one spelling and matches them to locales; LocaleKey turns "zh-TW" into
 * "zh_tw" and leaves characters outside A to Z and '-' alone.
 */
#include "Render/App/PopupLocale.h"

#include "Render/GenericUtils/FastEnum.h"

namespace Render::View::Popup {

std::string LocaleKey(std::string_view lang) {
    std::string key(lang);
    for (char& c : key) {
        if (c == '-') c = '_';
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    }
    return key;
}

std::optional<ELocaleType> ParseLocale(std::string_view key) {
    using namespace GenericUtils::FastEnum;
    ELocaleType locale = ELocaleType::Default;
    // Failure gives no value instead of Default, so the caller chooses the fallback.
    if (!FastEnum<ELocaleType>::TryParse(key, locale, EParseCase::Matched | EParseCase::Lower)) return std::nullopt;
    return locale;
}

}  // namespace Render::View::Popup
