#pragma once
// The panel family's password-reset screen.
#include <QPointer>
#include <QQuickItem>

#include <string>

#include "Core/Signal.h"
#include "Core/Task.h"
#include "Launcher/Panel/Panel.h"

namespace Launcher::Panel {

/// Asks the storefront to mail a password-reset link to the address typed, and on success
/// says so and goes back to the login panel. The result or error is shown on the callback
/// line by term ("EMAIL_NOT_FOUND" as "errMsg/emailNotExist"); the address stays.
class ResetPasswordPanel : public Panel {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* emailInput MEMBER emailInput_)
    Q_PROPERTY(QQuickItem* callbackMsg MEMBER callbackMsg_)
    /// A second line that also receives the success text (the login screen shows it).
    Q_PROPERTY(QQuickItem* homeCallBack MEMBER homeCallBack_)
    Q_PROPERTY(bool busy READ Busy NOTIFY busyChanged)

public:
    static constexpr const char* kSentText = "ResetPasswordEmail has been sent.";

    explicit ResetPasswordPanel(QQuickItem* parent = nullptr);

    bool Busy() const { return busy_; }

    /// Sends the reset mail for the address typed; a tap while one is being sent is ignored.
    Q_INVOKABLE void SendResetPassword();
    Core::Task<void> RunSendResetPassword();

signals:
    void busyChanged();

protected:
    void componentComplete() override;

private:
    void SetCallbackTerm(std::string term);

    QPointer<QQuickItem> emailInput_, callbackMsg_, homeCallBack_;
    std::string callbackTerm_;
    bool busy_ = false;
    Core::Connection languageApplied_;
};

}  // namespace Launcher::Panel
