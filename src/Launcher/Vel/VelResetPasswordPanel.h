#pragma once
// The Vel family's password-reset screen.
#include <QPointer>
#include <QQuickItem>

#include <string>

#include "Core/Json.h"
#include "Core/Task.h"
#include "Launcher/Vel/VelPanel.h"

namespace Launcher::Vel {

/// Sends the password-reset mail for an address and stays shown: the result goes to the
/// callback line (an error's term) or the notice line (the mail was sent). The previous
/// attempt's result stays until the next one replaces it. At its start it settles the
/// launcher's language as the login screen does.
class VelResetPasswordPanel : public VelPanel {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* emailInput MEMBER emailInput_)
    Q_PROPERTY(QQuickItem* callbackMsg MEMBER callbackMsg_)
    Q_PROPERTY(QQuickItem* homeCallBack MEMBER homeCallBack_)
    Q_PROPERTY(bool busy READ Busy NOTIFY busyChanged)

public:
    using VelPanel::VelPanel;
    ~VelResetPasswordPanel() override;

    /// The first reset screen of the scene. Fails with std::logic_error "VelResetPasswordPanel
    /// not found in scene." when the scene has none.
    static VelResetPasswordPanel* Singleton();

    bool Busy() const { return busy_; }
    const std::string& ErrorTerm() const { return errorTerm_; }

    /// Fails with std::runtime_error whose message is the term of the failed check.
    static void ValidateEmail(const std::string& email);
    Q_INVOKABLE void SendResetPassword();
    Core::Task<void> RunSendResetPassword();
    void ProcessResponse(const Core::Json& reply);
    void HandleError(const std::string& message);

signals:
    void busyChanged();

protected:
    void componentComplete() override;

private:
    void SetErrorTerm(std::string term);

    QPointer<QQuickItem> emailInput_, callbackMsg_, homeCallBack_;
    std::string errorTerm_;
    bool busy_ = false;
};

}  // namespace Launcher::Vel
