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

public:
    QUILLO_ADD_CREDIT_SCREEN
    Q_PROPERTY(QString addedCoin READ AddedCoin NOTIFY plansChanged)
    /// Where the back button returns: the screen that opened this one.
    Q_PROPERTY(Launcher::Vel::VelPanel* backPanel MEMBER backPanel_ NOTIFY backPanelChanged)

    static constexpr const char* kNotCompleted =
        QT_TRANSLATE_NOOP("AddCredit", "充值未完成，請確認已完成支付流程 (或洽詢客服)!");

    explicit VelAddCreditPanel(QQuickItem* parent = nullptr);

    QVariantList Plans() const;
    QString AddedCoin() const { return addedCoin_; }

    /// Shows this screen through the manager, coming back to `from`, and opens it.
    Q_INVOKABLE void OpenFrom(Launcher::Vel::VelPanel* from);
    Q_INVOKABLE void GoBack();
    Q_INVOKABLE void SelectOption(int plan);

signals:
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
