#pragma once
// The panel family's sign-in screen.
#include <QQuickItem>

#include "Core/Signal.h"
#include "Core/Task.h"
#include "Launcher/Panel/Panel.h"
#include "Launcher/Shared/SignInScreen.h"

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
class LoginPanel : public Shared::SignInScreen<LoginPanel, Panel> {
    Q_OBJECT

public:
    QUILLO_SIGN_IN_SCREEN

    explicit LoginPanel(QQuickItem* parent = nullptr);
    ~LoginPanel() override;

    /// Empties the error line: what it said no longer holds (an account was just made).
    void ClearError() { SetErrorTerm(""); }

    Core::Task<void> Init();
    Core::Task<void> GetConfig() override;
    Core::Task<void> PostSignIn();

protected:
    void componentComplete() override;
    Core::Task<void> ShowSignedIn() override { return PostSignIn(); }
    void OnSignInStarted() override { SetErrorTerm(""); }

private:
    void SettleLanguage();

    Core::Connection refreshRefused_;
    Core::Connection languageApplied_;
};

}  // namespace Launcher::Panel
