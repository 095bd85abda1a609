#pragma once
// What the sign-in screens of both families hold and do.
#include <QPointer>
#include <QQuickItem>

#include <exception>
#include <string>

#include "Core/Log.h"
#include "Core/Task.h"
#include "Launcher/Shared/Account.h"
#include "Launcher/Shared/Controls.h"
#include "Launcher/Shared/LanguagePopups.h"
#include "Launcher/Shared/Screen.h"

namespace Launcher::Shared {

/// What QML reads, sets and calls on a sign-in screen, for the public part of the
/// screen's class body: the meta-object compiler reads no template, so each screen
/// names them through this.
#define QUILLO_SIGN_IN_SCREEN                                                                 \
    Q_PROPERTY(QQuickItem* usernameInput MEMBER usernameInput_)                               \
    Q_PROPERTY(QQuickItem* passwordInput MEMBER passwordInput_)                               \
    Q_PROPERTY(QQuickItem* signinButton MEMBER signinButton_)                                 \
    Q_PROPERTY(QQuickItem* errorMsg MEMBER errorMsg_)                                         \
    Q_PROPERTY(Launcher::Shared::LanguageReminder* languageReminder MEMBER languageReminder_) \
    /* True while a sign-in, with the fields or with the stored token, is under way. */       \
    Q_PROPERTY(bool busy READ Busy NOTIFY busyChanged)                                        \
    /* Signs in with the fields as they stand; a tap while a sign-in runs is ignored. */      \
    Q_INVOKABLE void SignIn() { StartSignIn(); }                                              \
    Q_INVOKABLE void OpenPrivacy();                                                           \
    Q_INVOKABLE void OpenTerms();                                                             \
    Q_SIGNAL void busyChanged();

/// The fields, error line and steps of a sign-in screen, on the family's screen base
/// `Base`. `Derived`, the screen, names its QML face with QUILLO_SIGN_IN_SCREEN and
/// gives the family's steps: where the service addresses come from, what a signed-in
/// user sees, and how the error line shows and remembers.
///
/// A sign-in reads the fields, checks them, learns the service addresses first when
/// the store could not be reached at the start, signs in, and shows the signed-in user.
/// A failed step shows its term (FailureTerm) on the error line; the fields keep their
/// contents.
template <class Derived, class Base>
class SignInScreen : public Base {
public:
    using Base::Base;

    bool Busy() const { return busy_ > 0; }
    /// The term shown on the error line ("" when none).
    const std::string& ErrorTerm() const { return errorTerm_; }

    /// Fails with std::runtime_error whose message is the term of the first failed check.
    static void Validate(const std::string& username, const std::string& password) {
        ValidateSignIn(username, password);
    }

    /// Learns the service addresses; sets `configured_` once they have loaded.
    virtual Core::Task<void> GetConfig() = 0;

    Core::Task<void> RunSignIn() {
        SetBusy(true);
        try {
            const std::string account = StdTextOf(usernameInput_);
            const std::string password = StdTextOf(passwordInput_);
            OnSignInStarted();
            Validate(account, password);
            // A start that could not reach the store left the service addresses unknown,
            // and every screen after the sign-in needs them.
            if (!configured_) co_await GetConfig();
            co_await SignInWith(account, password);
            SetEnabledOf(signinButton_, true);
            OnSignInAccepted(account, password);
            co_await ShowSignedIn();
        } catch (const std::exception&) {
            OnSignInFailed(FailureTerm(std::current_exception()));
        }
        SetBusy(false);
    }

    /// The automatic sign-in without the fields: the stored token stands for them, so
    /// the return from a game needs no password. When it is refused the form is usable
    /// again, and says nothing before the user has typed.
    Core::Task<void> RunTokenSignIn() {
        SetBusy(true);
        try {
            co_await ShowSignedIn();
        } catch (const std::exception& e) {
            Core::Log::Warning(std::string("the stored sign-in was not accepted: ") + e.what());
        }
        SetEnabledOf(signinButton_, true);
        SetBusy(false);
    }

protected:
    void StartSignIn() {
        if (Busy()) return;
        this->Spawn(RunSignIn(), "the sign-in");
    }

    /// Reads the signed-in user's record and shows what follows a sign-in.
    virtual Core::Task<void> ShowSignedIn() = 0;
    /// Before the fields are checked.
    virtual void OnSignInStarted() {}
    /// Once the storefront has accepted the account and password, before the user's
    /// record is read.
    virtual void OnSignInAccepted(const std::string& /*account*/, const std::string& /*password*/) {}
    /// A step of the sign-in failed with `term`.
    virtual void OnSignInFailed(std::string term) { SetErrorTerm(std::move(term)); }

    void SetErrorTerm(std::string term) {
        errorTerm_ = std::move(term);
        SetTextOf(errorMsg_, TermText(errorTerm_));
    }

    QPointer<QQuickItem> usernameInput_, passwordInput_, signinButton_, errorMsg_;
    QPointer<LanguageReminder> languageReminder_;
    bool configured_ = false;  // the service addresses have loaded

private:
    Derived& Self() { return static_cast<Derived&>(*this); }
    // Counted: the sign-in with the fields and the one with the stored token may overlap.
    void SetBusy(bool busy) {
        const bool was = Busy();
        busy_ += busy ? 1 : -1;
        SetBusyOf(signinButton_, Busy());
        if (was != Busy()) emit Self().busyChanged();
    }

    std::string errorTerm_;
    int busy_ = 0;
};

}  // namespace Launcher::Shared
