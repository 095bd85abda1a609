#include "Launcher/Panel/SignUpPanel.h"

#include "Launcher/Panel/LoginPanel.h"
#include "Launcher/Panel/PanelManager.h"
#include "Storefront/CommonUtilities.h"
#include "Storefront/MobileRequest.h"

namespace Launcher::Panel {

using Render::Apis::MobileRequest;
using Render::View::CommonUtilities;

SignUpPanel::SignUpPanel(QQuickItem* parent) : SignUpScreen(parent) {
    // A line shown by term follows the language the user picks.
    languageApplied_ = CommonUtilities::LanguageApplied().Connect([this](Render::View::LauncherFamily family) {
        if (family == Render::View::LauncherFamily::Panel) SetErrorTerm(ErrorTerm());
    });
}

void SignUpPanel::componentComplete() {
    Panel::componentComplete();
    SetErrorTerm("");
    Spawn(GetCountryList(), "loading the country list");
}

Core::Task<void> SignUpPanel::GetCountryList() { ReadCountries(co_await MobileRequest::GetCountryList()); }

void SignUpPanel::SignUp() {
    if (Busy()) return;
    Spawn(RunSignUp(), "the sign-up");
}

Core::Task<void> SignUpPanel::RunSignUp() {
    SetBusy(true);
    try {
        co_await Register();
        if (Manager()) {
            // The login form's last error was about an account that did not exist yet.
            if (auto* login = qobject_cast<LoginPanel*>(Manager()->LoginPanel())) login->ClearError();
            Manager()->ShowPanel(Manager()->LoginPanel());
        }
    } catch (const std::exception&) {
        SetErrorTerm(Shared::FailureTerm(std::current_exception()));
    }
    SetBusy(false);
}

}  // namespace Launcher::Panel
