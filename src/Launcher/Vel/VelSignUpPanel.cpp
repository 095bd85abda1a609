#include "Launcher/Vel/VelSignUpPanel.h"

#include "Core/Log.h"
#include "Launcher/Shared/Controls.h"
#include "Launcher/Vel/VelLoginPanel.h"
#include "Platform/Storage/Stores.h"
#include "Render/Models/Db.h"
#include "Render/Utils/Json.h"
#include "Storefront/CommonUtilities.h"
#include "Storefront/MobileRequest.h"

namespace Launcher::Vel {

using Render::Apis::MobileRequest;
using Render::Utils::JSON;
using Render::View::CommonUtilities;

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

void VelSignUpPanel::SetErrorTerm(std::string term) {
    errorTerm_ = std::move(term);
    Shared::SetTextOf(errorMsg_, Shared::TermText(errorTerm_));
}

void VelSignUpPanel::ReadCountries(const Core::Json& list) {
    countries_.Read(list);
    emit countriesChanged();
}

void VelSignUpPanel::SignUp() {
    if (busy_) return;
    Spawn(RunSignUp(), "the sign-up");
}

Core::Task<void> VelSignUpPanel::RunSignUp() {
    busy_ = true;
    emit busyChanged();
    std::string account, password;
    bool registered = false;
    try {
        const std::string language = Render::Models::Db::GetLanguage().value_or("");
        account = Shared::StdTextOf(usernameInput_);
        password = Shared::StdTextOf(passwordInput_);
        SetErrorTerm("");
        Validate(account, password, Shared::StdTextOf(retypePasswordInput_));
        co_await MobileRequest::FirebaseSignUp(account, password, language);
        const std::string country =
            countryDropDown_ ? countryDropDown_->property("currentText").toString().toStdString() : "";
        co_await MobileRequest::SetUserCountry(GetAlpha2Code(country));
        Core::Log::Info("Registration successful, automatically logging in.");
        registered = true;
    } catch (const std::exception& e) {
        SetErrorTerm(e.what());
    }
    if (registered) co_await SignInAfterRegistration(account, password);
    busy_ = false;
    emit busyChanged();
}

Core::Task<void> VelSignUpPanel::SignInAfterRegistration(std::string username, std::string password) {
    try {
        const Core::Json user =
            co_await MobileRequest::FirebaseLogin(username, password, CommonUtilities::GetSupportLanguage());
        if (auto* stores = Platform::Storage::Stores::Current()) {
            stores->preferences.SetString("user", JSON::Stringify(user));
        }
        co_await VelLoginPanel::PostSignIn();
    } catch (const std::exception& e) {
        Core::Log::Error(std::string("Auto-login after registration failed: ") + e.what());
    }
}

}  // namespace Launcher::Vel
