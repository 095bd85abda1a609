#include "Launcher/Panel/SignUpPanel.h"

#include "Launcher/Panel/LoginPanel.h"
#include "Launcher/Panel/PanelManager.h"
#include "Storefront/CommonUtilities.h"

namespace Launcher::Panel {

using Render::View::CommonUtilities;
using Render::View::LauncherLanguages;

SignUpPanel::SignUpPanel(QQuickItem* parent) : SignUpScreen(parent) {
    // A line shown by term follows the language the user picks.
    languageApplied_ = LauncherLanguages::LanguageApplied().Connect([this](Render::View::LauncherFamily family) {
        if (family == Render::View::LauncherFamily::Panel) SetErrorTerm(ErrorTerm());
    });
}

void SignUpPanel::componentComplete() {
    Panel::componentComplete();
    SetErrorTerm("");
    Spawn(GetCountryList(), "loading the country list");
}

Core::Task<void> SignUpPanel::OnRegistered(Shared::Registration) {
    if (Manager()) {
        // The login form's last error was about an account that did not exist yet.
        if (auto* login = qobject_cast<LoginPanel*>(Manager()->LoginPanel())) login->ClearError();
        Manager()->ShowPanel(Manager()->LoginPanel());
    }
    co_return;
}

}  // namespace Launcher::Panel
