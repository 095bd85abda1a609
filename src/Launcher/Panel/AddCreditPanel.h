#pragma once
// The panel family's credit top-up screen and its records.
#include <QString>
#include <QVariantList>

#include <optional>
#include <string>
#include <vector>

#include "Core/Task.h"
#include "Launcher/Panel/Panel.h"
#include "Launcher/Shared/AddCreditScreen.h"

namespace Launcher::Panel {

using Shared::AddCreditOptionData;
using Shared::PaymentMethodButton;
using Shared::PaymentProvider;
using Shared::PaymentProviderMethod;

/// Offers the published top-up plans, with two decimals and the chosen one marked, and one
/// button per provider method and currency; the top-up itself is Shared::AddCredit.
class AddCreditPanel : public Shared::AddCreditScreen<AddCreditPanel, Panel> {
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
    static constexpr const char* kNotCompleted =
        QT_TRANSLATE_NOOP("AddCredit", "充值未完成，請確認已完成支付流程 (或洽詢客服)！");

    explicit AddCreditPanel(QQuickItem* parent = nullptr);

    QVariantList Plans() const;
    const std::vector<AddCreditOptionData>& CreditOptions() const { return TopUp().Plans(); }
    const std::vector<PaymentMethodButton>& PaymentButtons() const { return TopUp().Buttons(); }

    /// Rebuilds the plans and the method buttons from the server.
    Q_INVOKABLE void GetAddCreditOptions() { TopUp().GetAddCreditOptions(); }
    /// Reads the balance again, then shows the screen with no plan chosen.
    Q_INVOKABLE void OpenPanel() { TopUp().OpenPanel(); }
    Q_INVOKABLE void SelectOption(int plan) { TopUp().SelectOption(plan); }
    /// Starts a payment with that method button; nothing without a chosen plan.
    Q_INVOKABLE void SelectPaymentMethod(int button) { TopUp().SelectPaymentMethod(button); }
    Q_INVOKABLE void CancelCharging() { TopUp().CancelCharging(); }
    Q_INVOKABLE void ConfirmMessage() { TopUp().ConfirmMessage(); }

    Core::Task<void> RunGetAddCreditOptions() { return TopUp().RunGetAddCreditOptions(); }
    Core::Task<void> RunOpenPanel() { return TopUp().RunOpenPanel(); }
    Core::Task<void> Run_PaymentMethod(int button) { return TopUp().Run_PaymentMethod(button); }
    Core::Task<void> CheckCharging() { return TopUp().CheckCharging(); }
    void EndCharging() { TopUp().EndCharging(); }
    void EndChargingByError() { TopUp().EndChargingByError(); }

    /// Plan amounts as shown: two decimals, no leading zero below 1 (10 as "10.00", 0.5 as ".50").
    static QString PriceText(double value);

protected:
    /// A new balance reaches the profile beneath as well.
    void OnChanged(Shared::AddCredit::Change change) override;

signals:
    void plansChanged();
    void methodsChanged();
    void coinChanged();
    void chargingChanged();
    void overlayChanged();
};

}  // namespace Launcher::Panel
