#pragma once
// What the sign-in and sign-up screens of both families check, list and read.
#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

#include "Core/Json.h"
#include "Core/Task.h"

namespace Launcher::Shared {

/// Fails with std::runtime_error whose message is the term of the first failed check:
/// an account, a password, an e-mail address as the account, six characters or more.
void ValidateSignIn(const std::string& username, const std::string& password);
/// The sign-in's checks, then the retyped password.
void ValidateSignUp(const std::string& username, const std::string& password, const std::string& retypePassword);

/// Signs in with `account` and `password` through the storefront client and keeps the
/// user record it answers under "user" in the preferences. Fails as the request does.
/// Nothing of the password is logged.
Core::Task<void> SignInWith(std::string account, std::string password);

/// Asks the storefront to mail a password-reset link to `email`, in the language of the
/// game database. Completes with none when the mail was sent, else with the term that
/// says why not: the failed check of the address, the storefront's refusal (an address
/// it does not know as "errMsg/emailNotExist"), or the request's failure (FailureTerm).
/// Never fails.
Core::Task<std::optional<std::string>> SendPasswordReset(std::string email);

/// The signed-in player as the profile screens show them.
struct SignedInPlayer {
    QString uuid;
    float balance = 0;
    QString nickname;
    QString avatarUrl;
};

/// Reads the signed-in player's record into SignedInUser::quilloUser and logs its
/// details. Fails as the request does, leaving quilloUser as it was.
Core::Task<SignedInPlayer> ReadSignedInPlayer();
/// Reads the signed-in player's balance again, as after a purchase, into
/// SignedInUser::quilloUser (when there is one). Never fails: a failed read is logged
/// and leaves the balance as it was.
Core::Task<void> ReadBalanceAgain();

/// A country of the sign-up's list, as the content host lists it.
struct CountryData {
    std::string name;
    std::string nativeName;
    std::string alpha2Code;
};

/// The countries that a sign-up offers, by their own names.
class CountryList {
public:
    const std::vector<CountryData>& Countries() const { return countries_; }
    /// The drop-down's options: each country's own name.
    QStringList Options() const { return options_; }

    /// Fills the list from a country list (a JSON array); fails at the first element that
    /// lacks a key, keeping the entries before it and the options as they were.
    void Read(const Core::Json& list);
    /// The two-letter code of the last country of that own name; "" when none has it.
    std::string Alpha2Code(const std::string& nativeName) const;

private:
    std::vector<CountryData> countries_;
    QStringList options_;
};

}  // namespace Launcher::Shared
