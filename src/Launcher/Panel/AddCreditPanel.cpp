#include "Launcher/Panel/AddCreditPanel.h"

#include <QVariantMap>

#include "Launcher/Panel/ProfilePanel.h"

namespace Launcher::Panel {

using Shared::Q;

namespace {

Shared::AddCreditFamily Family() {
    Shared::AddCreditFamily family;
    family.methods = Shared::AddCreditFamily::Methods::EveryCurrency;
    family.notCompleted = AddCreditPanel::kNotCompleted;
    return family;
}

}  // namespace

AddCreditPanel::AddCreditPanel(QQuickItem* parent)
    : Panel(parent), topUp_(*this, Family(), [this](Shared::AddCredit::Change change) {
          using Change = Shared::AddCredit::Change;
          switch (change) {
              case Change::Plans:
                  emit plansChanged();
                  break;
              case Change::Methods:
                  emit methodsChanged();
                  break;
              case Change::Coin:
                  emit coinChanged();
                  break;
              case Change::Charging:
                  emit chargingChanged();
                  break;
              case Change::Overlay:
                  emit overlayChanged();
                  break;
          }
      }) {}

AddCreditPanel::~AddCreditPanel() = default;

QString AddCreditPanel::PriceText(double value) {
    QString text = QString::number(value, 'f', 2);
    if (text.startsWith("0.")) text.remove(0, 1);
    if (text.startsWith("-0.")) text.remove(1, 1);
    return text;
}

QVariantList AddCreditPanel::Plans() const {
    QVariantList list;
    int index = 0;
    const auto selected = topUp_.Selected();
    for (const auto& plan : topUp_.Plans()) {
        list << QVariantMap{{"credit", PriceText(plan.amount)},
                            {"symbol", "USD"},
                            {"price", PriceText(plan.amount)},
                            {"selected", selected && *selected == index}};
        ++index;
    }
    return list;
}

QVariantList AddCreditPanel::Methods() const {
    QVariantList list;
    for (const auto& button : topUp_.Buttons()) {
        list << QVariantMap{{"name", Q(button.name)}, {"currency", Q(button.currency)}};
    }
    return list;
}

QString AddCreditPanel::Coin() const { return PlainNumber(Shared::AddCredit::Balance()); }

void AddCreditPanel::OnShown() { emit coinChanged(); }

void AddCreditPanel::GetAddCreditOptions() { topUp_.GetAddCreditOptions(); }

void AddCreditPanel::OpenPanel() { topUp_.OpenPanel(); }

void AddCreditPanel::SelectOption(int plan) { topUp_.SelectOption(plan); }

void AddCreditPanel::SelectPaymentMethod(int button) { topUp_.SelectPaymentMethod(button); }

void AddCreditPanel::CancelCharging() { topUp_.CancelCharging(); }

void AddCreditPanel::ConfirmMessage() { topUp_.ConfirmMessage(); }

}  // namespace Launcher::Panel
