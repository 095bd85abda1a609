/*
 * Holds the launcher's fixed list of languages and turns language tags into device languages or
 * English names. The list is built once, and each entry derives its codes and file name from one
 * ISO string. The two tag functions don't read that list: SystemLanguageOf matches against a small
 * table of its own, and LanguageNameOf asks QLocale.
 */
#include "Storefront/LanguageOption.h"

#include <algorithm>

#include <QLocale>
#include <QString>

#include "Core/Strings.h"

namespace Render::View {
namespace {

// One string fills three fields, so "de-DE" gives the file name "de-DE.js" and Code and Iso start
// out equal.
LanguageOption Option(std::string iso, std::string title, SystemLanguage language, Core::Text uiName) {
    LanguageOption option;
    option.Code = iso;
    option.Iso = iso;
    option.File = iso + ".js";
    option.Title = std::move(title);
    option.UiLanguageName = std::move(uiName);
    option.systemLanguage = language;
    return option;
}

}  // namespace

const std::vector<LanguageOption>& LauncherLanguageOptions() {
    using enum SystemLanguage;
    static const std::vector<LanguageOption> options = {
        Option("de-DE", "Deutsch", German, "German"),
        Option("en-US", "English", English, "English"),
        Option("es-ES", "Español", Spanish, "Spanish (Castilian)"),
        Option("fr-FR", "Français", French, "French (France)"),
        Option("ja-JP", "日本語", Japanese, "Japanese"),
        Option("ko-KR", "한국어", Korean, "Korean"),
        Option("pt-BR", "Português", Portuguese, "Brazilian Portuguese"),
        // The stressed vowels carry a combining acute accent.
        Option("ru-RU", "ру\u0301сский язы\u0301к", Russian, "Russian"),
        Option("th-TH", "ภาษาไทย", Thai, "Thai"),
        Option("tr-TR", "Türkçe", Turkish, "Turkish"),
        Option("vi-VN", "Tiếng Việt", Vietnamese, "Vietnamese"),
        Option("zh-CN", "简体中文", ChineseSimplified, "Chinese (Simplified)"),
        Option("zh-TW", "繁體中文", ChineseTraditional, "Chinese (Traditional)"),
    };
    return options;
}

SystemLanguage SystemLanguageOf(std::string_view tag) {
    std::string lower = Core::Lower(tag);
    std::ranges::replace(lower, '_', '-');
    // Without a "-", find gives npos and substr keeps the whole tag, so "de" and "de-at" both
    // yield "de".
    const std::string language = lower.substr(0, lower.find('-'));
    using enum SystemLanguage;
    if (language == "zh") {
        const bool traditional = lower.find("-hant") != std::string::npos || lower.ends_with("-tw") ||
                                 lower.ends_with("-hk") || lower.ends_with("-mo");
        return traditional ? ChineseTraditional : ChineseSimplified;
    }
    // Chinese is settled above and has no row; a new language needs a row here as well as an
    // option, or it comes out as Other.
    static const std::pair<const char*, SystemLanguage> kLanguages[] = {
        {"de", German},     {"en", English}, {"es", Spanish}, {"fr", French},  {"ja", Japanese},   {"ko", Korean},
        {"pt", Portuguese}, {"ru", Russian}, {"th", Thai},    {"tr", Turkish}, {"vi", Vietnamese},
    };
    for (const auto& [code, kind] : kLanguages) {
        if (language == code) return kind;
    }
    return Other;
}

std::string LanguageNameOf(std::string_view tag) {
    std::string name(tag);
    std::ranges::replace(name, '-', '_');
    // QLocale falls back to its C locale for a tag it can't parse, and the name is then "C".
    const QLocale locale(QString::fromStdString(name));
    return QLocale::languageToString(locale.language()).toStdString();
}

}  // namespace Render::View
