#pragma once
// The credit top-up that both families' add-credit screens run: the published plans,
// the payment method buttons, the pay page and the balance poll that learns the result.
#include <QCoreApplication>
#include <QMetaObject>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Core/Clock.h"
#include "Core/Json.h"
#include "Core/Signal.h"
#include "Core/Task.h"

namespace Launcher::Shared {

class Screen;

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

/// A payment provider as the screens use it; its keys and secrets are never read.
struct PaymentProvider {
    int64_t id = 0;
    std::string provider_key;
    std::string name;
    std::vector<PaymentProviderMethod> payment_provider_method;

    /// Reads the methods in order and hands each to `read` as soon as it is read, so a
    /// method that cannot be read fails (std::runtime_error) after those before it were handed on.
    static PaymentProvider FromJson(
        const Core::Json& provider,
        const std::function<void(const PaymentProvider&, const PaymentProviderMethod&)>& read = {});
};

/// One button of a payment method in one currency.
struct PaymentMethodButton {
    std::string name;
    std::string currency;
    std::string provider_key;
    int64_t provider_id = 0;
    std::string method;
};

/// What sets one family's top-up apart from the other's.
struct AddCreditFamily {
    enum class Methods {
        /// Every method of every active provider, one button per currency.
        EveryCurrency,
        /// The "wap" methods, their providers asked for per method, one button per
        /// provider method showing its first currency.
        WapFirstCurrency,
    };
    Methods methods = Methods::EveryCurrency;
    /// Sent first in the pay page's payload when set.
    std::optional<std::string> platformKey;
    /// The message of a top-up that did not complete.
    const char* notCompleted = "";
};

/// The state and steps of a top-up, a member of the screen that shows it (`screen`), on
/// whose behalf its steps run. The screen lays out what it reads here and forwards its
/// buttons; `changed` tells it which part to lay out again.
///
/// Choosing a plan and then a method prepares the recharge on the server and opens the
/// pay page in the embedded web view; the balance is then checked every
/// `checkingInterval` seconds of the program's clock (which a timer to the next check
/// keeps running while the window is idle), while the screen is shown, until
/// it rises (success) or `chargingTimeOut` seconds have passed (not completed). Only a
/// rise counts: a balance that falls meanwhile (a purchase elsewhere) is shown, and the
/// wait goes on.
///
/// A failed load, pre-recharge or check is logged and keeps what was done so far. A
/// second tap on a method while a pre-recharge is in flight is ignored; a check never
/// overlaps another. Every step is dropped with this object, together with the screen's.
class AddCredit {
public:
    enum class Change { Plans, Methods, Coin, Charging, Overlay };

    static constexpr const char* kWaiting = QT_TRANSLATE_NOOP("AddCredit", "等待充值結果...");
    static constexpr const char* kSucceeded = QT_TRANSLATE_NOOP("AddCredit", "充值成功！");

    AddCredit(Screen& screen, AddCreditFamily family, std::function<void(Change)> changed);
    ~AddCredit();
    AddCredit(const AddCredit&) = delete;
    AddCredit& operator=(const AddCredit&) = delete;

    const std::vector<AddCreditOptionData>& Plans() const { return plans_; }
    const std::vector<PaymentMethodButton>& Buttons() const { return buttons_; }
    std::optional<int> Selected() const { return selected_; }
    bool Charging() const { return isCharging_; }
    bool Preparing() const { return preparing_; }
    bool LoadingShown() const { return loadingShown_; }
    QString LoadingMessage() const { return loadingMessage_; }
    bool MessageShown() const { return messageShown_; }
    QString Message() const { return message_; }
    /// The signed-in user's balance (0 before a sign-in).
    static float Balance();

    double checkingInterval = 10;
    double chargingTimeOut = 300;
    /// Runs after a successful top-up has been shown.
    std::function<void()> onCharged;

    /// Starts the steps below on this object's behalf, each failure logged.
    void GetAddCreditOptions();
    /// When the balance cannot be read the screen opens all the same, and its message
    /// says why.
    void OpenPanel();
    void SelectPaymentMethod(int button);

    Core::Task<void> RunGetAddCreditOptions();
    /// Reads the balance again, then shows the screen with no plan chosen.
    Core::Task<void> RunOpenPanel();
    void SelectOption(int plan);
    /// Starts a payment with that method button; nothing without a chosen plan.
    Core::Task<void> Run_PaymentMethod(int button);
    Core::Task<void> CheckCharging();
    void EndCharging();
    void EndChargingByError();
    void CancelCharging();
    void ConfirmMessage();

private:
    Core::Task<void> LoadEveryCurrency();
    Core::Task<void> LoadWapMethods();
    void Spawn(Core::Task<void> task, std::string step);
    /// One step of the clock: the poll counts the clock's time since the step before.
    void Step();
    /// Keeps the clock running until the next check or the time-out, whichever comes first.
    void WakeForNextStep();
    void StopCharging();
    void SetLoading(bool shown, const QString& message = {});
    void ShowMessage(const QString& message);
    void StoreBalance(float balance);

    Screen& screen_;
    AddCreditFamily family_;
    std::function<void(Change)> changed_;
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
    double intervalProgress_ = 0;
    double timeOutProgress_ = 0;
    double lastStepAt_ = 0;  // the clock's time at the last step
    Core::Connection stepped_;
    Core::Timer wake_;
    QMetaObject::Connection shown_;
};

}  // namespace Launcher::Shared
