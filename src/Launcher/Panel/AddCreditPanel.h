#pragma once
// The panel family's credit top-up screen and its records.
#include <QString>
#include <QVariantList>

#include <optional>
#include <string>
#include <vector>

#include "Core/Json.h"
#include "Core/Signal.h"
#include "Core/Task.h"
#include "Launcher/Panel/Panel.h"

namespace Launcher::Panel {

/// A top-up plan of the recharge classify value.
struct AddCreditOptionData {
    std::string _cid;
    std::string memo;
    std::string name;
    std::string cover;
    int amount = 0;
    bool enable = false;

    /// Missing keys keep their defaults; fails with std::runtime_error for a plan that is
    /// not an object.
    static AddCreditOptionData FromJson(const Core::Json& plan);
};

/// A payment method of a provider: its currencies are `support_currency` split at every
/// ",", blanks and empty pieces kept.
struct PaymentProviderMethod {
    int64_t id = 0;
    std::string provider_key;
    std::string method;
    std::string support_currency;
    std::vector<std::string> support_currencies;

    /// Fails with std::runtime_error for a method without "support_currency".
    static PaymentProviderMethod FromJson(const Core::Json& method);
};

/// A payment provider as the screen uses it; its keys and secrets are never read.
struct PaymentProvider {
    int64_t id = 0;
    std::string provider_key;
    std::string name;
    std::vector<PaymentProviderMethod> payment_provider_method;

    static PaymentProvider FromJson(const Core::Json& provider);
};

/// One button of a payment method in one currency.
struct PaymentMethodButton {
    std::string name;
    std::string currency;
    std::string provider_key;
    int64_t provider_id = 0;
    std::string method;
};

/// Offers the published top-up plans and one button per provider method and currency.
/// Choosing a plan and then a method prepares the recharge on the server and opens the
/// pay page in the embedded web view; the balance is then checked every `checkingInterval`
/// seconds of the program's clock, while the screen is shown, until it rises (success)
/// or `chargingTimeOut` seconds have passed (not completed).
///
/// A failed load, pre-recharge or check is logged and changes nothing. A second tap on a
/// method while a pre-recharge is in flight is ignored; a check never overlaps another.
class AddCreditPanel : public Panel {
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
    Q_PROPERTY(double checkingInterval MEMBER checkingInterval_)
    Q_PROPERTY(double chargingTimeOut MEMBER chargingTimeOut_)

public:
    static constexpr const char* kWaiting = "等待充值結果...";
    static constexpr const char* kSucceeded = "充值成功！";
    static constexpr const char* kNotCompleted = "充值未完成，請確認已完成支付流程 (或洽詢客服)！";

    explicit AddCreditPanel(QQuickItem* parent = nullptr);
    ~AddCreditPanel() override;

    QVariantList Plans() const;
    QVariantList Methods() const;
    int SelectedPlan() const { return selected_ ? *selected_ : -1; }
    QString Coin() const;
    bool Charging() const { return isCharging_; }
    bool Preparing() const { return preparing_; }
    bool LoadingShown() const { return loadingShown_; }
    QString LoadingMessage() const { return loadingMessage_; }
    bool MessageShown() const { return messageShown_; }
    QString Message() const { return message_; }
    const std::vector<AddCreditOptionData>& CreditOptions() const { return plans_; }
    const std::vector<PaymentMethodButton>& PaymentButtons() const { return buttons_; }

    /// Rebuilds the plans and the method buttons from the server.
    Q_INVOKABLE void GetAddCreditOptions();
    /// Reads the balance again, then shows the screen with no plan chosen.
    Q_INVOKABLE void OpenPanel();
    Q_INVOKABLE void SelectOption(int plan);
    /// Starts a payment with that method button; nothing without a chosen plan.
    Q_INVOKABLE void SelectPaymentMethod(int button);
    Q_INVOKABLE void CancelCharging();
    Q_INVOKABLE void ConfirmMessage();

    Core::Task<void> RunGetAddCreditOptions();
    Core::Task<void> RunOpenPanel();
    Core::Task<void> Run_PaymentMethod(int button);
    Core::Task<void> CheckCharging();
    void EndCharging();
    void EndChargingByError();

    /// Plan amounts as shown: two decimals, no leading zero below 1 (10 as "10.00", 0.5 as ".50").
    static QString PriceText(double value);

signals:
    void plansChanged();
    void methodsChanged();
    void coinChanged();
    void chargingChanged();
    void overlayChanged();

protected:
    void OnShown() override;

private:
    void Step(double seconds);
    void StopCharging();
    void SetLoading(bool shown, const QString& message = {});
    void ShowMessage(const QString& message);
    void StoreBalance(float balance);

    std::vector<AddCreditOptionData> plans_;
    std::vector<PaymentMethodButton> buttons_;
    std::optional<int> selected_;
    bool isCharging_ = false;
    bool preparing_ = false;
    bool checking_ = false;
    bool loadingShown_ = false;
    bool messageShown_ = false;
    QString loadingMessage_;
    QString message_;
    double checkingInterval_ = 10;
    double chargingTimeOut_ = 300;
    double intervalProgress_ = 0;
    double timeOutProgress_ = 0;
    Core::Connection stepped_;
};

}  // namespace Launcher::Panel
