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

public:
    QUILLO_ADD_CREDIT_SCREEN

    static constexpr const char* kNotCompleted =
        QT_TRANSLATE_NOOP("AddCredit", "充值未完成，請確認已完成支付流程 (或洽詢客服)！");

    explicit AddCreditPanel(QQuickItem* parent = nullptr);

    /// The plans, also with "selected".
    QVariantList Plans() const;
    const std::vector<AddCreditOptionData>& CreditOptions() const { return TopUp().Plans(); }
    const std::vector<PaymentMethodButton>& PaymentButtons() const { return TopUp().Buttons(); }

    Q_INVOKABLE void SelectOption(int plan) { TopUp().SelectOption(plan); }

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
};

}  // namespace Launcher::Panel
