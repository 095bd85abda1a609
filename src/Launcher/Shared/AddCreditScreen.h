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

/// What QML reads, sets, calls and is told on an add-credit screen, for the public part
/// of the screen's class body: the meta-object compiler reads no template, so each
/// screen names them through this. The screen gives `Plans()` and `SelectOption(int)`.
#define QUILLO_ADD_CREDIT_SCREEN                                                                  \
    /* The plans: maps of "credit", "symbol" and "price" (texts), as the screen lays them out. */ \
    Q_PROPERTY(QVariantList plans READ Plans NOTIFY plansChanged)                                 \
    /* The method buttons: maps of "name" and "currency". */                                      \
    Q_PROPERTY(QVariantList methods READ Methods NOTIFY methodsChanged)                           \
    Q_PROPERTY(int selectedPlan READ SelectedPlan NOTIFY plansChanged)                            \
    Q_PROPERTY(QString coin READ Coin NOTIFY coinChanged)                                         \
    Q_PROPERTY(bool charging READ Charging NOTIFY chargingChanged)                                \
    Q_PROPERTY(bool preparing READ Preparing NOTIFY chargingChanged)                              \
    Q_PROPERTY(bool loadingShown READ LoadingShown NOTIFY overlayChanged)                         \
    Q_PROPERTY(QString loadingMessage READ LoadingMessage NOTIFY overlayChanged)                  \
    Q_PROPERTY(bool messageShown READ MessageShown NOTIFY overlayChanged)                         \
    Q_PROPERTY(QString message READ Message NOTIFY overlayChanged)                                \
    Q_PROPERTY(double checkingInterval READ CheckingInterval WRITE SetCheckingInterval)           \
    Q_PROPERTY(double chargingTimeOut READ ChargingTimeOut WRITE SetChargingTimeOut)              \
    /* Rebuilds the plans and the method buttons from the server. */                              \
    Q_INVOKABLE void GetAddCreditOptions() { TopUp().GetAddCreditOptions(); }                     \
    /* Reads the balance again, then shows the screen with no plan chosen. */                     \
    Q_INVOKABLE void OpenPanel() { TopUp().OpenPanel(); }                                         \
    /* Starts a payment with that method button; nothing without a chosen plan. */                \
    Q_INVOKABLE void SelectPaymentMethod(int button) { TopUp().SelectPaymentMethod(button); }     \
    Q_INVOKABLE void CancelCharging() { TopUp().CancelCharging(); }                               \
    Q_INVOKABLE void ConfirmMessage() { TopUp().ConfirmMessage(); }                               \
    Q_SIGNAL void plansChanged();                                                                 \
    Q_SIGNAL void methodsChanged();                                                               \
    Q_SIGNAL void coinChanged();                                                                  \
    Q_SIGNAL void chargingChanged();                                                              \
    Q_SIGNAL void overlayChanged();

/// An add-credit screen on the family's screen base `Base`, showing the top-up that it
/// owns (AddCredit). `Derived`, the screen, names its QML face with
/// QUILLO_ADD_CREDIT_SCREEN; it lays out the plans its own way.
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
