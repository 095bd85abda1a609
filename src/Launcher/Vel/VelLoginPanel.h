#pragma once
// The Vel family's sign-in screen.
#include <QQuickItem>

#include <string>

#include "Core/Signal.h"
#include "Core/Task.h"
#include "Launcher/Shared/LanguagePopups.h"
#include "Launcher/Shared/Session.h"
#include "Launcher/Shared/SignInScreen.h"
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
class VelLoginPanel : public Shared::SignInScreen<VelLoginPanel, VelPanel> {
    Q_OBJECT

public:
    QUILLO_SIGN_IN_SCREEN

    static constexpr const char* kLastUsername = "LastUsername";
    static constexpr const char* kLastPassword = Shared::kRememberedPassword;

    explicit VelLoginPanel(QQuickItem* parent = nullptr);
    ~VelLoginPanel() override;

    /// The login panel of the Vel launcher; none when it is not shown.
    static VelLoginPanel* Singleton();

    Q_INVOKABLE void ClearErrorMessage();
    /// Hides the error line.
    void HideError();

    Core::Task<void> Init();
    Core::Task<void> GetConfig() override;
    /// Reads the signed-in user's record into the profile panel and shows the home panel.
    static Core::Task<void> PostSignIn();
    void UpdateLanguageReminder() { UpdateLanguageReminder(languageReminder_); }
    /// The language step of a screen's start: a stored player language is applied; else the
    /// language becomes "en-US" and `reminder` (when the screen has one) offers the device's.
    static void UpdateLanguageReminder(Shared::LanguageReminder* reminder);

protected:
    void componentComplete() override;
    void OnShown() override;
    Core::Task<void> ShowSignedIn() override { return PostSignIn(); }
    void OnSignInAccepted(const std::string& account, const std::string& password) override;
    /// Also a refused automatic sign-in: the form stays usable.
    void OnSignInFailed(std::string term) override;

private:
    void ShowError(std::string term);

    Core::Connection refreshRefused_;
};

}  // namespace Launcher::Vel
