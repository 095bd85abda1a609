#include "Launcher/Panel/SignUpPanel.h"

#include "Launcher/Panel/LoginPanel.h"
#include "Launcher/Panel/PanelManager.h"
#include "Launcher/Shared/Controls.h"
#include "Render/Models/Db.h"
#include "Render/Utils/Json.h"
#include "Storefront/CommonUtilities.h"
#include "Storefront/MobileRequest.h"

namespace Launcher::Panel {

using Render::Apis::MobileRequest;
using Render::Utils::JSON;
using Render::View::CommonUtilities;

SignUpPanel::SignUpPanel(QQuickItem* parent) : Panel(parent) {
    // A line shown by term follows the language the user picks.
    languageApplied_ = CommonUtilities::LanguageApplied().Connect([this](Render::View::LauncherFamily family) {
        if (family == Render::View::LauncherFamily::Panel) SetErrorTerm(errorTerm_);
    });
}

void SignUpPanel::componentComplete() {
    Panel::componentComplete();
    SetErrorTerm("");
    Spawn(GetCountryList(), "loading the country list");
}

void SignUpPanel::SetErrorTerm(std::string term) {
    errorTerm_ = std::move(term);
    Shared::SetTextOf(errorMsg_, Shared::TermText(errorTerm_));
}

Core::Task<void> SignUpPanel::GetCountryList() { ReadCountries(co_await MobileRequest::GetCountryList()); }

void SignUpPanel::ReadCountries(const Core::Json& list) {
    countries_.Read(list);
    emit countriesChanged();
}

std::string SignUpPanel::GetAlpha2Code(const std::string& targetCountry) const {
    return countries_.Alpha2Code(targetCountry);
}

void SignUpPanel::Validate(const std::string& username, const std::string& password,
                           const std::string& retypePassword) {
    Shared::ValidateSignUp(username, password, retypePassword);
}

void SignUpPanel::SignUp() {
    if (busy_) return;
    Spawn(RunSignUp(), "the sign-up");
}

Core::Task<void> SignUpPanel::RunSignUp() {
    busy_ = true;
    emit busyChanged();
    try {
        const std::string language = Render::Models::Db::GetLanguage().value_or("");
        const std::string account = Shared::StdTextOf(usernameInput_);
        const std::string password = Shared::StdTextOf(passwordInput_);
        SetErrorTerm("");
        Validate(account, password, Shared::StdTextOf(retypePasswordInput_));
        co_await MobileRequest::FirebaseSignUp(account, password, language);
        const std::string country =
            countryDropDown_ ? countryDropDown_->property("currentText").toString().toStdString() : "";
        co_await MobileRequest::SetUserCountry(GetAlpha2Code(country));
        if (Manager()) Manager()->ShowPanel(Manager()->LoginPanel());
    } catch (const std::exception& e) {
        SetErrorTerm(e.what());
    }
    busy_ = false;
    emit busyChanged();
}

}  // namespace Launcher::Panel
