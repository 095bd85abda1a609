/*
 * Looks up login texts by key and locale in tables read once from a built-in JSON file.
 * ReadLoginTexts checks the data and fills a table per locale, LangConfig keeps the result for the
 * life of the program, and GetLangConfigValue searches the chosen locale first and the Default one
 * after it. A failed read is logged and leaves empty tables, so a lookup then ends in an empty
 * string rather than an exception.
 */
#include "Storefront/LoginTexts.h"

#include <array>
#include <stdexcept>

#include <QFile>

#include "Core/Json.h"
#include "Core/Log.h"
#include "Storefront/Language.h"

namespace Render::View {
namespace {

// A name's position is the numeric value of its ELocaleType, cast both ways below, so the order
// here must follow that enum.
constexpr std::array<std::string_view, 16> kLocaleNames = {
    "Default", "DE_DE", "EN_US", "ES_ES", "FR_FR", "IT_IT", "JA_JP", "KO_KR",
    "PL_PL",   "PT_BR", "RU_RU", "TH_TH", "TR_TR", "VI_VN", "ZH_CN", "ZH_TW",
};

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

std::string BuiltInText() {
    QFile file(QStringLiteral(":/storefront/login-texts.json"));
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("the built-in login texts are missing");
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

}  // namespace

std::string_view LocaleName(ELocaleType locale) { return kLocaleNames.at(static_cast<size_t>(locale)); }

// Takes the listed spelling or its all-lower-case form: "DE_DE" and "de_de" match, "De_De" and
// "de-DE" don't.
std::optional<ELocaleType> ParseLocale(std::string_view text) {
    for (size_t i = 0; i < kLocaleNames.size(); ++i) {
        if (text == kLocaleNames[i] || text == Lower(kLocaleNames[i])) return static_cast<ELocaleType>(i);
    }
    return std::nullopt;
}

LoginTextTables ReadLoginTexts(std::string_view json) {
    const Core::Json root = Core::ParseJson(json);
    if (!root.is_object()) throw std::runtime_error("the login texts are not an object of locales");
    LoginTextTables tables;
    // Gives each locale a table even if the JSON lacks it, since GetLangConfigValue uses at(),
    // which throws for a missing entry.
    for (size_t i = 0; i < kLocaleNames.size(); ++i) tables[static_cast<ELocaleType>(i)];
    for (const auto& [name, table] : root.items()) {
        const auto locale = ParseLocale(name);
        // ParseLocale also takes lower case, so the second test refuses "de_de" as a name in the
        // data.
        if (!locale || name != LocaleName(*locale)) throw std::runtime_error("no locale is named " + name);
        if (!table.is_object()) throw std::runtime_error("the texts of " + name + " are not an object");
        for (const auto& [key, text] : table.items()) {
            if (!text.is_string()) throw std::runtime_error("the text " + name + "/" + key + " is not a text");
            tables[*locale][key] = text.get<std::string>();
        }
    }
    return tables;
}

const LoginTextTables& LangConfig() {
    static const LoginTextTables tables = [] {
        try {
            return ReadLoginTexts(BuiltInText());
        } catch (const std::exception& error) {
            Core::Log::Error(std::string("The login texts cannot be read: ") + error.what());
            // An empty object passes the checks and yields an empty table per locale.
            return ReadLoginTexts("{}");
        }
    }();
    return tables;
}

std::string LauncherLanguages::GetLangConfigValue(std::string_view key,
                                                  std::optional<std::string_view> specificLanguageIso) {
    const auto& tables = LangConfig();
    ELocaleType locale = ParseLocale(_lang).value_or(ELocaleType::Default);
    // A given locale replaces the current language altogether; one that isn't recognised, such as
    // "EN", means Default.
    if (specificLanguageIso) {
        Core::Log::Debug("GetSpcificLangConfigValue " + std::string(*specificLanguageIso));
        locale = ParseLocale(*specificLanguageIso).value_or(ELocaleType::Default);
        Core::Log::Debug(std::string(LocaleName(locale)));
    } else {
        Core::Log::Debug("GetLangConfigValue " + _lang);
    }
    const auto& table = tables.at(locale);
    // An empty text counts as found and doesn't fall back to Default.
    if (const auto found = table.find(key); found != table.end()) {
        Core::Log::Debug("Get value from config");
        return found->second;
    }
    const auto& fallback = tables.at(ELocaleType::Default);
    if (const auto found = fallback.find(key); found != fallback.end()) {
        Core::Log::Debug("Get value from defaultConfig");
        return found->second;
    }
    Core::Log::Warning("沒有找到對應的 Localization Key : " + std::string(key));
    return "";
}

}  // namespace Render::View
