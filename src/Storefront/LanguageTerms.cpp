#include "Storefront/LanguageTerms.h"

#include <stdexcept>

#include <QCoreApplication>
#include <QFile>

#include "Core/Json.h"
#include "Core/Log.h"
#include "Core/Strings.h"
#include "Storefront/LanguageOption.h"

namespace Render::View {
namespace {

// "Spanish (Castilian)" without its bracketed region.
std::string BaseName(std::string_view name) {
    const size_t bracket = name.find(" (");
    return Core::Lower(name.substr(0, bracket));
}

TermTables BuiltIn() {
    try {
        QFile file(QStringLiteral(":/storefront/ui-terms.json"));
        if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("the built-in UI texts are missing");
        const QByteArray bytes = file.readAll();
        return LanguageTerms::Read(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    } catch (const std::exception& error) {
        Core::Log::Error(std::string("The UI texts cannot be read: ") + error.what());
        return {};
    }
}

}  // namespace

LanguageTerms& LanguageTerms::Main() {
    static LanguageTerms terms(BuiltIn(), true);
    return terms;
}

LanguageTerms::LanguageTerms(TermTables tables, QObject* parent) : QObject(parent), tables_(std::move(tables)) {}

LanguageTerms::LanguageTerms(TermTables tables, bool translated) : tables_(std::move(tables)), main_(translated) {
    LoadTranslations();
}

TermTables LanguageTerms::Read(std::string_view json) {
    const Core::Json root = Core::ParseJson(json);
    if (!root.is_object()) throw std::runtime_error("the UI texts are not an object of languages");
    TermTables tables;
    for (const auto& [language, table] : root.items()) {
        if (!table.is_object()) throw std::runtime_error("the texts of " + language + " are not an object");
        auto& texts = tables.texts[language];
        for (const auto& [term, text] : table.items()) {
            if (!text.is_string()) throw std::runtime_error("the text " + language + "/" + term + " is not a text");
            texts[term] = text.get<std::string>();
        }
        tables.languages.push_back(language);
    }
    return tables;
}

std::optional<std::string> LanguageTerms::FindLanguage(std::string_view name) const {
    for (const auto& language : tables_.languages) {
        if (language == name) return language;
    }
    for (const auto& language : tables_.languages) {
        if (Core::Lower(language) == Core::Lower(name)) return language;
    }
    for (const auto& language : tables_.languages) {
        if (BaseName(language) == BaseName(name)) return language;
    }
    return std::nullopt;
}

bool LanguageTerms::SetCurrentLanguage(std::string_view name) {
    const auto found = FindLanguage(name);
    if (!found) return false;
    if (*found == current_) {
        // The files of the language in use go in once the application is there.
        if (!installed_) LoadTranslations();
        return true;
    }
    current_ = *found;
    LoadTranslations();
    emit languageChanged();
    return true;
}

void LanguageTerms::LoadTranslations() {
    if (!main_) return;
    // The application may not be there yet when the tables are first asked for.
    if (!installed_ && QCoreApplication::instance()) installed_ = QCoreApplication::installTranslator(&translator_);
    // The option that names this table gives the code the translation files are named by;
    // Most texts are written in English; the English file turns the few written in
    // another language into English and leaves the rest as they are.
    for (const auto& option : LauncherLanguageOptions()) {
        const auto table = option.UiLanguageName.HasValue() ? FindLanguage(option.UiLanguageName.View()) : std::nullopt;
        if (table != current_) continue;
        if (translator_.load(TranslationFileOf(option.Iso), QStringLiteral(":/i18n"))) return;
        break;
    }
    // An empty translator leaves every text as written.
    (void)translator_.load(QString());
}

Core::Text LanguageTerms::Term(std::string_view term) const {
    for (const std::string_view language : {std::string_view(current_), std::string_view("English")}) {
        const auto table = tables_.texts.find(language);
        if (table == tables_.texts.end()) continue;
        if (const auto found = table->second.find(term); found != table->second.end()) return found->second;
    }
    return {};
}

QString LanguageTerms::text(const QString& term) const {
    const std::string key = term.toStdString();
    const Core::Text found = Term(key);
    return found.IsNull() ? term : QString::fromStdString(found.Str());
}

QString TranslationFileOf(std::string_view iso) {
    QString code = QString::fromUtf8(iso.data(), static_cast<qsizetype>(iso.size()));
    return QStringLiteral("quillo_") + code.replace(u'-', u'_');
}

}  // namespace Render::View
