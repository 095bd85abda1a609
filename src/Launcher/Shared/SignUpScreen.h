#pragma once
// What the sign-up screens of both families hold and check.
#include <QPointer>
#include <QQuickItem>
#include <QStringList>

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "Core/Json.h"
#include "Core/Task.h"
#include "Launcher/Shared/Account.h"
#include "Launcher/Shared/Controls.h"
#include "Launcher/Shared/Screen.h"
#include "Storefront/MobileRequest.h"

namespace Launcher::Shared {

/// The account and password of a registered account, for a sign-in that follows.
struct Registration {
    std::string account;
    std::string password;
};

/// Checks a sign-up's fields, registers the account in the player's language, then sets
/// the country whose own name `countryDropDown` shows (its "currentText", read once the
/// account exists) in `countries`. Fails with the term of the first failed check, or as
/// the requests do.
Core::Task<void> RegisterAccount(std::string account, std::string password, std::string retypePassword,
                                 QPointer<QQuickItem> countryDropDown, const CountryList& countries);

/// The words for a sign-up's error term: its login text, or for a server's code that has
/// none (an address already registered) a text of the screens'.
QString SignUpErrorText(const std::string& term);

/// What QML reads, sets and calls on a sign-up screen, for the public part of the
/// screen's class body: the meta-object compiler reads no template, so each screen
/// names them through this.
#define QUILLO_SIGN_UP_SCREEN                                                            \
    Q_PROPERTY(QQuickItem* usernameInput MEMBER usernameInput_)                          \
    Q_PROPERTY(QQuickItem* passwordInput MEMBER passwordInput_)                          \
    Q_PROPERTY(QQuickItem* retypePasswordInput MEMBER retypePasswordInput_)              \
    /* A drop-down whose "currentText" is the chosen country's own name. */              \
    Q_PROPERTY(QQuickItem* countryDropDown MEMBER countryDropDown_)                      \
    Q_PROPERTY(QQuickItem* errorMsg MEMBER errorMsg_)                                    \
    Q_PROPERTY(QStringList countryOptions READ CountryOptions NOTIFY countriesChanged)   \
    Q_PROPERTY(bool busy READ Busy NOTIFY busyChanged)                                   \
    /* Signs up with the fields as they stand; a tap while a sign-up runs is ignored. */ \
    Q_INVOKABLE void SignUp() { StartSignUp(); }                                         \
    Q_SIGNAL void countriesChanged();                                                    \
    Q_SIGNAL void busyChanged();

/// The fields, country list, error line and checks of a sign-up screen, on the family's
/// screen base `Base`. `Derived`, the screen, names its QML face with
/// QUILLO_SIGN_UP_SCREEN and says what follows a new account.
template <class Derived, class Base>
class SignUpScreen : public Base {
public:
    using Base::Base;

    /// Registers the account of the fields and goes on as the family does (OnRegistered);
    /// a failed step shows its term (FailureTerm) on the error line.
    Core::Task<void> RunSignUp() {
        SetBusy(true);
        std::optional<Registration> registered;
        try {
            registered = co_await Register();
        } catch (const std::exception&) {
            SetErrorTerm(FailureTerm(std::current_exception()));
        }
        if (registered) co_await OnRegistered(std::move(*registered));
        SetBusy(false);
    }
    /// Loads the countries that the sign-up offers (ReadCountries).
    Core::Task<void> GetCountryList() { ReadCountries(co_await Render::Apis::MobileRequest::GetCountryList()); }

    QStringList CountryOptions() const { return countries_.Options(); }
    const std::vector<CountryData>& CountryDatas() const { return countries_.Countries(); }
    bool Busy() const { return busy_; }
    const std::string& ErrorTerm() const { return errorTerm_; }

    /// Fills the list (CountryList::Read).
    void ReadCountries(const Core::Json& list) {
        countries_.Read(list);
        emit Self().countriesChanged();
    }
    /// The two-letter code of the last country of that own name; "" when none has it.
    std::string GetAlpha2Code(const std::string& targetCountry) const { return countries_.Alpha2Code(targetCountry); }
    /// Fails with std::runtime_error whose message is the term of the first failed check.
    static void Validate(const std::string& username, const std::string& password, const std::string& retypePassword) {
        ValidateSignUp(username, password, retypePassword);
    }

protected:
    void StartSignUp() {
        if (busy_) return;
        this->Spawn(RunSignUp(), "the sign-up");
    }

    /// The account exists.
    virtual Core::Task<void> OnRegistered(Registration registration) = 0;

    /// Each visit starts from an empty form, so that what was typed before does not
    /// linger; a language applied during the visit keeps it.
    void OnShown() override {
        Base::OnShown();
        if (this->ShowingAgain() || busy_) return;
        for (const auto& field : {usernameInput_, passwordInput_, retypePasswordInput_}) SetTextOf(field, "");
        SetErrorTerm("");
    }
    void SetErrorTerm(std::string term) {
        errorTerm_ = std::move(term);
        SetTextOf(errorMsg_, SignUpErrorText(errorTerm_));
    }
    void SetBusy(bool busy) {
        busy_ = busy;
        emit Self().busyChanged();
    }
    /// Clears the error line and registers the account of the fields as they stand.
    Core::Task<Registration> Register() {
        Registration registration{StdTextOf(usernameInput_), StdTextOf(passwordInput_)};
        SetErrorTerm("");
        co_await RegisterAccount(registration.account, registration.password, StdTextOf(retypePasswordInput_),
                                 countryDropDown_, countries_);
        co_return registration;
    }

    QPointer<QQuickItem> usernameInput_, passwordInput_, retypePasswordInput_, countryDropDown_, errorMsg_;

private:
    Derived& Self() { return static_cast<Derived&>(*this); }

    CountryList countries_;
    std::string errorTerm_;
    bool busy_ = false;
};

}  // namespace Launcher::Shared
