/*
 * Chooses, applies and keeps the launcher's language, and looks up texts and prices for it.
 * GetSupportLanguage proposes a code, and ApplyLanguage or VelApplyLanguage puts one into effect
 * through Apply. The lookups then read the shared `_lang` and `_country`, which the setters keep
 * in internal form. AppendLanguageOptions has to run before GetSupportLanguage can match the
 * device's language.
 */
#include "Storefront/Language.h"

#include <algorithm>
#include <cctype>

#include "Core/Log.h"
#include "Platform/Device/Locale.h"
#include "Platform/Storage/Stores.h"
#include "Storefront/LanguageMatch.h"
#include "Storefront/LanguageTerms.h"

namespace Render::View {
namespace {

constexpr std::string_view kPlayerLanguage = "PlayerLanguage";

// Also empty when the stores are not loaded, which GetSupportLanguage treats as no choice made.
std::string StoredLanguage() {
    auto* stores = Platform::Storage::Stores::Current();
    return stores ? stores->checked.GetString(kPlayerLanguage) : std::string();
}

}  // namespace

std::string InternalLanguageCode(std::string_view code) {
    std::string result(code);
    // The bytes are taken as unsigned because std::tolower is undefined for most negative values,
    // which a plain char may hold.
    std::ranges::transform(result, result.begin(),
                           [](unsigned char c) { return c == '-' ? '_' : static_cast<char>(std::tolower(c)); });
    return result;
}

// "en-US" and "EN_us" are the same code, while "en" and "en_us" are not: the region counts.
bool SameLanguageCode(std::string_view a, std::string_view b) {
    return InternalLanguageCode(a) == InternalLanguageCode(b);
}

void LauncherLanguages::AppendLanguageOptions() {
    const auto& options = LauncherLanguageOptions();
    LanguageOptions.insert(LanguageOptions.end(), options.begin(), options.end());
}

std::string LauncherLanguages::GetSupportLanguage() {
    // A stored code wins without being checked against LanguageOptions.
    if (std::string stored = StoredLanguage(); !stored.empty()) {
        Core::Log::Debug([&] { return "Have Selected support Language " + stored; });
        return stored;
    }
    const std::string device = Platform::Device::SystemLanguage();
    const SystemLanguage language = SystemLanguageOf(device);
    std::optional<std::string> found;
    // The loop runs to the end, so a later option for the same system language replaces an earlier
    // one.
    for (const auto& option : LanguageOptions) {
        if (option.systemLanguage != language) continue;
        Core::Log::Debug([&] { return "Have Supported Laguage " + option.Title; });
        found = option.Iso;
    }
    if (found) return *found;
    Core::Log::Debug([&] { return "Language " + LanguageNameOf(device) + " is not supported, Use en-US as preset"; });
    return "en-US";
}

Core::Signal<LauncherFamily>& LauncherLanguages::LanguageApplied() {
    // Created on first use, so a listener can connect at any point of the start-up.
    static Core::Signal<LauncherFamily> signal;
    return signal;
}

// The signal comes last so that listeners find the language, the store and the UI texts already
// changed.
void LauncherLanguages::Apply(std::string_view iso, LauncherFamily family) {
    SetLang(Core::Text(iso));
    Core::Log::Warning("Apply Lanugage " + std::string(iso));
    if (auto* stores = Platform::Storage::Stores::Current()) {
        // The store keeps the code as given, such as "en-US", while `_lang` holds "en_us"; compare
        // the two through SameLanguageCode.
        stores->checked.SetString(kPlayerLanguage, std::string(iso));
        stores->checked.Save();
    } else {
        // The language still applies for this run; it is just not remembered.
        Core::Log::Warning("The chosen language cannot be kept before the stores are loaded");
    }
    // The UI texts follow, so that a language applied from the store at start shows in them too.
    for (const auto& option : LauncherLanguageOptions()) {
        // An option without a UI language name is passed over and the search goes on. When none
        // matches, the UI texts keep their current table.
        if (SameLanguageCode(option.Iso, iso) && !option.UiLanguageName.IsEmpty()) {
            LanguageTerms::Main().SetCurrentLanguage(option.UiLanguageName.View());
            break;
        }
    }
    LanguageApplied().Emit(family);
}

void LauncherLanguages::ApplyLanguage(std::string_view iso) { Apply(iso, LauncherFamily::Panel); }
void LauncherLanguages::VelApplyLanguage(std::string_view iso) { Apply(iso, LauncherFamily::Vel); }

void LauncherLanguages::SetLang(const Core::Text& lang) { _lang = InternalLanguageCode(lang.ValueOr("default")); }

void LauncherLanguages::SetCountry(const Core::Text& country) {
    _country = InternalLanguageCode(country.ValueOr("default"));
}

const StoreInfo* LauncherLanguages::GetFiltedStoryInfo(const std::vector<StoreInfo>& SIs) {
    return PickByLanguage(SIs, _lang, [](const StoreInfo& info) { return info.language.View(); });
}

const StorePrice* LauncherLanguages::GetFiltedStorePrice(const std::vector<StorePrice>& SPs) {
    const auto countryOf = [](const StorePrice& price) { return price.country.View(); };
    // "default" is the mark for no country set, so prices then go by the language.
    if (_country != "default") return PickByLanguage(SPs, _country, countryOf);
    // Without a country of its own, the region of the language stands for it.
    const size_t mark = _lang.find('_');
    if (mark == std::string::npos) return PickByLanguage(SPs, "", countryOf);
    // For "en_us" the mark is at 2 and the region passed on is "us".
    return PickByLanguage(SPs, std::string_view(_lang).substr(mark + 1), countryOf);
}

std::string LauncherLanguages::GetLangConfigValue(std::string_view key,
                                                  std::optional<std::string_view> specificLanguageIso) {
    const auto& tables = LangConfig();
    ELocaleType locale = ParseLocale(_lang).value_or(ELocaleType::Default);
    if (specificLanguageIso) {
        Core::Log::Debug([&] { return "GetSpcificLangConfigValue " + std::string(*specificLanguageIso); });
        // A given name that is not a known locale leads to the Default table, not to the current
        // language.
        locale = ParseLocale(*specificLanguageIso).value_or(ELocaleType::Default);
        Core::Log::Debug(std::string(LocaleName(locale)));
    } else {
        Core::Log::Debug([&] { return "GetLangConfigValue " + _lang; });
    }
    const auto& table = tables.at(locale);
    if (const auto found = table.find(key); found != table.end()) {
        Core::Log::Debug("Get value from config");
        return found->second;
    }
    // When the locale was Default already, this searches the same table again and ends in the
    // warning below.
    const auto& fallback = tables.at(ELocaleType::Default);
    if (const auto found = fallback.find(key); found != fallback.end()) {
        Core::Log::Debug("Get value from defaultConfig");
        return found->second;
    }
    Core::Log::Warning("沒有找到對應的 Localization Key : " + std::string(key));
    return "";
}

}  // namespace Render::View
