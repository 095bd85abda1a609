#include "Launcher/Vel/VelSignUpPanel.h"

#include <optional>

#include "Core/Log.h"
#include "Launcher/Vel/VelLoginPanel.h"
#include "Storefront/MobileRequest.h"

namespace Launcher::Vel {

using Render::Apis::MobileRequest;

void VelSignUpPanel::componentComplete() {
    VelPanel::componentComplete();
    SetErrorTerm("");
    Spawn(
        [](VelSignUpPanel* self) -> Core::Task<void> {
            self->ReadCountries(co_await MobileRequest::GetCountryList());
        }(this),
        "loading the country list");
    // The same language step as the login screen's; this screen shows no reminder of its own.
    VelLoginPanel::UpdateLanguageReminder(nullptr);
}

void VelSignUpPanel::SignUp() {
    if (Busy()) return;
    Spawn(RunSignUp(), "the sign-up");
}

Core::Task<void> VelSignUpPanel::RunSignUp() {
    SetBusy(true);
    std::optional<Shared::Registration> registered;
    try {
        registered = co_await Register();
        Core::Log::Info("Registration successful, automatically logging in.");
    } catch (const std::exception&) {
        SetErrorTerm(Shared::FailureTerm(std::current_exception()));
    }
    if (registered) co_await SignInAfterRegistration(registered->account, registered->password);
    SetBusy(false);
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
