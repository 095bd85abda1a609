#include "Launcher/Shared/Account.h"

#include <QString>

#include <stdexcept>

#include "Render/Utils/Json.h"
#include "Storefront/CommonUtilities.h"

namespace Launcher::Shared {

using Render::Utils::JSON;

void ValidateSignIn(const std::string& username, const std::string& password) {
    if (username.empty()) throw std::runtime_error("errMsg/usernameRequired");
    if (password.empty()) throw std::runtime_error("errMsg/passwordRequired");
    if (!Render::View::CommonUtilities::IsValidEmail(username)) throw std::runtime_error("errMsg/usernameInvalid");
    // Characters as the user sees them, not bytes.
    if (QString::fromStdString(password).size() < 6) throw std::runtime_error("errMsg/passwordInvalid");
}

void ValidateSignUp(const std::string& username, const std::string& password, const std::string& retypePassword) {
    ValidateSignIn(username, password);
    if (retypePassword != password) throw std::runtime_error("errMsg/passwordsDoNotMatch");
}

void CountryList::Read(const Core::Json& list) {
    if (!list.is_array()) throw std::runtime_error("the country list is not a list");
    countries_.clear();
    QStringList options;
    auto text = [](const Core::Json& country, const char* key) {
        const Core::Json* value = country.is_object() ? JSON::Get(country, key) : nullptr;
        if (!value) throw std::runtime_error(std::string("a country of the list has no \"") + key + "\"");
        return value->is_string() ? value->get<std::string>() : value->dump();
    };
    for (const Core::Json& country : list) {
        CountryData entry{text(country, "name"), text(country, "nativeName"), text(country, "alpha2Code")};
        options << QString::fromStdString(entry.nativeName);
        countries_.push_back(std::move(entry));
    }
    options_ = options;
}

std::string CountryList::Alpha2Code(const std::string& nativeName) const {
    std::string code;
    for (const auto& country : countries_) {
        if (country.nativeName == nativeName) code = country.alpha2Code;
    }
    return code;
}

}  // namespace Launcher::Shared
