/*
 * Runs the language pop-ups and reminders: a click or a confirmation applies a language code for
 * the screen family, then switches the UI text tables. A pop-up takes its buttons from the shared
 * option list at its first showing and finds the clicked option by title. A reminder keeps the
 * offered code and table name from ShowReminder until Confirm uses them. Signals tell the QML
 * about changed visibility and contents.
 */
#include "Storefront/LanguagePopups.h"

#include <algorithm>

namespace Render::View {
namespace {

constexpr size_t kMostButtons = 13;

void ApplyFor(LauncherFamily family, std::string_view iso) {
    if (family == LauncherFamily::Panel) {
        LauncherLanguages::ApplyLanguage(iso);
    } else {
        LauncherLanguages::VelApplyLanguage(iso);
    }
}

// A name that no table matches leaves the UI texts as they were; SetCurrentLanguage's result is
// ignored.
void SwitchTexts(LanguageTerms& terms, const Core::Text& name) {
    if (!name.IsEmpty()) terms.SetCurrentLanguage(name.View());
}

}  // namespace

// ParseLocale later looks the result up among full locale names: "de-DE" becomes "DE_DE" and is
// found, while "en" becomes "EN" and gets the Default texts.
std::string ReminderLocaleOf(std::string_view iso) {
    std::string locale(iso);
    std::ranges::transform(locale, locale.begin(), [](char c) {
        return c == '-' ? '_' : (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    });
    return locale;
}

LanguagePopup::LanguagePopup(LauncherFamily family, LanguageTerms* terms, QObject* parent)
    : QObject(parent), family_(family), terms_(terms ? *terms : LanguageTerms::Main()) {}

void LanguagePopup::Start() {
    if (started_) return;
    started_ = true;
    const auto& options = LauncherLanguages::LanguageOptions;
    // The options are copied, so later changes to the shared list don't alter the buttons; a list
    // of 26 yields its first 13.
    LanguageOptionBtns.assign(options.begin(),
                              options.begin() + static_cast<std::ptrdiff_t>(std::min(options.size(), kMostButtons)));
    emit buttonsChanged();
}

void LanguagePopup::SetVisible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    emit visibleChanged();
}

void LanguagePopup::Show() {
    Start();
    SetVisible(true);
}

void LanguagePopup::Hide() { SetVisible(false); }

void LanguagePopup::ApplyLanguage(const QString& Title) {
    const std::string title = Title.toStdString();
    // The list may hold each option twice; each match applies the same language.
    const auto options = LauncherLanguages::LanguageOptions;
    // Without a match the pop-up stays open; on a second match Hide finds it hidden already and
    // emits nothing.
    for (const auto& option : options) {
        if (option.Title != title) continue;
        ApplyFor(family_, option.Iso);
        Hide();
    }
}

void LanguagePopup::Click(int index) {
    if (index < 0 || static_cast<size_t>(index) >= LanguageOptionBtns.size()) return;
    const LanguageOption option = LanguageOptionBtns[static_cast<size_t>(index)];
    ApplyLanguage(QString::fromStdString(option.Title));
    SwitchTexts(terms_, option.UiLanguageName);
}

QStringList LanguagePopup::Titles() const {
    QStringList titles;
    for (const auto& option : LanguageOptionBtns) titles << QString::fromStdString(option.Title);
    return titles;
}

QStringList LanguagePopup::ObjectNames() const {
    QStringList names;
    for (const auto& option : LanguageOptionBtns) names << QString::fromStdString("Option_" + option.Iso);
    return names;
}

LanguageReminderModel::LanguageReminderModel(LauncherFamily family, LanguageTerms* terms, QObject* parent)
    : QObject(parent), family_(family), terms_(terms ? *terms : LanguageTerms::Main()) {}

void LanguageReminderModel::ShowReminder(const QString& Iso, const QString& uiLanguage) {
    visible_ = true;
    languageIso_ = Iso.toStdString();
    uiLanguageName_ = uiLanguage.isEmpty() ? Core::Text() : Core::Text(uiLanguage.toStdString());
    const std::string locale = ReminderLocaleOf(languageIso_);
    label_ = LauncherLanguages::GetLangConfigValue("LanguageReminderLabel", locale);
    buttonLabel_ = LauncherLanguages::GetLangConfigValue("LanguageReminderBtn", locale);
    // One signal, sent after all the fields are set, lets bindings read a consistent state.
    emit changed();
}

void LanguageReminderModel::Confirm() {
    ApplyFor(family_, languageIso_);
    SwitchTexts(terms_, uiLanguageName_);
    Dismiss();
}

void LanguageReminderModel::Dismiss() {
    if (!visible_) return;
    visible_ = false;
    emit changed();
}

}  // namespace Render::View
