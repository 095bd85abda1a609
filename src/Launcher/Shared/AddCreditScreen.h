#pragma once
// What the add-credit screens of both families read from their top-up and forward to it.
#include <QQuickItem>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include "Launcher/Shared/AddCredit.h"
#include "Launcher/Shared/Numbers.h"
#include "Launcher/Shared/Screen.h"

namespace Launcher::Shared {

/// An add-credit screen on the family's screen base `Base`, showing the top-up that it
/// owns (AddCredit). `Derived`, the screen, declares what its QML reads, calls and is
/// told (the properties, the invokable steps and the signals `plansChanged`,
/// `methodsChanged`, `coinChanged`, `chargingChanged` and `overlayChanged`), since the
/// meta-object compiler reads no template; it lays out the plans its own way.
template <class Derived, class Base>
class AddCreditScreen : public Base {
public:
    static constexpr const char* kWaiting = AddCredit::kWaiting;
    static constexpr const char* kSucceeded = AddCredit::kSucceeded;

    AddCreditScreen(QQuickItem* parent, AddCreditFamily family)
        : Base(parent), topUp_(*this, std::move(family), [this](AddCredit::Change change) { Changed(change); }) {}

    /// The method buttons: maps of "name" and "currency".
    QVariantList Methods() const {
        QVariantList list;
        for (const auto& button : topUp_.Buttons()) {
            list << QVariantMap{{"name", Q(button.name)}, {"currency", Q(button.currency)}};
        }
        return list;
    }
    int SelectedPlan() const { return topUp_.Selected().value_or(-1); }
    QString Coin() const { return PlainNumber(AddCredit::Balance()); }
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
    AddCredit& TopUp() { return topUp_; }
    const AddCredit& TopUp() const { return topUp_; }

protected:
    void OnShown() override { emit Self().coinChanged(); }
    /// After a change of the top-up has been signalled.
    virtual void OnChanged(AddCredit::Change change) { (void)change; }

private:
    Derived& Self() { return static_cast<Derived&>(*this); }

    void Changed(AddCredit::Change change) {
        switch (change) {
            case AddCredit::Change::Plans:
                emit Self().plansChanged();
                break;
            case AddCredit::Change::Methods:
                emit Self().methodsChanged();
                break;
            case AddCredit::Change::Coin:
                emit Self().coinChanged();
                break;
            case AddCredit::Change::Charging:
                emit Self().chargingChanged();
                break;
            case AddCredit::Change::Overlay:
                emit Self().overlayChanged();
                break;
        }
        OnChanged(change);
    }

    AddCredit topUp_;
};

}  // namespace Launcher::Shared
