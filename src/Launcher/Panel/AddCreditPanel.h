#pragma once
// The panel family's credit top-up screen and its records.
#include <QString>
#include <QVariantList>

#include <optional>
#include <string>
#include <vector>

#include "Core/Task.h"
#include "Launcher/Panel/Panel.h"
#include "Launcher/Shared/AddCredit.h"

namespace Launcher::Panel {

using Shared::AddCreditOptionData;
using Shared::PaymentMethodButton;
using Shared::PaymentProvider;
using Shared::PaymentProviderMethod;

/// Offers the published top-up plans, with two decimals and the chosen one marked, and one
/// button per provider method and currency; the top-up itself is Shared::AddCredit.
class AddCreditPanel : public Panel {
    Q_OBJECT
    /// The plans: maps of "credit", "symbol", "price" (texts) and "selected".
    Q_PROPERTY(QVariantList plans READ Plans NOTIFY plansChanged)
    /// The method buttons: maps of "name" and "currency".
    Q_PROPERTY(QVariantList methods READ Methods NOTIFY methodsChanged)
    Q_PROPERTY(int selectedPlan READ SelectedPlan NOTIFY plansChanged)
    Q_PROPERTY(QString coin READ Coin NOTIFY coinChanged)
    Q_PROPERTY(bool charging READ Charging NOTIFY chargingChanged)
    Q_PROPERTY(bool preparing READ Preparing NOTIFY chargingChanged)
    Q_PROPERTY(bool loadingShown READ LoadingShown NOTIFY overlayChanged)
    Q_PROPERTY(QString loadingMessage READ LoadingMessage NOTIFY overlayChanged)
    Q_PROPERTY(bool messageShown READ MessageShown NOTIFY overlayChanged)
    Q_PROPERTY(QString message READ Message NOTIFY overlayChanged)
    Q_PROPERTY(double checkingInterval READ CheckingInterval WRITE SetCheckingInterval)
    Q_PROPERTY(double chargingTimeOut READ ChargingTimeOut WRITE SetChargingTimeOut)

public:
    static constexpr const char* kWaiting = Shared::AddCredit::kWaiting;
    static constexpr const char* kSucceeded = Shared::AddCredit::kSucceeded;
    static constexpr const char* kNotCompleted = "充值未完成，請確認已完成支付流程 (或洽詢客服)！";

    explicit AddCreditPanel(QQuickItem* parent = nullptr);
    ~AddCreditPanel() override;

    QVariantList Plans() const;
    QVariantList Methods() const;
    int SelectedPlan() const { return topUp_.Selected().value_or(-1); }
    QString Coin() const;
    bool Charging() const { return topUp_.Charging(); }
    bool Preparing() const { return topUp_.Preparing(); }
    bool LoadingShown() const { return topUp_.LoadingShown(); }
    QString LoadingMessage() const { return topUp_.LoadingMessage(); }
    bool MessageShown() const { return topUp_.MessageShown(); }
    QString Message() const { return topUp_.Message(); }
    double CheckingInterval() const { return topUp_.checkingInterval; }
    void SetCheckingInterval(double seconds) { topUp_.checkingInterval = seconds; }
    double ChargingTimeOut() const { return topUp_.chargingTimeOut; }
    void SetChargingTimeOut(double seconds) { topUp_.chargingTimeOut = seconds; }
    const std::vector<AddCreditOptionData>& CreditOptions() const { return topUp_.Plans(); }
    const std::vector<PaymentMethodButton>& PaymentButtons() const { return topUp_.Buttons(); }

    /// Rebuilds the plans and the method buttons from the server.
    Q_INVOKABLE void GetAddCreditOptions();
    /// Reads the balance again, then shows the screen with no plan chosen.
    Q_INVOKABLE void OpenPanel();
    Q_INVOKABLE void SelectOption(int plan);
    /// Starts a payment with that method button; nothing without a chosen plan.
    Q_INVOKABLE void SelectPaymentMethod(int button);
    Q_INVOKABLE void CancelCharging();
    Q_INVOKABLE void ConfirmMessage();

    Core::Task<void> RunGetAddCreditOptions() { return topUp_.RunGetAddCreditOptions(); }
    Core::Task<void> RunOpenPanel() { return topUp_.RunOpenPanel(); }
    Core::Task<void> Run_PaymentMethod(int button) { return topUp_.Run_PaymentMethod(button); }
    Core::Task<void> CheckCharging() { return topUp_.CheckCharging(); }
    void EndCharging() { topUp_.EndCharging(); }
    void EndChargingByError() { topUp_.EndChargingByError(); }

    /// Plan amounts as shown: two decimals, no leading zero below 1 (10 as "10.00", 0.5 as ".50").
    static QString PriceText(double value);

signals:
    void plansChanged();
    void methodsChanged();
    void coinChanged();
    void chargingChanged();
    void overlayChanged();

protected:
    void OnShown() override;

private:
    Shared::AddCredit topUp_;
};

}  // namespace Launcher::Panel
