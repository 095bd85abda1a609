/*
 * Adapts the shared top-up screen to the Vel panels: it supplies the family's settings, lists the
 * plans for the scene and passes results on. A balance change goes to the top bar, while a
 * completed charge refreshes the store page. The panel that opened this screen is remembered for
 * the way back.
 */
#include "Launcher/Vel/VelAddCreditPanel.h"

#include <QVariantMap>

#include "Core/Log.h"
#include "Launcher/Vel/StoreText.h"
#include "Launcher/Vel/VelPanelManager.h"
#include "Launcher/Vel/VelStorePanel.h"

namespace Launcher::Vel {

using Shared::AddCredit;

namespace {

Shared::AddCreditFamily Family() {
    Shared::AddCreditFamily family;
    family.methods = Shared::AddCreditFamily::Methods::WapFirstCurrency;
    family.platformKey = "vellum";
    family.notCompleted = VelAddCreditPanel::kNotCompleted;
    return family;
}

}  // namespace

VelAddCreditPanel::VelAddCreditPanel(QQuickItem* parent) : AddCreditScreen(parent, Family()) {
    TopUp().onCharged = [this] { Charged(); };
}

QVariantList VelAddCreditPanel::Plans() const {
    QVariantList list;
    for (const auto& plan : TopUp().Plans()) {
        // Credit and price come from the same amount, so a plan of 20 shows 20 credit for 20 USD.
        list << QVariantMap{
            {"credit", PlainNumber(plan.amount)}, {"symbol", "USD"}, {"price", PlainNumber(plan.amount)}};
    }
    return list;
}

void VelAddCreditPanel::SelectOption(int plan) {
    TopUp().SelectOption(plan);
    // Read back instead of using the argument, so the text follows the plan actually selected; a
    // plan of 20 gives "+20".
    if (const auto chosen = TopUp().Selected()) {
        addedCoin_ = "+" + QString::number(TopUp().Plans()[*chosen].amount);
        emit plansChanged();
    }
}

void VelAddCreditPanel::OpenFrom(VelPanel* from) {
    // Opening from nowhere or from this screen itself keeps the earlier panel; otherwise GoBack()
    // would lead back here.
    if (from && from != this && backPanel_ != from) {
        backPanel_ = from;
        emit backPanelChanged();
    }
    Open(this);
    OpenPanel();
}

void VelAddCreditPanel::GoBack() {
    if (backPanel_) Open(backPanel_);
}

void VelAddCreditPanel::OnChanged(AddCredit::Change change) {
    // Other kinds of change do not concern the top bar.
    if (change != AddCredit::Change::Coin) return;
    auto* manager = VelPanelManager::Singleton();
    if (VelHUD_Top* top = manager ? manager->TopHUD() : nullptr) {
        // The cast drops any fraction, so the bar shows whole credit.
        top->SetUserBalance(QString::number(static_cast<int>(AddCredit::Balance())));
    }
}

void VelAddCreditPanel::Charged() {
    // The store page's pay dialog checks the amount against the new balance. The page
    // is refreshed also while it is hidden behind this screen, where the user left it.
    auto* store = VelStorePanel::Instance();
    if (!store) {
        Core::Log::Error("PayBillPanel not found in the scene.");
        return;
    }
    // Spawned on the store page, since the work is that page's own and not this screen's.
    store->Spawn(store->RefreshPanel(), "the store page's refresh");
}

}  // namespace Launcher::Vel
