#include "Launcher/Panel/ResetPasswordPanel.h"

#include "Launcher/Panel/PanelManager.h"
#include "Launcher/Shared/Account.h"
#include "Launcher/Shared/Controls.h"
#include "Storefront/CommonUtilities.h"

namespace Launcher::Panel {

using Render::View::CommonUtilities;

ResetPasswordPanel::ResetPasswordPanel(QQuickItem* parent) : Panel(parent) {
    // A line shown by term follows the language the user picks.
    languageApplied_ = CommonUtilities::LanguageApplied().Connect([this](Render::View::LauncherFamily family) {
        if (family == Render::View::LauncherFamily::Panel) SetCallbackTerm(callbackTerm_);
    });
}

void ResetPasswordPanel::componentComplete() {
    Panel::componentComplete();
    SetCallbackTerm("");
}

void ResetPasswordPanel::SetCallbackTerm(std::string term) {
    callbackTerm_ = std::move(term);
    Shared::SetTextOf(callbackMsg_, Shared::TermText(callbackTerm_));
}

void ResetPasswordPanel::SendResetPassword() {
    if (busy_) return;
    Spawn(RunSendResetPassword(), "sending the password reset");
}

Core::Task<void> ResetPasswordPanel::RunSendResetPassword() {
    busy_ = true;
    emit busyChanged();
    SetCallbackTerm("");
    if (const auto refused = co_await Shared::SendPasswordReset(Shared::StdTextOf(emailInput_))) {
        SetCallbackTerm(*refused);
    } else {
        SetCallbackTerm(kSentText);
        Shared::SetTextOf(homeCallBack_, Shared::TermText(kSentText));
        if (Manager()) Manager()->ShowPanel(Manager()->LoginPanel());
    }
    busy_ = false;
    emit busyChanged();
}

}  // namespace Launcher::Panel
