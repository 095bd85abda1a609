#pragma once
// The language pop-up and the reminder that offers the device's language, for either
// family of launcher screens, and the texts that the scenes show by key.
#include <QObject>
#include <QQuickItem>
#include <QString>
#include <QStringList>

#include "Core/Signal.h"
#include "Core/Text.h"

namespace Launcher::Shared {

/// The family whose open screens a language change refreshes: "panel" or "vel".
/// Anything else counts as "panel".
class FamilyItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QString family MEMBER family_ NOTIFY familyChanged)
public:
    using QQuickItem::QQuickItem;

signals:
    void familyChanged();

protected:
    /// Applies the code as the launcher language for this item's family.
    void Apply(const std::string& iso) const;

private:
    QString family_ = "panel";
};

/// The pop-up of the launcher's languages: one button per option (at most thirteen),
/// listed when the pop-up is first shown and kept from then on. The QML lays the
/// buttons out from `titles` and `isos` and calls ApplyLanguage with the title shown.
class LanguageOptionPopup : public FamilyItem {
    Q_OBJECT
    Q_PROPERTY(QStringList titles READ Titles NOTIFY optionsChanged)
    Q_PROPERTY(QStringList isos READ Isos NOTIFY optionsChanged)
public:
    static constexpr int kMaxOptions = 13;

    explicit LanguageOptionPopup(QQuickItem* parent = nullptr);

    QStringList Titles() const { return titles_; }
    QStringList Isos() const { return isos_; }

    Q_INVOKABLE void Show();
    Q_INVOKABLE void Hide() { setVisible(false); }
    /// Applies every option of that exact title and hides the pop-up.
    Q_INVOKABLE void ApplyLanguage(const QString& title);

signals:
    void optionsChanged();

private:
    QStringList titles_;
    QStringList isos_;
    bool built_ = false;
};

/// Offers one language, asked in that language's own words when the login texts have
/// them (else in the Default texts). Hidden until ShowReminder.
class LanguageReminder : public FamilyItem {
    Q_OBJECT
    Q_PROPERTY(QString label READ Label NOTIFY reminderChanged)
    Q_PROPERTY(QString buttonLabel READ ButtonLabel NOTIFY reminderChanged)
    /// "Not now" in the offered language too, so that the box reads as one language
    /// before any is applied; as written when that language has no translations.
    Q_PROPERTY(QString dismissLabel READ DismissLabel NOTIFY reminderChanged)
    Q_PROPERTY(QString languageIso READ LanguageIso NOTIFY reminderChanged)
public:
    explicit LanguageReminder(QQuickItem* parent = nullptr);

    QString Label() const { return label_; }
    QString ButtonLabel() const { return buttonLabel_; }
    QString DismissLabel() const { return dismissLabel_; }
    QString LanguageIso() const { return iso_; }
    const Core::Text& UiLanguageName() const { return uiLanguage_; }

    void ShowReminder(const std::string& iso, const Core::Text& uiLanguage);
    /// Applies the offered language, then closes.
    Q_INVOKABLE void Confirm();
    Q_INVOKABLE void Dismiss() { setVisible(false); }

signals:
    void reminderChanged();

private:
    QString label_;
    QString buttonLabel_;
    QString dismissLabel_;
    QString iso_;
    Core::Text uiLanguage_;
};

/// The launcher texts by key for the scenes (a QML singleton, "Texts"): the login text
/// of a key in the current language. `language` changes whenever a language is applied,
/// so a binding that names it (`Texts.get("title", Texts.language)`) follows the change.
class LauncherTexts : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString language READ Language NOTIFY languageChanged)
public:
    explicit LauncherTexts(QObject* parent = nullptr);

    QString Language() const;
    Q_INVOKABLE QString get(const QString& key, const QString& language = {}) const;

signals:
    void languageChanged();

private:
    Core::Connection applied_;
};

}  // namespace Launcher::Shared
