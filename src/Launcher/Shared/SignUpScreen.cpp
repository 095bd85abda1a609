/*
 * Words sign-up errors and registers an account in two requests, first the account and then its
 * country. An error in the checks or in the first request leaves the coroutine as an exception, so
 * no country is sent.
 */
#include "Launcher/Shared/SignUpScreen.h"

#include <QCoreApplication>

#include "Render/Models/Db.h"
#include "Storefront/MobileRequest.h"

namespace Launcher::Shared {

using Render::Apis::MobileRequest;

QString SignUpErrorText(const std::string& term) {
    if (term == "EMAIL_EXISTS") {
        return QCoreApplication::translate("SignUp", "An account with this email address exists already.");
    }
    return TermText(term);
}

// `countries` is held by reference across the waits, so the caller must keep it alive until the
// task ends.
Core::Task<void> RegisterAccount(std::string account, std::string password, std::string retypePassword,
                                 QPointer<QQuickItem> countryDropDown, const CountryList& countries) {
    const std::string language = Render::Models::Db::GetLanguage().value_or("");
    ValidateSignUp(account, password, retypePassword);
    co_await MobileRequest::FirebaseSignUp(account, password, language);
    std::string country;
    // The item may be destroyed during the request, which turns the QPointer null; the country
    // name then stays empty.
    if (countryDropDown) country = countryDropDown->property("currentText").toString().toStdString();
    co_await MobileRequest::SetUserCountry(countries.Alpha2Code(country));
}

}  // namespace Launcher::Shared
