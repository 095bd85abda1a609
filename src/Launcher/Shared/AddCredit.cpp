/*
 * Runs a top-up from the choice of plan to the changed balance. It loads the plans and payment
 * buttons, asks the storefront to prepare the chosen payment, opens the pay page in the shared web
 * view and then polls the player's balance. A rise in the balance is the sign of success; the poll
 * otherwise ends by timeout or cancel. The poll is driven by the main clock and counts only while
 * the screen is shown. State changes are announced through changed_, and the coroutines run as
 * tasks of the screen, which the destructor cancels.
 */
#include "Launcher/Shared/AddCredit.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Core/Clock.h"
#include "Core/Log.h"
#include "Core/ScopeExit.h"
#include "Launcher/Shared/PayPage.h"
#include "Storefront/ReplyText.h"
#include "Launcher/Shared/Screen.h"
#include "Render/Utils/Json.h"
#include "Storefront/CommonUtilities.h"
#include "Storefront/MobileRequest.h"

namespace Launcher::Shared {

using Render::Apis::MobileRequest;
using Render::Apis::TextAt;
using Render::Utils::JSON;
using Render::View::CommonUtilities;
using Render::View::SignedInUser;

namespace {

/// The whole number at `key`; 0 when it is absent, not a number, a fraction or beyond 64 bits.
int64_t IntOr(const Core::Json& value, const char* key) {
    const Core::Json* found = JSON::Get(value, key);
    if (!found) return 0;
    if (found->is_number_unsigned()) {
        const auto number = found->get<uint64_t>();
        // Compared as unsigned before the cast: 2^63 is one past the signed maximum and gives 0
        // instead of a negative number.
        return number <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) ? static_cast<int64_t>(number) : 0;
    }
    if (found->is_number_integer()) return found->get<int64_t>();
    if (!found->is_number_float()) return 0;
    // 2^63 is the first double past the range; every double below it and at or above -2^63 converts.
    const double number = found->get<double>();
    constexpr double kLimit = 9223372036854775808.0;
    // 3.0 gives 3 and 3.5 gives 0. NaN fails the first comparison and an infinity fails a range
    // test, so neither reaches the cast, which would be undefined for them.
    return number == std::trunc(number) && number >= -kLimit && number < kLimit ? static_cast<int64_t>(number) : 0;
}

// Unlike IntOr it keeps fractions, as amounts of money need; a missing or non-numeric value gives
// 0.
double NumberOr(const Core::Json& value, std::string_view path) {
    const Core::Json* found = JSON::Get(value, path);
    return found && found->is_number() ? found->get<double>() : 0;
}

/// The array at `key` of the object at `path` of `reply`; fails when either is missing
/// or the array is not one.
const Core::Json& ArrayAt(const Core::Json& reply, std::string_view path, const char* key) {
    const Core::Json* object = JSON::Get(reply, path);
    // The object test comes first, so a null or a plain value at the path ends in the error below
    // like a missing list.
    const Core::Json* found = object && object->is_object() ? JSON::Get(*object, key) : nullptr;
    if (!found || !found->is_array()) throw std::runtime_error(std::string("the reply has no list \"") + key + "\"");
    return *found;
}

std::string Trimmed(const std::string& text) { return QString::fromStdString(text).trimmed().toStdString(); }

}  // namespace

AddCreditOptionData AddCreditOptionData::FromJson(const Core::Json& plan) {
    if (!plan.is_object()) throw std::runtime_error("a top-up plan is not an object");
    AddCreditOptionData data;
    data._cid = TextAt(plan, "_cid");
    data.memo = TextAt(plan, "memo");
    data.name = TextAt(plan, "name");
    data.cover = TextAt(plan, "cover");
    data.amount = JSON::IntGet(plan, "amount");
    const Core::Json* enable = JSON::Get(plan, "enable");
    // Only a JSON true enables a plan. The number 1, the text "true" or a missing key leave it
    // disabled, and RunGetAddCreditOptions then leaves it out.
    data.enable = enable && enable->is_boolean() && enable->get<bool>();
    return data;
}

