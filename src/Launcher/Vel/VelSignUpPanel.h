#pragma once
// The Vel family's registration screen.
#include <QPointer>
#include <QQuickItem>
#include <QStringList>

#include <string>
#include <vector>

#include "Core/Json.h"
#include "Core/Task.h"
#include "Launcher/Shared/LanguagePopups.h"
#include "Launcher/Shared/Account.h"
#include "Launcher/Vel/VelPanel.h"

namespace Launcher::Vel {

using Shared::CountryData;

/// Registers a new account: loads the countries when it is made, checks the address and
/// the password typed twice, signs up, sets the chosen country, then signs the new
/// account in and shows the home panel. Errors before the account exists are shown
/// below the retyped password by term; a refused sign-in afterwards is only logged (the
/// account exists; the login panel signs in). Nothing of the password is logged.
class VelSignUpPanel : public VelPanel {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* usernameInput MEMBER usernameInput_)
    Q_PROPERTY(QQuickItem* passwordInput MEMBER passwordInput_)
    Q_PROPERTY(QQuickItem* retypePasswordInput MEMBER retypePasswordInput_)
    Q_PROPERTY(QQuickItem* countryDropDown MEMBER countryDropDown_)
    Q_PROPERTY(QQuickItem* errorMsg MEMBER errorMsg_)
    Q_PROPERTY(QStringList countryOptions READ CountryOptions NOTIFY countriesChanged)
    Q_PROPERTY(bool busy READ Busy NOTIFY busyChanged)

public:
    using VelPanel::VelPanel;

    QStringList CountryOptions() const { return countries_.Options(); }
    const std::vector<CountryData>& CountryDatas() const { return countries_.Countries(); }
    bool Busy() const { return busy_; }
    const std::string& ErrorTerm() const { return errorTerm_; }

    /// Fills the list (Shared::CountryList::Read).
    void ReadCountries(const Core::Json& list);
    std::string GetAlpha2Code(const std::string& targetCountry) const { return countries_.Alpha2Code(targetCountry); }
    static void Validate(const std::string& username, const std::string& password, const std::string& retypePassword) {
        Shared::ValidateSignUp(username, password, retypePassword);
    }

    Q_INVOKABLE void SignUp();
    Core::Task<void> RunSignUp();
    Core::Task<void> SignInAfterRegistration(std::string username, std::string password);

signals:
    void countriesChanged();
    void busyChanged();

protected:
    void componentComplete() override;

private:
    void SetErrorTerm(std::string term);

    QPointer<QQuickItem> usernameInput_, passwordInput_, retypePasswordInput_, countryDropDown_, errorMsg_;
    Shared::CountryList countries_;
    std::string errorTerm_;
    bool busy_ = false;
};

}  // namespace Launcher::Vel
