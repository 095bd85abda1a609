#pragma once
// The panel family's password-reset screen.
#include <QQuickItem>

#include "Core/Signal.h"
#include "Launcher/Panel/Panel.h"
#include "Launcher/Shared/ResetPasswordScreen.h"

namespace Launcher::Panel {

/// Asks the storefront to mail a password-reset link to the address typed, and on success
/// says so and goes back to the login panel. The result or error is shown on the callback
/// line by term ("EMAIL_NOT_FOUND" as "errMsg/emailNotExist"); the address stays.
class ResetPasswordPanel : public Shared::ResetPasswordScreen<ResetPasswordPanel, Panel> {
    Q_OBJECT

public:
    QUILLO_RESET_PASSWORD_SCREEN

    static constexpr const char* kSentText = "ResetPasswordEmail has been sent.";

    explicit ResetPasswordPanel(QQuickItem* parent = nullptr);

protected:
    void componentComplete() override;
    void OnResetStarted() override { SetCallbackTerm(""); }
    /// The login screen shows the success text too.
    void OnResetSent() override;

private:
    Core::Connection languageApplied_;
};

}  // namespace Launcher::Panel
