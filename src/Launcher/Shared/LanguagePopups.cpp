/*
 * Offers the languages to choose from, reminds the user of another language in that language's own
 * words, and tells QML when texts must be read again. A chosen title and a confirmed reminder both
 * end in FamilyItem::Apply. LauncherTexts listens to LauncherLanguages separately and turns its
 * signal into languageChanged.
 */
#include "Launcher/Shared/LanguagePopups.h"

#include <QTranslator>

#include "Core/Log.h"
#include "Launcher/Shared/Screen.h"
#include "Storefront/CommonUtilities.h"
#include "Storefront/LanguageTerms.h"

namespace Launcher::Shared {

using Render::View::CommonUtilities;
using Render::View::LauncherLanguages;

void FamilyItem::Apply(const std::string& iso) const {
    // Every family value other than "vel", an empty one included, takes the general route.
    if (family_ == "vel") {
        LauncherLanguages::VelApplyLanguage(iso);
    } else {
        LauncherLanguages::ApplyLanguage(iso);
    }
}

LanguageOptionPopup::LanguageOptionPopup(QQuickItem* parent) : FamilyItem(parent) { setVisible(false); }

void LanguageOptionPopup::Show() {
    if (!built_) {
        // Listed once: the options are filled twice when the shared component starts
        // twice, and the pop-up shows the first thirteen only.
        built_ = true;
        const auto& options = LauncherLanguages::LanguageOptions;
        for (size_t i = 0; i < options.size() && i < static_cast<size_t>(kMaxOptions); ++i) {
            titles_ << Q(options[i].Title);
            isos_ << Q(options[i].Iso);
        }
        emit optionsChanged();
    }
    setVisible(true);
}

void LanguageOptionPopup::ApplyLanguage(const QString& title) {
    // Titles must match exactly; one that matches no option applies nothing and leaves the pop-up
    // open.
    const std::string wanted = title.toStdString();
    // Copied first: applying a language may refill the list.
    const auto options = LauncherLanguages::LanguageOptions;
    for (const auto& option : options) {
        if (option.Title != wanted) continue;
        Apply(option.Iso);
        Hide();
    }
}

LanguageReminder::LanguageReminder(QQuickItem* parent) : FamilyItem(parent) { setVisible(false); }

void LanguageReminder::ShowReminder(const std::string& iso, const Core::Text& uiLanguage) {
    setVisible(true);
    iso_ = Q(iso);
    uiLanguage_ = uiLanguage;
    std::string locale = iso;
    // Upper-cases the code and swaps its dashes, so "zh-tw" looks up "ZH_TW". The cast to unsigned
    // char is needed because toupper is undefined for negative char values.
    for (auto& c : locale) c = c == '-' ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    label_ = Q(LauncherLanguages::GetLangConfigValue("LanguageReminderLabel", locale));
    buttonLabel_ = Q(LauncherLanguages::GetLangConfigValue("LanguageReminderBtn", locale));
    static const char* const kDismiss = QT_TRANSLATE_NOOP("LanguageReminder", "Not now");
    // This translator is local and never installed, so reading the offered language's text leaves
    // the language of the running interface alone.
    QTranslator offered;
    dismissLabel_ = offered.load(Render::View::TranslationFileOf(iso), QStringLiteral(":/i18n"))
                        ? offered.translate("LanguageReminder", kDismiss)
                        : QString();
    // Covers both a translation file that does not load and one that lacks this text; the button
    // then reads "Not now".
    if (dismissLabel_.isEmpty()) dismissLabel_ = QString::fromUtf8(kDismiss);
    emit reminderChanged();
}

void LanguageReminder::Confirm() {
    Apply(iso_.toStdString());
    Dismiss();
}

LauncherTexts::LauncherTexts(QObject* parent) : QObject(parent) {
    // The family is ignored, so a language applied for either one refreshes the texts.
    applied_ =
        LauncherLanguages::LanguageApplied().Connect([this](Render::View::LauncherFamily) { emit languageChanged(); });
}

QString LauncherTexts::Language() const { return Q(LauncherLanguages::_lang); }

// The second argument has no effect on the text returned.
QString LauncherTexts::get(const QString& key, const QString&) const { return TermText(key.toStdString()); }

}  // namespace Launcher::Shared
