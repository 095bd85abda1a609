#pragma once
// The Vel family's sign-in screen.
#include <QPointer>
#include <QQuickItem>

#include <string>

#include "Core/Signal.h"
#include "Core/Task.h"
#include "Launcher/Shared/Account.h"
#include "Launcher/Shared/LanguagePopups.h"
#include "Launcher/Shared/Session.h"
#include "Launcher/Vel/VelPanel.h"

namespace Launcher::Vel {

/// Signs the user in. At start it pre-fills the fields with the last successful sign-in
/// (the account from the plain preferences, the password from the keyring), learns the
/// service addresses, signs in by itself when a session token is stored, and settles the
/// launcher's language. A sign-in checks the fields, signs in through the storefront
/// client, remembers the account and password, reads the user's record into the profile
/// panel and shows the home panel. When the store could not be reached at the start, a
/// sign-in learns the service addresses first.
///
/// Errors are shown on the error line as the text of their term; the fields keep their
/// contents. A refused automatic sign-in, or a session that can no longer be renewed,
/// leaves the form usable. Nothing of the password is logged or kept in a file.
class VelLoginPanel : public VelPanel {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* usernameInput MEMBER usernameInput_)
    Q_PROPERTY(QQuickItem* passwordInput MEMBER passwordInput_)
    Q_PROPERTY(QQuickItem* signinButton MEMBER signinButton_)
    Q_PROPERTY(QQuickItem* errorMsg MEMBER errorMsg_)
    Q_PROPERTY(Launcher::Shared::LanguageReminder* languageReminder MEMBER languageReminder_)
    Q_PROPERTY(bool busy READ Busy NOTIFY busyChanged)

public:
    static constexpr const char* kLastUsername = "LastUsername";
    static constexpr const char* kLastPassword = Shared::kRememberedPassword;

    explicit VelLoginPanel(QQuickItem* parent = nullptr);
    ~VelLoginPanel() override;

    /// The login panel of the Vel launcher; none when it is not shown.
    static VelLoginPanel* Singleton();

    bool Busy() const { return busy_ > 0; }
    const std::string& ErrorTerm() const { return errorTerm_; }

    /// Signs in with the fields as they stand; a tap while a sign-in runs is ignored.
    Q_INVOKABLE void SignIn();
    Q_INVOKABLE void OpenPrivacy();
    Q_INVOKABLE void OpenTerms();
    Q_INVOKABLE void ClearErrorMessage();
    /// Hides the error line.
    void HideError();

    /// Fails with std::runtime_error whose message is the term of the first failed check.
    static void Validate(const std::string& username, const std::string& password) {
        Shared::ValidateSignIn(username, password);
    }

    Core::Task<void> Init();
    Core::Task<void> GetConfig();
    Core::Task<void> RunSignIn();
    /// The automatic sign-in without remembered fields: the stored token alone.
    Core::Task<void> RunTokenSignIn();
    /// Reads the signed-in user's record into the profile panel and shows the home panel.
    static Core::Task<void> PostSignIn();
    void UpdateLanguageReminder() { UpdateLanguageReminder(languageReminder_); }
    /// The language step of a screen's start: a stored player language is applied; else the
    /// language becomes "en-US" and `reminder` (when the screen has one) offers the device's.
    static void UpdateLanguageReminder(Shared::LanguageReminder* reminder);

signals:
    void busyChanged();

protected:
    void componentComplete() override;
    void OnShown() override;

private:
    void ShowError(std::string term);
    void SetBusy(bool busy);

    QPointer<QQuickItem> usernameInput_, passwordInput_, signinButton_, errorMsg_;
    QPointer<Shared::LanguageReminder> languageReminder_;
    std::string errorTerm_;
    int busy_ = 0;
    bool configured_ = false;  // the service addresses have loaded
    Core::Connection refreshRefused_;
};

}  // namespace Launcher::Vel
