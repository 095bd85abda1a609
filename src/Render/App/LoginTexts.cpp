/*
 * Loads the login texts from a program resource once, checks their shape strictly and answers
 * lookups from the resulting tables. FindLoginText goes through LangConfig, whose first call
 * chains BuiltInText and ReadLoginTexts.
 */
#include "Render/App/LoginTexts.h"

#include <array>
#include <stdexcept>

#include <QFile>

#include "Core/Json.h"
#include "Core/Log.h"

namespace Render::View {
namespace {

constexpr auto kLocales = Popup::EnumEntries(ELocaleType{});

std::string BuiltInText() {
    QFile file(QStringLiteral(":/engine/login-texts.json"));
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("the built-in login texts are missing");
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

}  // namespace

std::string_view LocaleName(ELocaleType locale) {
    for (const auto& [value, name] : kLocales) {
        if (value == locale) return name;
    }
    return kLocales.front().second;
}

LoginTextTables ReadLoginTexts(std::string_view json) {
    const Core::Json root = Core::ParseJson(json);
    if (!root.is_object()) throw std::runtime_error("the login texts are not an object of locales");
    LoginTextTables tables;
    // Each locale gets its table before the JSON is walked, so even "{}" yields one empty table
    // per locale.
    for (const auto& entry : kLocales) tables[entry.first];
    for (const auto& [name, table] : root.items()) {
        const auto locale = ParseLocale(name);
        // The name must also be exactly the one LocaleName gives, so a locale cannot come in under
        // two spellings.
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
            // Also reached when the resource cannot be opened. Without the catch the exception
            // would leave the static unset, and each later call would read the resource again.
            return ReadLoginTexts("{}");
        }
    }();
    return tables;
}

std::optional<std::string> FindLoginText(ELocaleType locale, std::string_view key) {
    const auto& tables = LangConfig();
    // A key present with an empty text counts as found and does not fall back to Default.
    for (ELocaleType at : {locale, ELocaleType::Default}) {
        const auto table = tables.find(at);
        if (table == tables.end()) continue;
        if (const auto found = table->second.find(key); found != table->second.end()) return found->second;
    }
    return std::nullopt;
}

}  // namespace Render::View
