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
    Q_PROPERTY(QQuickItem* usernameInput MEMBER usernameInput_)
    Q_PROPERTY(QQuickItem* passwordInput MEMBER passwordInput_)
    Q_PROPERTY(QQuickItem* retypePasswordInput MEMBER retypePasswordInput_)
    Q_PROPERTY(QQuickItem* countryDropDown MEMBER countryDropDown_)
    Q_PROPERTY(QQuickItem* errorMsg MEMBER errorMsg_)
    Q_PROPERTY(QStringList countryOptions READ CountryOptions NOTIFY countriesChanged)
    Q_PROPERTY(bool busy READ Busy NOTIFY busyChanged)

public:
    using SignUpScreen::SignUpScreen;

    Q_INVOKABLE void SignUp();
    Core::Task<void> RunSignUp();
    Core::Task<void> SignInAfterRegistration(std::string username, std::string password);

signals:
    void countriesChanged();
    void busyChanged();

protected:
    void componentComplete() override;
};

}  // namespace Launcher::Vel
