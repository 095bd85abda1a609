#pragma once
// The Vel family's credit top-up screen.
#include <QPointer>
#include <QString>
#include <QVariantList>

#include "Core/Task.h"
#include "Launcher/Shared/AddCreditScreen.h"
#include "Launcher/Vel/VelPanel.h"

namespace Launcher::Vel {

/// Adds credit to the user's balance through the pay service (Shared::AddCredit): the
/// published plans as plain numbers, one button per "wap" provider method in its first
/// currency, and "+" and the chosen plan's credit on `addedCoin`. A finished top-up also
/// shows the new balance on the top bar and refreshes the store page.
class VelAddCreditPanel : public Shared::AddCreditScreen<VelAddCreditPanel, VelPanel> {
    Q_OBJECT
    /// The plans: maps of "credit", "symbol" and "price" (texts).
    Q_PROPERTY(QVariantList plans READ Plans NOTIFY plansChanged)
    /// The method buttons: maps of "name" and "currency".
    Q_PROPERTY(QVariantList methods READ Methods NOTIFY methodsChanged)
    Q_PROPERTY(int selectedPlan READ SelectedPlan NOTIFY plansChanged)
    Q_PROPERTY(QString addedCoin READ AddedCoin NOTIFY plansChanged)
    Q_PROPERTY(QString coin READ Coin NOTIFY coinChanged)
    Q_PROPERTY(bool charging READ Charging NOTIFY chargingChanged)
    Q_PROPERTY(bool preparing READ Preparing NOTIFY chargingChanged)
    Q_PROPERTY(bool loadingShown READ LoadingShown NOTIFY overlayChanged)
    Q_PROPERTY(QString loadingMessage READ LoadingMessage NOTIFY overlayChanged)
    Q_PROPERTY(bool messageShown READ MessageShown NOTIFY overlayChanged)
    Q_PROPERTY(QString message READ Message NOTIFY overlayChanged)
    Q_PROPERTY(double checkingInterval READ CheckingInterval WRITE SetCheckingInterval)
    Q_PROPERTY(double chargingTimeOut READ ChargingTimeOut WRITE SetChargingTimeOut)
    /// Where the back button returns: the screen that opened this one.
    Q_PROPERTY(Launcher::Vel::VelPanel* backPanel MEMBER backPanel_ NOTIFY backPanelChanged)

public:
    static constexpr const char* kNotCompleted =
        QT_TRANSLATE_NOOP("AddCredit", "充值未完成，請確認已完成支付流程 (或洽詢客服)!");

    explicit VelAddCreditPanel(QQuickItem* parent = nullptr);

    QVariantList Plans() const;
    QString AddedCoin() const { return addedCoin_; }

    /// Rebuilds the plans and the pay methods from the server.
    Q_INVOKABLE void GetAddCreditOptions() { TopUp().GetAddCreditOptions(); }
    /// Reads the balance again, then shows the screen with no plan chosen.
    Q_INVOKABLE void OpenPanel() { TopUp().OpenPanel(); }
    /// Shows this screen through the manager, coming back to `from`, and opens it.
    Q_INVOKABLE void OpenFrom(Launcher::Vel::VelPanel* from);
    Q_INVOKABLE void GoBack();
    Q_INVOKABLE void SelectOption(int plan);
    /// Starts a payment with that method button; nothing without a chosen plan.
    Q_INVOKABLE void SelectPaymentMethod(int button) { TopUp().SelectPaymentMethod(button); }
    Q_INVOKABLE void CancelCharging() { TopUp().CancelCharging(); }
    Q_INVOKABLE void ConfirmMessage() { TopUp().ConfirmMessage(); }

signals:
    void plansChanged();
    void methodsChanged();
    void coinChanged();
    void chargingChanged();
    void overlayChanged();
    void backPanelChanged();

protected:
    /// A new balance is shown on the top bar too.
    void OnChanged(Shared::AddCredit::Change change) override;

private:
    void Charged();

    QString addedCoin_;
    QPointer<VelPanel> backPanel_;
};

}  // namespace Launcher::Vel
