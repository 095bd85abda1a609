#pragma once
// The panel family's registration screen.
#include <QQuickItem>
#include <QStringList>

#include "Core/Signal.h"
#include "Core/Task.h"
#include "Launcher/Panel/Panel.h"
#include "Launcher/Shared/SignUpScreen.h"

namespace Launcher::Panel {

using Shared::CountryData;

/// Registers a new account: loads the countries once when it is made, checks the address
/// and the password typed twice, signs up, sets the chosen country, and goes back to the
/// login panel. Errors are shown on the error line by term; the fields keep their contents.
///
/// A country list that fails to load, or an element of it that lacks a key, keeps the
/// countries listed before.
class SignUpPanel : public Shared::SignUpScreen<SignUpPanel, Panel> {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* usernameInput MEMBER usernameInput_)
    Q_PROPERTY(QQuickItem* passwordInput MEMBER passwordInput_)
    Q_PROPERTY(QQuickItem* retypePasswordInput MEMBER retypePasswordInput_)
    /// A drop-down whose "currentText" is the chosen country's own name.
    Q_PROPERTY(QQuickItem* countryDropDown MEMBER countryDropDown_)
    Q_PROPERTY(QQuickItem* errorMsg MEMBER errorMsg_)
    Q_PROPERTY(QStringList countryOptions READ CountryOptions NOTIFY countriesChanged)
    Q_PROPERTY(bool busy READ Busy NOTIFY busyChanged)

public:
    explicit SignUpPanel(QQuickItem* parent = nullptr);

    /// Signs up with the fields as they stand; a tap while a sign-up runs is ignored.
    Q_INVOKABLE void SignUp();
    Core::Task<void> GetCountryList();
    Core::Task<void> RunSignUp();

signals:
    void countriesChanged();
    void busyChanged();

protected:
    void componentComplete() override;

private:
    Core::Connection languageApplied_;
};

}  // namespace Launcher::Panel
