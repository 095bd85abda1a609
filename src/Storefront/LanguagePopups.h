#pragma once
// What the language pop-ups and reminders of both screen families do; their
// QML lays them out, binds their properties and forwards clicks to them. The
// two pop-ups (and the two reminders) differ only in the family whose panels
// a chosen language refreshes.
#include <string>
#include <vector>

#include <QObject>
#include <QString>
#include <QStringList>

#include "Core/Text.h"
#include "Storefront/Language.h"
#include "Storefront/LanguageTerms.h"

namespace Render::View {

/// A pop-up of language buttons. The buttons are made once, at Start (the pop-up's first
/// showing), from the first thirteen options then listed; they are not remade later.
class LanguagePopup : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool visible READ Visible NOTIFY visibleChanged)
    /// The buttons' labels, in order.
    Q_PROPERTY(QStringList titles READ Titles NOTIFY buttonsChanged)
    /// The buttons' object names: "Option_" and the option's code ("Option_de-DE").
    Q_PROPERTY(QStringList objectNames READ ObjectNames NOTIFY buttonsChanged)

public:
    LanguagePopup(LauncherFamily family, LanguageTerms* terms = nullptr, QObject* parent = nullptr);

    /// Makes the buttons; later calls do nothing.
    void Start();
    /// Shows the pop-up (and its backdrop), starting it the first time.
    Q_INVOKABLE void Show();
    Q_INVOKABLE void Hide();
    /// Applies every option of that title and hides the pop-up.
    Q_INVOKABLE void ApplyLanguage(const QString& Title);
    /// A click on button `index`: applies the language its label shows, then switches the
    /// UI texts to the option's table when the tables have it.
    Q_INVOKABLE void Click(int index);

    bool Visible() const { return visible_; }
    QStringList Titles() const;
    QStringList ObjectNames() const;
    LauncherFamily Family() const { return family_; }

signals:
    void visibleChanged();
    void buttonsChanged();

private:
    void SetVisible(bool visible);

    LauncherFamily family_;
    LanguageTerms& terms_;
    bool started_ = false;
    bool visible_ = false;
    /// The options the buttons were made from.
    std::vector<LanguageOption> LanguageOptionBtns;
};

/// A reminder that offers one language (the device's) while none is chosen.
class LanguageReminderModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool visible READ Visible NOTIFY changed)
    Q_PROPERTY(QString label READ Label NOTIFY changed)
    Q_PROPERTY(QString buttonLabel READ ButtonLabel NOTIFY changed)

public:
    LanguageReminderModel(LauncherFamily family, LanguageTerms* terms = nullptr, QObject* parent = nullptr);

    /// Shows the reminder for the language code `Iso`, whose UI table is named `uiLanguage`
    /// (may be empty), with the login texts of the locale of `Iso`.
    Q_INVOKABLE void ShowReminder(const QString& Iso, const QString& uiLanguage);
    /// Applies the offered language, switches the UI texts to its table when the tables
    /// have it, and closes the reminder.
    Q_INVOKABLE void Confirm();
    Q_INVOKABLE void Dismiss();

    bool Visible() const { return visible_; }
    QString Label() const { return QString::fromStdString(label_); }
    QString ButtonLabel() const { return QString::fromStdString(buttonLabel_); }
    const std::string& languageIso() const { return languageIso_; }
    const Core::Text& uiLanguageName() const { return uiLanguageName_; }

signals:
    void changed();

private:
    LauncherFamily family_;
    LanguageTerms& terms_;
    bool visible_ = false;
    std::string label_;
    std::string buttonLabel_;
    std::string languageIso_;
    Core::Text uiLanguageName_;
};

/// The panel family's pop-up and reminder.
class LanguageOptionPopup : public LanguagePopup {
    Q_OBJECT
public:
    explicit LanguageOptionPopup(QObject* parent = nullptr) : LanguagePopup(LauncherFamily::Panel, nullptr, parent) {}
};
class LanguageReminder : public LanguageReminderModel {
    Q_OBJECT
public:
    explicit LanguageReminder(QObject* parent = nullptr)
        : LanguageReminderModel(LauncherFamily::Panel, nullptr, parent) {}
};

/// The Vel family's pop-up and reminder.
class ToolTipLanguagePopUp : public LanguagePopup {
    Q_OBJECT
public:
    explicit ToolTipLanguagePopUp(QObject* parent = nullptr) : LanguagePopup(LauncherFamily::Vel, nullptr, parent) {}
};
class VelLanguageReminder : public LanguageReminderModel {
    Q_OBJECT
public:
    explicit VelLanguageReminder(QObject* parent = nullptr)
        : LanguageReminderModel(LauncherFamily::Vel, nullptr, parent) {}
};

/// The locale name of the login texts for a language code: upper case with "-" as "_"
/// ("de-DE" gives "DE_DE", "en" gives "EN").
std::string ReminderLocaleOf(std::string_view iso);

}  // namespace Render::View
