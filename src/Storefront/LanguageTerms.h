#pragma once
// The launcher's own UI texts by term, in each language of its text tables
// ("ui-terms.json", built into the program), and the one language they are
// shown in, with the translations of the screens' own texts in that language. The
// language options name their table (LanguageOption::UiLanguageName).
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QObject>
#include <QString>
#include <QTranslator>

#include "Core/Text.h"

namespace Render::View {

/// Term to text, per language name, in the order the file lists the languages.
struct TermTables {
    std::vector<std::string> languages;
    std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> texts;
};

/// The UI text tables with their current language. A screen shows a term's text in the
/// current language, else in English, else the term itself (a server's message used as a
/// term then shows as it came). The program's tables also carry the translations of the
/// screens' own texts (qsTr, tr), built from translations/quillo_*.ts into :/i18n: the
/// current language's translator is installed on the application, and a text it lacks
/// shows as written. Main thread only.
class LanguageTerms : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString language READ Language NOTIFY languageChanged)

public:
    /// The program's tables, starting in English. A damaged built-in file is logged as an
    /// error and leaves no tables (every term then shows as itself).
    static LanguageTerms& Main();

    explicit LanguageTerms(TermTables tables, QObject* parent = nullptr);

    /// Reads the JSON text of "ui-terms.json": an object of language names, each an object
    /// of term to text. Fails with std::runtime_error naming what is wrong.
    static TermTables Read(std::string_view json);

    const std::vector<std::string>& Languages() const { return tables_.languages; }
    /// The table's name for `name`: the same name, else one that differs in letter case,
    /// else one that names the same language without the region in brackets
    /// ("French" finds "French (France)"). None when no table matches.
    std::optional<std::string> FindLanguage(std::string_view name) const;
    /// Makes the matching table current, with its translations of the screens' texts;
    /// false, leaving the language as it was, when none matches.
    bool SetCurrentLanguage(std::string_view name);
    const std::string& CurrentLanguage() const { return current_; }

    /// The term's text in the current language, else in English; absent when neither has it.
    Core::Text Term(std::string_view term) const;
    /// What a screen shows for the term.
    Q_INVOKABLE QString text(const QString& term) const;
    QString Language() const { return QString::fromStdString(current_); }

signals:
    /// Raised after the translator holds the new language, so a scene engine that
    /// retranslates on it shows the new texts.
    void languageChanged();

private:
    LanguageTerms(TermTables tables, bool translated);
    void LoadTranslations();

    TermTables tables_;
    std::string current_ = "English";
    /// Installed on the application for Main() alone, so tables made for a test stay apart.
    QTranslator translator_;
    bool main_ = false;
    bool installed_ = false;
};

/// The file name, without ".qm", of the translations for a language code: "quillo_" and
/// the code with "-" as "_" ("quillo_de_DE"). Loading it falls back to the bare language
/// ("quillo_de"), which is how the files are named unless the region matters.
QString TranslationFileOf(std::string_view iso);

}  // namespace Render::View
