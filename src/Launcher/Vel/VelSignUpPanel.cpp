#include "Launcher/Vel/VelSignUpPanel.h"

#include "Core/Log.h"
#include "Launcher/Vel/VelLoginPanel.h"

namespace Launcher::Vel {

void VelSignUpPanel::componentComplete() {
    VelPanel::componentComplete();
    SetErrorTerm("");
    Spawn(GetCountryList(), "loading the country list");
    // The same language step as the login screen's; this screen shows no reminder of its own.
    VelLoginPanel::UpdateLanguageReminder(nullptr);
}

Core::Task<void> VelSignUpPanel::OnRegistered(Shared::Registration registration) {
    Core::Log::Info("Registration successful, automatically logging in.");
    co_await SignInAfterRegistration(std::move(registration.account), std::move(registration.password));
}

Core::Task<void> VelSignUpPanel::SignInAfterRegistration(std::string username, std::string password) {
    try {
        co_await Shared::SignInWith(std::move(username), std::move(password));
        co_await VelLoginPanel::PostSignIn();
    } catch (const std::exception& e) {
        Core::Log::Error(std::string("Auto-login after registration failed: ") + e.what());
        // The account is made; the form says why the sign-in that follows did not happen.
        SetErrorTerm(Shared::FailureTerm(std::current_exception()));
    }
}

}  // namespace Launcher::Vel