PaymentProviderMethod PaymentProviderMethod::FromJson(const Core::Json& method) {
    PaymentProviderMethod data;
    data.id = IntOr(method, "id");
    data.provider_key = TextAt(method, "provider_key");
    data.method = TextAt(method, "method");
    const Core::Json* currencies = JSON::Get(method, "support_currency");
    // The buttons are made from the currencies, so a method without that text is an error rather
    // than an empty entry.
    if (!currencies || !currencies->is_string()) throw std::runtime_error("a payment method names no currency");
    data.support_currency = currencies->get<std::string>();
    size_t start = 0;
    while (true) {
        const size_t comma = data.support_currency.find(',', start);
        // For "USD,TWD" the first comma is at 3, which gives "USD" and moves start to 4. The next
        // search finds none, and substr cuts the oversized length down to the remaining "TWD".
        // Blanks around a comma stay in the pieces, and an empty text gives one empty piece.
        data.support_currencies.push_back(data.support_currency.substr(start, comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return data;
}

PaymentProvider PaymentProvider::FromJson(
    const Core::Json& provider, const std::function<void(const PaymentProvider&, const PaymentProviderMethod&)>& read) {
    if (!provider.is_object()) throw std::runtime_error("a payment provider is not an object");
    PaymentProvider data;
    data.id = IntOr(provider, "id");
    data.provider_key = TextAt(provider, "provider_key");
    data.name = TextAt(provider, "name");
    for (const Core::Json& method : JSON::JArrayGet(provider, "payment_provider_method")) {
        if (method.is_null()) continue;
        data.payment_provider_method.push_back(PaymentProviderMethod::FromJson(method));
        // Called before the next method is parsed, so what the callback did for earlier methods
        // stands if a later one throws. The references hold only during the call, because the next
        // push_back may move the elements.
        if (read) read(data, data.payment_provider_method.back());
    }
    return data;
}

AddCredit::AddCredit(Screen& screen, AddCreditFamily family, std::function<void(Change)> changed)
    : screen_(screen), family_(std::move(family)), changed_(std::move(changed)) {
    // Shown again while charging: the poll goes on from where it stood.
    shown_ = QObject::connect(&screen_, &QQuickItem::visibleChanged, [this] {
        if (!isCharging_ || !screen_.isVisible()) return;
        // Restarts the time measure on return. Without this, 40 seconds spent hidden with the
        // frame loop asleep could count as 40 seconds towards the timeout.
        lastStepAt_ = Core::Clock::Main().Now();
        WakeForNextStep();
    });
}

AddCredit::~AddCredit() {
    // The handler captures this while the connection hangs on the screen, so it has to go before
    // the object does.
    QObject::disconnect(shown_);
    // The steps dropped below must not reach back into a screen that is going.
    changed_ = [](Change) {};
    // May be left empty because EndCharging tests it. changed_ is called untested, and an empty
    // std::function would throw, so it gets a function that does nothing.
    onCharged = {};
    // Drops the coroutines still waiting on a reply; they hold this and would otherwise resume in
    // a destroyed object. Their scope exits may call changed_ on the way out, hence the order.
    screen_.CancelTasks();
}

float AddCredit::Balance() { return SignedInUser::UserBalance(); }

void AddCredit::Spawn(Core::Task<void> task, std::string step) { screen_.Spawn(std::move(task), std::move(step)); }

void AddCredit::StoreBalance(float balance) {
    if (!SignedInUser::quilloUser) SignedInUser::quilloUser.emplace();
    // An unchanged balance is not announced, so the regular poll does not set off a coin update
    // each time.
    if (SignedInUser::quilloUser->Balance == balance) return;
    SignedInUser::quilloUser->Balance = balance;
    changed_(Change::Coin);
}

void AddCredit::GetAddCreditOptions() { Spawn(RunGetAddCreditOptions(), "loading the top-up plans"); }

Core::Task<void> AddCredit::RunGetAddCreditOptions() {
    plans_.clear();
    // The selection is an index into plans_, so it cannot outlive the list it was made in.
    selected_.reset();
    buttons_.clear();
    // Announced while the lists are empty, so the old plans and buttons vanish before the requests
    // are made.
    changed_(Change::Plans);
    changed_(Change::Methods);

    const Core::Json classify =
        co_await MobileRequest::FindCalssify(CommonUtilities::ENV.Vellum.classifyDomain.Str() + "/price/recharge");
    const Core::Json& list = JSON::JArrayGet(classify, "data.findClassify.list");
    for (const Core::Json& plan : JSON::JArrayGet(list, "[0].value.plans")) {
        auto data = AddCreditOptionData::FromJson(plan);
        if (data.enable) plans_.push_back(std::move(data));
    }
    changed_(Change::Plans);

    // The buttons made before a failure stay, and are announced.
    Core::ScopeExit announce{[this] { changed_(Change::Methods); }};
    if (family_.methods == AddCreditFamily::Methods::EveryCurrency) {
        co_await LoadEveryCurrency();
    } else {
        co_await LoadWapMethods();
    }
}

// Makes one button per provider, method and currency: a provider with a single method for
// "USD,TWD" gets two.
Core::Task<void> AddCredit::LoadEveryCurrency() {
    const Core::Json providers = co_await MobileRequest::FindPaymentProvider(0);
    const Core::Json& found = JSON::JArrayGet(providers, "data.findPaymentProvider.list");
    Core::Log::Info("findPaymentProvider  " + std::to_string(found.size()));
    // A method that cannot be read ends the load; the buttons of those before it stay.
    for (const Core::Json& entry : found) {
        // The returned provider is not needed; the buttons are made in the callback, method by
        // method.
        PaymentProvider::FromJson(entry, [&](const PaymentProvider& provider, const PaymentProviderMethod& method) {
            for (const auto& currency : method.support_currencies) {
                buttons_.push_back({provider.name, currency, provider.provider_key, provider.id, method.method});
            }
        });
    }
}

// Asks for the "wap" methods first and then, one after another, for the providers of each. Only a
// method's first currency gets a button, unlike in LoadEveryCurrency.
Core::Task<void> AddCredit::LoadWapMethods() {
    const Core::Json reply = co_await MobileRequest::FindPaymentMethod("wap");
    // ArrayAt returns a reference into reply, so the reply must be a named local that lives
    // through the awaits in the loop.
    for (const Core::Json& entry : ArrayAt(reply, "data", "findPaymentMethod")) {
        const std::string wanted = TextAt(entry, "method");
        const Core::Json providers = co_await MobileRequest::FindPaymentProvider(0, wanted);
        for (const Core::Json& item : ArrayAt(providers, "data.findPaymentProvider", "list")) {
            PaymentProvider::FromJson(item, [&](const PaymentProvider& provider, const PaymentProviderMethod& method) {
                // A provider's record may list further methods; without this test they would
                // appear under each wanted method that names the provider.
                if (method.method != wanted) return;
                buttons_.push_back({provider.name, Trimmed(method.support_currencies.front()), provider.provider_key,
                                    provider.id, method.method});
            });
        }
    }
}

void AddCredit::OpenPanel() {
    // RunOpenPanel shows the screen only after the balance has come, so the failure handler has to
    // do the opening itself.
    screen_.SpawnReported(RunOpenPanel(), "opening the top-up screen", [this](const QString& words) {
        // The screen opens all the same, with the balance last read, and says why that
        // balance may be old and a payment may not go through.
        screen_.Show();
        SetLoading(false);
        selected_.reset();
        changed_(Change::Plans);
        ShowMessage(words);
    });
}

Core::Task<void> AddCredit::RunOpenPanel() {
    const Core::Json me = co_await MobileRequest::QueryMe("player");
    StoreBalance(static_cast<float>(JSON::IntGet(me, "account[0].balance")));
    screen_.Show();
    SetLoading(false);
    // Takes away a message left from the last visit. The failure handler does not need this, since
    // it puts up a message of its own.
    messageShown_ = false;
    changed_(Change::Overlay);
    selected_.reset();
    changed_(Change::Plans);
}

void AddCredit::SelectOption(int plan) {
    // An index out of range is ignored and the former selection stays.
    if (plan < 0 || plan >= static_cast<int>(plans_.size())) return;
    selected_ = plan;
    changed_(Change::Plans);
}

void AddCredit::SelectPaymentMethod(int button) {
    Core::Log::Info("Start preRechargeAccount");
    // Set while a payment is being prepared, so a second tap does not ask for another.
    if (preparing_) return;
    // A payment that cannot start says why, on the screen it was asked on.
    screen_.SpawnReported(Run_PaymentMethod(button), "starting a payment",
                          [this](const QString& words) { ShowMessage(words); });
}

Core::Task<void> AddCredit::Run_PaymentMethod(int button) {
    if (!selected_ || button < 0 || button >= static_cast<int>(buttons_.size())) co_return;
    // A reference into buttons_, to be used only before the first await: a reload may clear the
    // list meanwhile. What is needed later is copied into locals and into recharge.
    PaymentMethodButton& chosen = buttons_[button];
    // Removes line breaks from the stored button itself, so "TW\nD" becomes "TWD" both in the
    // request and on the button; that is why the methods are announced again.
    std::erase(chosen.currency, '\n');
    changed_(Change::Methods);
    const std::string currency = chosen.currency;
    const int amount = plans_[*selected_].amount;
    Recharge recharge{chosen.provider_key, chosen.provider_id, chosen.method};
    recharge.platformKey = family_.platformKey;

    preparing_ = true;
    changed_(Change::Charging);
    // Ends the preparing state on failure as well, so the buttons can be used again. The charging
    // state set below goes on beyond it.
    Core::ScopeExit done{[this] {
        preparing_ = false;
        changed_(Change::Charging);
    }};
    const Core::Json reply = co_await MobileRequest::preRechargeAccount(currency, amount);
    recharge.currencyId = TextAt(JSON::JObjectGet(reply, "data.preRechargeAccount[0]"), "currency_id");
    recharge.amount = NumberOr(reply, "data.preRechargeAccount[0].amount");
    recharge.payAmount = NumberOr(reply, "data.preRechargeAccount[0].pay_amount");

    auto* view = CommonUtilities::WebviewObj;
    // Tested before the charging state is set; otherwise the poll would wait for a payment that
    // has no page to be made on.
    if (!view) {
        Core::Log::Error("the pay page cannot open: this scene has no web view");
        co_return;
    }
    isCharging_ = true;
    // Starting at zero makes the first step check the balance at once. That first answer also
    // brings the stored balance up to date.
    intervalProgress_ = 0;
    timeOutProgress_ = 0;
    lastStepAt_ = Core::Clock::Main().Now();
    stepped_ = Core::Clock::Main().Stepped().Connect([this](double) { Step(); });
    WakeForNextStep();
    changed_(Change::Charging);
    view->LoadURL(RechargeUrl(CommonUtilities::ENV.Pay.baseUrl.Str(), StoredToken(), recharge));
    view->Show();
}

void AddCredit::Step() {
    // The clock's own time, not the steps' lengths: a sleeping frame loop moves the clock on
    // between steps when an event comes in.
    const double now = Core::Clock::Main().Now();
    const double seconds = now - lastStepAt_;
    // Updated even when the step returns below, so time spent hidden is dropped and not added to
    // the next counted step.
    lastStepAt_ = now;
    // The poll runs only while the screen is shown; elsewhere its counters stand still.
    if (!isCharging_ || !screen_.isVisible()) return;
    // One counter runs down to the next check while the other runs up to the limit.
    intervalProgress_ -= seconds;
    timeOutProgress_ += seconds;
    // Tested before the interval, so the step that reaches the limit starts no further check and
    // requests no further wake-up.
    if (timeOutProgress_ >= chargingTimeOut) {
        EndChargingByError();
        return;
    }
    if (intervalProgress_ <= 0) {
        // Set back to the full interval, without carrying over: with 0.1 left, a step of 0.5 gives
        // -0.4, starts a check, and the next one is a whole interval away.
        intervalProgress_ = checkingInterval;
        // When the last request is still unanswered this turn is skipped, so slow replies do not
        // pile up.
        if (!checking_) Spawn(CheckCharging(), "checking the balance");
    }
    WakeForNextStep();
}

void AddCredit::WakeForNextStep() {
    // Listening to the clock's steps asks for none; without this the poll would stand
    // still as soon as the window has nothing else to do.
    const double next = std::max(0.0, std::min(intervalProgress_, chargingTimeOut - timeOutProgress_));
    // Waits for whichever comes first: with 3 seconds to the next check and 1 to the timeout it
    // wakes after 1. The callback is empty because the waking alone brings a clock step, and Step
    // does the work.
    wake_ = Core::Clock::Main().After(next, [] {});
}

Core::Task<void> AddCredit::CheckCharging() {
    checking_ = true;
    // A failed request ends this check only. The flag is freed and a later interval asks again,
    // until the timeout.
    Core::ScopeExit done{[this] { checking_ = false; }};
    SetLoading(true, QCoreApplication::translate("AddCredit", kWaiting));
    const Core::Json me = co_await MobileRequest::QueryMe("player");
    const float balance = static_cast<float>(JSON::IntGet(me, "account[0].balance"));
    // Must be read before StoreBalance overwrites it. Each check compares with the last balance
    // seen: after 100, a reply of 80 becomes the new base, and a later 130 ends the charging.
    const float before = Balance();
    // Only a rise is a top-up; a fall (a purchase meanwhile) is shown but not announced.
    StoreBalance(balance);
    if (balance > before) EndCharging();
}

// The part shared by the three endings: takes down the waiting overlay, stops listening to the
// clock and cancels the pending wake-up. What the player is told is left to the caller.
void AddCredit::StopCharging() {
    SetLoading(false);
    isCharging_ = false;
    stepped_.Disconnect();
    wake_.Cancel();
    changed_(Change::Charging);
}

void AddCredit::EndCharging() {
    StopCharging();
    if (auto* view = CommonUtilities::WebviewObj) view->Hide();
    ShowMessage(QCoreApplication::translate("AddCredit", kSucceeded));
    // Called last, when the poll is stopped and the message is up, so the handler finds the
    // charging finished.
    if (onCharged) onCharged();
}

void AddCredit::EndChargingByError() {
    StopCharging();
    if (auto* view = CommonUtilities::WebviewObj) view->Hide();
    ShowMessage(QCoreApplication::translate("AddCredit", family_.notCompleted));
}

// Stops the waiting only: unlike the other two endings it neither hides the web view nor shows a
// message.
void AddCredit::CancelCharging() {
    StopCharging();
    Core::Log::Info("取消等待結果");
}

void AddCredit::ConfirmMessage() {
    messageShown_ = false;
    changed_(Change::Overlay);
}

void AddCredit::SetLoading(bool shown, const QString& message) {
    loadingShown_ = shown;
    // Hiding passes no message, and the old text is kept rather than blanked while the overlay
    // goes.
    if (shown) loadingMessage_ = message;
    changed_(Change::Overlay);
}

// The text is set before the announcement, so listeners find the new message together with the
// flag. A message still open is replaced.
void AddCredit::ShowMessage(const QString& message) {
    message_ = message;
    messageShown_ = true;
    changed_(Change::Overlay);
}

}  // namespace Launcher::Shared
