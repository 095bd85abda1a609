#pragma once
// The panel family's registration screen.
#include <QPointer>
#include <QQuickItem>
#include <QStringList>

#include <string>
#include <vector>

#include "Core/Json.h"
#include "Core/Signal.h"
#include "Core/Task.h"
#include "Launcher/Panel/Panel.h"
#include "Launcher/Shared/Account.h"

namespace Launcher::Panel {

using Shared::CountryData;

/// Registers a new account: loads the countries once when it is made, checks the address
/// and the password typed twice, signs up, sets the chosen country, and goes back to the
/// login panel. Errors are shown on the error line by term; the fields keep their contents.
///
/// A country list that fails to load, or an element of it that lacks a key, keeps the
/// countries listed before.
class SignUpPanel : public Panel {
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

    QStringList CountryOptions() const { return countries_.Options(); }
    const std::vector<CountryData>& CountryDatas() const { return countries_.Countries(); }
    bool Busy() const { return busy_; }
    const std::string& ErrorTerm() const { return errorTerm_; }

    /// Fills the list from a country list (a JSON array); fails at the first element that
    /// lacks a key, keeping the entries before it and the options as they were.
    void ReadCountries(const Core::Json& list);
    /// The two-letter code of the last country of that own name; "" when none has it.
    std::string GetAlpha2Code(const std::string& targetCountry) const;
    /// Fails with std::runtime_error whose message is the term of the first failed check.
    static void Validate(const std::string& username, const std::string& password, const std::string& retypePassword);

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
    void SetErrorTerm(std::string term);

    QPointer<QQuickItem> usernameInput_, passwordInput_, retypePasswordInput_, countryDropDown_, errorMsg_;
    Shared::CountryList countries_;
    std::string errorTerm_;
    bool busy_ = false;
    Core::Connection languageApplied_;
};

}  // namespace Launcher::Panel
