/*
 * Connects the shared reset screen to the panel family: once the mail is sent, both callback lines
 * say so and the login panel is shown.
 */
#include "Launcher/Panel/ResetPasswordPanel.h"

#include "Launcher/Panel/PanelManager.h"
#include "Launcher/Shared/Controls.h"
#include "Storefront/CommonUtilities.h"

namespace Launcher::Panel {

using Render::View::CommonUtilities;
using Render::View::LauncherLanguages;

ResetPasswordPanel::ResetPasswordPanel(QQuickItem* parent) : ResetPasswordScreen(parent) {
    // A line shown by term follows the language the user picks.
    languageApplied_ = LauncherLanguages::LanguageApplied().Connect([this](Render::View::LauncherFamily family) {
        // Setting the current term again makes its text be looked up in the new language.
        if (family == Render::View::LauncherFamily::Panel) SetCallbackTerm(ErrorTerm());
    });
}

void ResetPasswordPanel::componentComplete() {
    Panel::componentComplete();
    SetCallbackTerm("");
}

void ResetPasswordPanel::OnResetSent() {
    SetCallbackTerm(kSentText);
    Shared::SetTextOf(homeCallBack_, Shared::TermText(kSentText));
    // Without a manager the texts are still set, but no panel changes.
    if (Manager()) Manager()->ShowPanel(Manager()->LoginPanel());
}

}  // namespace Launcher::Panel
