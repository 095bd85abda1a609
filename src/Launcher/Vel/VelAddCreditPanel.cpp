#include "Launcher/Vel/VelAddCreditPanel.h"

#include <QVariantMap>

#include "Core/Log.h"
#include "Launcher/Vel/StoreText.h"
#include "Launcher/Vel/VelPanelManager.h"
#include "Launcher/Vel/VelStorePanel.h"

namespace Launcher::Vel {

using Shared::AddCredit;
using Shared::Q;

namespace {

Shared::AddCreditFamily Family() {
    Shared::AddCreditFamily family;
    family.methods = Shared::AddCreditFamily::Methods::WapFirstCurrency;
    family.platformKey = "vellum";
    family.notCompleted = VelAddCreditPanel::kNotCompleted;
    return family;
}

}  // namespace

VelAddCreditPanel::VelAddCreditPanel(QQuickItem* parent)
    : VelPanel(parent), topUp_(*this, Family(), [this](AddCredit::Change change) { Changed(change); }) {
    topUp_.onCharged = [this] { Charged(); };
}

VelAddCreditPanel::~VelAddCreditPanel() = default;

QVariantList VelAddCreditPanel::Plans() const {
    QVariantList list;
    for (const auto& plan : topUp_.Plans()) {
        list << QVariantMap{
            {"credit", PlainNumber(plan.amount)}, {"symbol", "USD"}, {"price", PlainNumber(plan.amount)}};
    }
    return list;
}

QVariantList VelAddCreditPanel::Methods() const {
    QVariantList list;
    for (const auto& button : topUp_.Buttons()) {
        list << QVariantMap{{"name", Q(button.name)}, {"currency", Q(button.currency)}};
    }
    return list;
}

QString VelAddCreditPanel::Coin() const { return PlainNumber(AddCredit::Balance()); }

void VelAddCreditPanel::SelectOption(int plan) {
    topUp_.SelectOption(plan);
    if (const auto chosen = topUp_.Selected()) {
        addedCoin_ = "+" + QString::number(topUp_.Plans()[*chosen].amount);
        emit plansChanged();
    }
}

void VelAddCreditPanel::OpenFrom(VelPanel* from) {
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

void VelAddCreditPanel::Changed(AddCredit::Change change) {
    switch (change) {
        case AddCredit::Change::Plans:
            emit plansChanged();
            break;
        case AddCredit::Change::Methods:
            emit methodsChanged();
            break;
        case AddCredit::Change::Charging:
            emit chargingChanged();
            break;
        case AddCredit::Change::Overlay:
            emit overlayChanged();
            break;
        case AddCredit::Change::Coin: {
            emit coinChanged();
            auto* manager = VelPanelManager::Singleton();
            if (VelHUD_Top* top = manager ? manager->TopHUD() : nullptr) {
                top->SetUserBalance(QString::number(static_cast<int>(AddCredit::Balance())));
            }
            break;
        }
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
    store->Spawn(store->RefreshPanel(), "the store page's refresh");
}

}  // namespace Launcher::Vel
