#pragma once
// What the password-reset screens of both families hold and do.
#include <QPointer>
#include <QQuickItem>

#include <string>

#include "Core/Task.h"
#include "Launcher/Shared/Account.h"
#include "Launcher/Shared/Controls.h"
#include "Launcher/Shared/Screen.h"

namespace Launcher::Shared {

/// What QML reads, sets and calls on a password-reset screen, for the public part of
/// the screen's class body: the meta-object compiler reads no template, so each screen
/// names them through this.
#define QUILLO_RESET_PASSWORD_SCREEN                                                            \
    Q_PROPERTY(QQuickItem* emailInput MEMBER emailInput_)                                       \
    Q_PROPERTY(QQuickItem* callbackMsg MEMBER callbackMsg_)                                     \
    /* A second line that also receives the success text. */                                    \
    Q_PROPERTY(QQuickItem* homeCallBack MEMBER homeCallBack_)                                   \
    Q_PROPERTY(bool busy READ Busy NOTIFY busyChanged)                                          \
    /* Sends the reset mail for the address typed; a tap while one is being sent is ignored. */ \
    Q_INVOKABLE void SendResetPassword() { StartReset(); }                                      \
    Q_SIGNAL void busyChanged();

/// The address field, result lines and step of a password-reset screen, on the family's
/// screen base `Base`. `Derived`, the screen, names its QML face with
/// QUILLO_RESET_PASSWORD_SCREEN and says what a sent mail shows. A refusal shows its
/// term (SendPasswordReset) on the callback line; the address stays.
template <class Derived, class Base>
class ResetPasswordScreen : public Base {
public:
    using Base::Base;

    bool Busy() const { return busy_; }
    /// The term shown on the callback line ("" when none).
    const std::string& ErrorTerm() const { return callbackTerm_; }

    Core::Task<void> RunSendResetPassword() {
        SetBusy(true);
        OnResetStarted();
        if (const auto refused = co_await SendPasswordReset(StdTextOf(emailInput_))) {
            SetCallbackTerm(*refused);
        } else {
            OnResetSent();
        }
        SetBusy(false);
    }

protected:
    void StartReset() {
        if (busy_) return;
        this->Spawn(RunSendResetPassword(), "sending the password reset");
    }

    /// Before the address is checked.
    virtual void OnResetStarted() {}
    /// The mail was sent.
    virtual void OnResetSent() = 0;

    void SetCallbackTerm(std::string term) {
        callbackTerm_ = std::move(term);
        SetTextOf(callbackMsg_, TermText(callbackTerm_));
    }

    QPointer<QQuickItem> emailInput_, callbackMsg_, homeCallBack_;

private:
    Derived& Self() { return static_cast<Derived&>(*this); }
    void SetBusy(bool busy) {
        busy_ = busy;
        emit Self().busyChanged();
    }

    std::string callbackTerm_;
    bool busy_ = false;
};

}  // namespace Launcher::Shared
