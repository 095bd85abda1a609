#pragma once
// The launcher's current language: how it is chosen, applied and kept, the
// login texts in it, and the store texts and prices picked for it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Signal.h"
#include "Core/Text.h"
#include "Storefront/LanguageOption.h"
#include "Render/App/LoginTexts.h"
#include "Storefront/StoreRecords.h"

namespace Render::View {

/// The two sets of launcher screens; a language applied by one refreshes that one.
enum class LauncherFamily { Panel, Vel };

/// The language statics of the launcher: the current language and country, the options
/// offered, and how a language is applied. Main thread only.
class LauncherLanguages {
public:
    /// The current language in its internal form: the code lower-cased with "-" as "_"
    /// ("en_us"); "default" until a screen sets one.
    static inline std::string _lang = "default";
    /// The current country in the same form; nothing sets it but SetCountry.
    static inline std::string _country = "default";
    /// The options offered; filled when the launcher's shared component starts (each start
    /// appends the thirteen again; every reader gives the same answer for a repeated entry).
    static inline std::vector<LanguageOption> LanguageOptions;

    /// Appends the thirteen options to LanguageOptions.
    static void AppendLanguageOptions();

    /// The code to use: the stored "PlayerLanguage" when there is one, else the option that
    /// answers to the device's language (the last one listed), else "en-US".
    static std::string GetSupportLanguage();
    /// Sets the language, stores it as "PlayerLanguage", shows the UI texts in its table
    /// (LanguageTerms::Main) and raises LanguageApplied for the panel family, whose open
    /// panels show themselves again in it.
    static void ApplyLanguage(std::string_view iso);
    /// The same for the Vel family.
    static void VelApplyLanguage(std::string_view iso);
    /// Raised by ApplyLanguage and VelApplyLanguage after the language is set and stored.
    static Core::Signal<LauncherFamily>& LanguageApplied();

    /// `_lang` becomes `lang` ("default" when absent) lower-cased with "-" as "_".
    static void SetLang(const Core::Text& lang);
    static void SetCountry(const Core::Text& country);
    static const std::string& GetCountry() { return _country; }

    /// The login text of `key` in the current language, or in `specificLanguageIso` (a
    /// locale name such as "ZH_TW") when given; the Default table's text when that table
    /// lacks the key; "" with a warning when no table has it.
    static std::string GetLangConfigValue(std::string_view key,
                                          std::optional<std::string_view> specificLanguageIso = std::nullopt);

    /// The texts for the current language: an entry whose language is `_lang` exactly,
    /// else one that differs only in letter case and "-" against "_", else the first.
    /// Null for an empty list. The pointer is into `SIs`.
    static const StoreInfo* GetFiltedStoryInfo(const std::vector<StoreInfo>& SIs);
    /// The price to show: by `_country` when one is set, else by the region of `_lang`
    /// ("us" for "en_us"), matched as GetFiltedStoryInfo matches; else the first entry.
    /// Null for an empty list.
    static const StorePrice* GetFiltedStorePrice(const std::vector<StorePrice>& SPs);

private:
    static void Apply(std::string_view iso, LauncherFamily family);
};

/// `code` lower-cased with every "-" as "_": the internal form of a language code.
std::string InternalLanguageCode(std::string_view code);

}  // namespace Render::View
