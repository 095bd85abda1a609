#pragma once
// The Vel family's registration screen.
#include <QQuickItem>
#include <QStringList>

#include <string>

#include "Core/Task.h"
#include "Launcher/Shared/SignUpScreen.h"
#include "Launcher/Vel/VelPanel.h"

namespace Launcher::Vel {

using Shared::CountryData;

/// Registers a new account: loads the countries when it is made, checks the address and
/// the password typed twice, signs up, sets the chosen country, then signs the new
/// account in and shows the home panel. Errors before the account exists are shown
/// below the retyped password by term; a refused sign-in afterwards is only logged (the
/// account exists; the login panel signs in). Nothing of the password is logged.
class VelSignUpPanel : public Shared::SignUpScreen<VelSignUpPanel, VelPanel> {
    Q_OBJECT

public:
    QUILLO_SIGN_UP_SCREEN

    using SignUpScreen::SignUpScreen;

    Core::Task<void> SignInAfterRegistration(std::string username, std::string password);

protected:
    void componentComplete() override;
    Core::Task<void> OnRegistered(Shared::Registration registration) override;
};

}  // namespace Launcher::Vel
