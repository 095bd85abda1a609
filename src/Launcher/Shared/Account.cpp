/*
 * Checks sign-in and sign-up input, signs the player in, asks for password-reset mails, reads the
 * player's record and holds the sign-up's country list. The checks throw error terms, and
 * SendPasswordReset catches its own to hand them back as a value. ReadSignedInPlayer fills the
 * shared SignedInUser::quilloUser as a whole; ReadBalanceAgain later changes only its balance. The
 * storefront calls are coroutines that take their text arguments by value, so the texts outlive
 * the caller's while a request is pending.
 */
#include "Launcher/Shared/Account.h"

#include <QString>

#include <stdexcept>

#include "Core/Log.h"
#include "Launcher/Shared/Numbers.h"
#include "Launcher/Shared/Screen.h"
#include "Platform/Storage/Stores.h"
#include "Render/Models/Db.h"
#include "Render/Utils/Json.h"
#include "Storefront/ReplyText.h"
#include "Storefront/CommonUtilities.h"
#include "Storefront/MobileRequest.h"

namespace Launcher::Shared {

using Render::Apis::TextAt;
using Render::Utils::JSON;

// The order decides which message the user gets: with both fields empty it is usernameRequired,
// and a malformed address is reported before a short password.
void ValidateSignIn(const std::string& username, const std::string& password) {
    if (username.empty()) throw std::runtime_error("errMsg/usernameRequired");
    if (password.empty()) throw std::runtime_error("errMsg/passwordRequired");
    if (!Render::View::CommonUtilities::IsValidEmail(username)) throw std::runtime_error("errMsg/usernameInvalid");
    // Characters as the user sees them, not bytes.
    if (QString::fromStdString(password).size() < 6) throw std::runtime_error("errMsg/passwordInvalid");
}

void ValidateSignUp(const std::string& username, const std::string& password, const std::string& retypePassword) {
    ValidateSignIn(username, password);
    // Compared last, so a password that breaks the sign-in rules is reported as such even when the
    // retyped one differs too.
    if (retypePassword != password) throw std::runtime_error("errMsg/passwordsDoNotMatch");
}

Core::Task<void> SignInWith(std::string account, std::string password) {
    const Core::Json user = co_await Render::Apis::MobileRequest::FirebaseLogin(
        account, password, Render::View::LauncherLanguages::GetSupportLanguage());
    // Reached only after the login succeeded; a failed one throws above and leaves the stored
    // record as it was. Without stores the sign-in still counts, but nothing is kept.
    if (auto* stores = Platform::Storage::Stores::Current()) {
        stores->preferences.SetString("user", JSON::Stringify(user));
    }
    Core::Log::Info("Login Success " + account);
}

Core::Task<std::optional<std::string>> SendPasswordReset(std::string email) {
    // The address checks throw inside the try on purpose: they, the language lookup and the
    // request then share the one catch that turns a failure into a term.
    try {
        const std::string language = Render::Models::Db::GetLanguage().value_or("");
        if (email.empty()) throw std::runtime_error("errMsg/usernameRequired");
        if (!Render::View::CommonUtilities::IsValidEmail(email)) throw std::runtime_error("errMsg/usernameInvalid");
        const Core::Json reply = co_await Render::Apis::MobileRequest::FirebaseSendPasswordResetEmail(email, language);
        if (JSON::IntGet(reply, "code") == 0) co_return std::nullopt;
        co_return TextAt(reply, "errors[0].message");
    } catch (const std::exception&) {
        const std::string term = FailureTerm(std::current_exception());
        // Only this storefront term is renamed to one of the launcher's own; the others, including
        // the errMsg terms thrown above, pass through unchanged.
        co_return term == "EMAIL_NOT_FOUND" ? "errMsg/emailNotExist" : term;
    }
}

Core::Task<SignedInPlayer> ReadSignedInPlayer() {
    const Core::Json me = co_await Render::Apis::MobileRequest::QueryMe("player");
    Render::View::QuilloUser user;
    user.UUID = Core::Text(TextAt(me, "uuid"));
    user.Balance = static_cast<float>(JSON::IntGet(me, "account[0].balance"));
    user.Language = Core::Text("zh-TW");
    // Assigned only after the record is built in a local, so a failure further up leaves the
    // former user in place. The whole user is replaced, not merged.
    Render::View::SignedInUser::quilloUser = user;
    const std::string avatar = TextAt(me, "profile.head.value");
    const std::string nickname = TextAt(me, "profile.nickname.value");
    Core::Log::Info("uuid = " + TextAt(me, "uuid"));
    Core::Log::Info("Balance = " + PlainNumber(user.Balance).toStdString());
    Core::Log::Info("profileUrl:: " + avatar);
    Core::Log::Info("nickname:: " + nickname);
    co_return SignedInPlayer{QString::fromStdString(TextAt(me, "uuid")), user.Balance, QString::fromStdString(nickname),
                             QString::fromStdString(avatar)};
}

Core::Task<void> ReadBalanceAgain() {
    // The purchase awaits this after its order is made, so a failed read must not escape and make
    // the order look failed.
    try {
        const Core::Json me = co_await Render::Apis::MobileRequest::QueryMe("player");
        // With no signed-in user the answer is dropped; a user is not made up just to hold a
        // balance.
        if (auto& user = Render::View::SignedInUser::quilloUser)
            user->Balance = JSON::FloatGet(me, "account[0].balance");
    } catch (const std::exception& e) {
        Core::Log::Warning(std::string("the balance was not read again: ") + e.what());
    }
}

void CountryList::Read(const Core::Json& list) {
    if (!list.is_array()) throw std::runtime_error("the country list is not a list");
    // The entries are replaced in place while the options are gathered in a local and stored at
    // the end, so after a failure the two may differ in length.
    countries_.clear();
    QStringList options;
    auto text = [](const Core::Json& country, const char* key) {
        // An element that is not an object is treated like one without the key, so both give the
        // same error.
        const Core::Json* value = country.is_object() ? JSON::Get(country, key) : nullptr;
        if (!value) throw std::runtime_error(std::string("a country of the list has no \"") + key + "\"");
        return Core::JsonText(*value);
    };
    for (const Core::Json& country : list) {
        CountryData entry{text(country, "name"), text(country, "nativeName"), text(country, "alpha2Code")};
        options << QString::fromStdString(entry.nativeName);
        // Moved only after its name has gone into the options; the other way round the option
        // would be empty.
        countries_.push_back(std::move(entry));
    }
    options_ = options;
}

std::string CountryList::Alpha2Code(const std::string& nativeName) const {
    std::string code;
    // The drop-down hands out only names, so the code is found by comparing them exactly, letter
    // case included.
    for (const auto& country : countries_) {
        if (country.nativeName == nativeName) code = country.alpha2Code;
    }
    return code;
}

}  // namespace Launcher::Shared
