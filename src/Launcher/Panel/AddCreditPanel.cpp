/*
 * Gives the shared top-up screen this panel's settings, price format and plan list. Family
 * configures the base class, Plans turns the current plans into property maps, and OnChanged
 * passes a balance change on to the profile panel.
 */
#include "Launcher/Panel/AddCreditPanel.h"

#include <QVariantMap>

#include "Launcher/Panel/PanelManager.h"
#include "Launcher/Panel/ProfilePanel.h"

namespace Launcher::Panel {

namespace {

Shared::AddCreditFamily Family() {
    Shared::AddCreditFamily family;
    family.methods = Shared::AddCreditFamily::Methods::EveryCurrency;
    family.notCompleted = AddCreditPanel::kNotCompleted;
    return family;
}

}  // namespace

AddCreditPanel::AddCreditPanel(QQuickItem* parent) : AddCreditScreen(parent, Family()) {}

QString AddCreditPanel::PriceText(double value) {
    QString text = QString::number(value, 'f', 2);
    if (text.startsWith("0.")) text.remove(0, 1);
    // The sign stays in front: -0.5 goes from "-0.50" to "-.50".
    if (text.startsWith("-0.")) text.remove(1, 1);
    return text;
}

QVariantList AddCreditPanel::Plans() const {
    QVariantList list;
    int index = 0;
    const auto selected = TopUp().Selected();
    for (const auto& plan : TopUp().Plans()) {
        // The selection is an optional position in this list; while it is unset, no plan is
        // marked.
        list << QVariantMap{{"credit", PriceText(plan.amount)},
                            {"symbol", "USD"},
                            {"price", PriceText(plan.amount)},
                            {"selected", selected && *selected == index}};
        ++index;
    }
    return list;
}

void AddCreditPanel::OnChanged(Shared::AddCredit::Change change) {
    if (change != Shared::AddCredit::Change::Coin || !Manager()) return;
    // The cast gives null when there is no profile panel of this type, and the refresh is skipped.
    if (auto* profile = qobject_cast<ProfilePanel*>(Manager()->ProfilePanel())) profile->RefreshWallet();
}

}  // namespace Launcher::Panel
