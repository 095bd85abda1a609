#pragma once
// The Vel family's password-reset screen.
#include <QQuickItem>

#include "Launcher/Shared/ResetPasswordScreen.h"
#include "Launcher/Vel/VelPanel.h"

namespace Launcher::Vel {

/// Sends the password-reset mail for an address and stays shown: the result goes to the
/// callback line (an error's term) or the notice line (the mail was sent). The previous
/// attempt's result stays until the next one replaces it. At its start it settles the
/// launcher's language as the login screen does.
class VelResetPasswordPanel : public Shared::ResetPasswordScreen<VelResetPasswordPanel, VelPanel> {
    Q_OBJECT

public:
    QUILLO_RESET_PASSWORD_SCREEN

    using ResetPasswordScreen::ResetPasswordScreen;
    ~VelResetPasswordPanel() override;

    /// The first reset screen of the scene. Fails with std::logic_error "VelResetPasswordPanel
    /// not found in scene." when the scene has none.
    static VelResetPasswordPanel* Singleton();

protected:
    void componentComplete() override;
    void OnResetSent() override;
};

}  // namespace Launcher::Vel
