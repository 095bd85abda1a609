#pragma once
// The panel family's sign-in screen.
#include <QPointer>
#include <QQuickItem>

#include <string>

#include "Core/Signal.h"
#include "Core/Task.h"
#include "Launcher/Panel/Panel.h"
#include "Launcher/Shared/LanguagePopups.h"

namespace Launcher::Panel {

/// Signs the user in. When it is made it learns the service addresses (and has the
/// add-credit panel load its plans), signs in with a stored token without the fields, and
/// settles the launcher's language. A sign-in checks the address and password, signs in
/// through the storefront client, reads the user's record into the profile panel, and
/// shows the home panel, or the trail saved before a game when the launcher was
/// re-entered from one.
///
/// When the store could not be reached at its start, a sign-in learns the service
/// addresses first.
///
/// Errors are shown on the error line as the text of their term ("errMsg/..." or the
/// server's message, or that the store cannot be reached); the fields keep their
/// contents. Nothing of the password is logged.
class LoginPanel : public Panel {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* usernameInput MEMBER usernameInput_)
    Q_PROPERTY(QQuickItem* passwordInput MEMBER passwordInput_)
    Q_PROPERTY(QQuickItem* signinButton MEMBER signinButton_)
    Q_PROPERTY(QQuickItem* errorMsg MEMBER errorMsg_)
    Q_PROPERTY(Launcher::Shared::LanguageReminder* languageReminder MEMBER languageReminder_)
    /// True while a sign-in, manual or with the stored token, is under way.
    Q_PROPERTY(bool busy READ Busy NOTIFY busyChanged)

public:
    explicit LoginPanel(QQuickItem* parent = nullptr);
    ~LoginPanel() override;

    bool Busy() const { return busy_ > 0; }
    /// The term shown on the error line ("" when none).
    const std::string& ErrorTerm() const { return errorTerm_; }
    /// Empties the error line: what it said no longer holds (an account was just made).
    void ClearError() { SetErrorTerm(""); }

    /// Signs in with the fields as they stand; a tap while a sign-in runs is ignored.
    Q_INVOKABLE void SignIn();
    Q_INVOKABLE void OpenPrivacy();
    Q_INVOKABLE void OpenTerms();

    /// Fails with std::runtime_error whose message is the term of the first failed check.
    static void Validate(const std::string& username, const std::string& password);

    Core::Task<void> Init();
    Core::Task<void> GetConfig();
    Core::Task<void> RunSignIn();
    Core::Task<void> PostSignIn();

signals:
    void busyChanged();

protected:
    void componentComplete() override;

private:
    Core::Task<void> AutoSignIn();
    void SetErrorTerm(std::string term);
    void SetBusy(bool busy);
    void SettleLanguage();

    QPointer<QQuickItem> usernameInput_, passwordInput_, signinButton_, errorMsg_;
    QPointer<Shared::LanguageReminder> languageReminder_;
    std::string errorTerm_;
    int busy_ = 0;
    bool configured_ = false;  // the service addresses have loaded
    Core::Connection refreshRefused_;
    Core::Connection languageApplied_;
};

}  // namespace Launcher::Panel
