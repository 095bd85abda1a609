#include "Launcher/Panel/AddCreditPanel.h"

#include <QVariantMap>

#include "Core/Clock.h"
#include "Core/Log.h"
#include "Launcher/Panel/ProfilePanel.h"
#include "Launcher/Shared/PayPage.h"
#include "Render/Utils/Json.h"
#include "Storefront/CommonUtilities.h"
#include "Storefront/MobileRequest.h"

namespace Launcher::Panel {

using Render::Apis::MobileRequest;
using Render::Utils::JSON;
using Render::View::CommonUtilities;
using Shared::Q;

namespace {

std::string TextOr(const Core::Json& value, const char* key, std::string fallback = {}) {
    const Core::Json* found = JSON::Get(value, key);
    if (!found || found->is_null()) return fallback;
    return found->is_string() ? found->get<std::string>() : found->dump();
}

int64_t IntOr(const Core::Json& value, const char* key) {
    const Core::Json* found = JSON::Get(value, key);
    return found && found->is_number() ? found->get<int64_t>() : 0;
}

double NumberOr(const Core::Json& value, std::string_view path) {
    const Core::Json* found = JSON::Get(value, path);
    return found && found->is_number() ? found->get<double>() : 0;
}

float Balance() { return CommonUtilities::quilloUser ? CommonUtilities::quilloUser->Balance : 0; }

}  // namespace

AddCreditOptionData AddCreditOptionData::FromJson(const Core::Json& plan) {
    if (!plan.is_object()) throw std::runtime_error("a top-up plan is not an object");
    AddCreditOptionData data;
    data._cid = TextOr(plan, "_cid");
    data.memo = TextOr(plan, "memo");
    data.name = TextOr(plan, "name");
    data.cover = TextOr(plan, "cover");
    data.amount = JSON::IntGet(plan, "amount");
    const Core::Json* enable = JSON::Get(plan, "enable");
    data.enable = enable && enable->is_boolean() && enable->get<bool>();
    return data;
}

PaymentProviderMethod PaymentProviderMethod::FromJson(const Core::Json& method) {
    PaymentProviderMethod data;
    data.id = IntOr(method, "id");
    data.provider_key = TextOr(method, "provider_key");
    data.method = TextOr(method, "method");
    const Core::Json* currencies = JSON::Get(method, "support_currency");
    if (!currencies || !currencies->is_string()) throw std::runtime_error("a payment method names no currency");
    data.support_currency = currencies->get<std::string>();
    size_t start = 0;
    while (true) {
        const size_t comma = data.support_currency.find(',', start);
        data.support_currencies.push_back(data.support_currency.substr(start, comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return data;
}

PaymentProvider PaymentProvider::FromJson(const Core::Json& provider) {
    if (!provider.is_object()) throw std::runtime_error("a payment provider is not an object");
    PaymentProvider data;
    data.id = IntOr(provider, "id");
    data.provider_key = TextOr(provider, "provider_key");
    data.name = TextOr(provider, "name");
    for (const Core::Json& method : JSON::JArrayGet(provider, "payment_provider_method")) {
        if (method.is_null()) continue;
        data.payment_provider_method.push_back(PaymentProviderMethod::FromJson(method));
    }
    return data;
}

AddCreditPanel::AddCreditPanel(QQuickItem* parent) : Panel(parent) {}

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
    for (const auto& plan : plans_) {
        list << QVariantMap{{"credit", PriceText(plan.amount)},
                            {"symbol", "USD"},
                            {"price", PriceText(plan.amount)},
                            {"selected", selected_ && *selected_ == index}};
        ++index;
    }
    return list;
}

QVariantList AddCreditPanel::Methods() const {
    QVariantList list;
    for (const auto& button : buttons_) list << QVariantMap{{"name", Q(button.name)}, {"currency", Q(button.currency)}};
    return list;
}

QString AddCreditPanel::Coin() const { return PlainNumber(Balance()); }

void AddCreditPanel::StoreBalance(float balance) {
    if (!CommonUtilities::quilloUser) CommonUtilities::quilloUser.emplace();
    if (CommonUtilities::quilloUser->Balance == balance) return;
    CommonUtilities::quilloUser->Balance = balance;
    emit coinChanged();
}

void AddCreditPanel::OnShown() { emit coinChanged(); }

void AddCreditPanel::GetAddCreditOptions() { Spawn(RunGetAddCreditOptions(), "loading the top-up plans"); }

Core::Task<void> AddCreditPanel::RunGetAddCreditOptions() {
    plans_.clear();
    selected_.reset();
    buttons_.clear();
    emit plansChanged();
    emit methodsChanged();

    const Core::Json classify =
        co_await MobileRequest::FindCalssify(CommonUtilities::ENV.Vellum.classifyDomain.Str() + "/price/recharge");
    const Core::Json& list = JSON::JArrayGet(classify, "data.findClassify.list");
    for (const Core::Json& plan : JSON::JArrayGet(list, "[0].value.plans")) {
        auto data = AddCreditOptionData::FromJson(plan);
        if (data.enable) plans_.push_back(std::move(data));
    }
    emit plansChanged();

    const Core::Json providers = co_await MobileRequest::FindPaymentProvider(0);
    const Core::Json& found = JSON::JArrayGet(providers, "data.findPaymentProvider.list");
    Core::Log::Info("findPaymentProvider  " + std::to_string(found.size()));
    struct Announce {
        AddCreditPanel* panel;
        ~Announce() { emit panel->methodsChanged(); }
    } announce{this};
    for (const Core::Json& entry : found) {
        const PaymentProvider provider = PaymentProvider::FromJson(entry);
        for (const auto& method : provider.payment_provider_method) {
            for (const auto& currency : method.support_currencies) {
                buttons_.push_back({provider.name, currency, provider.provider_key, provider.id, method.method});
            }
        }
    }
}

void AddCreditPanel::OpenPanel() { Spawn(RunOpenPanel(), "opening the top-up screen"); }

Core::Task<void> AddCreditPanel::RunOpenPanel() {
    const Core::Json me = co_await MobileRequest::QueryMe("player");
    StoreBalance(static_cast<float>(JSON::IntGet(me, "account[0].balance")));
    Show();
    SetLoading(false);
    messageShown_ = false;
    emit overlayChanged();
    selected_.reset();
    emit plansChanged();
}

void AddCreditPanel::SelectOption(int plan) {
    if (plan < 0 || plan >= static_cast<int>(plans_.size())) return;
    selected_ = plan;
    emit plansChanged();
}

void AddCreditPanel::SelectPaymentMethod(int button) {
    Core::Log::Info("Start preRechargeAccount");
    if (preparing_) return;
    Spawn(Run_PaymentMethod(button), "starting a payment");
}

Core::Task<void> AddCreditPanel::Run_PaymentMethod(int button) {
    if (!selected_ || button < 0 || button >= static_cast<int>(buttons_.size())) co_return;
    PaymentMethodButton& chosen = buttons_[button];
    std::erase(chosen.currency, '\n');
    emit methodsChanged();
    const std::string currency = chosen.currency;
    const int amount = plans_[*selected_].amount;
    Shared::Recharge recharge{chosen.provider_key, chosen.provider_id, chosen.method};

    preparing_ = true;
    emit chargingChanged();
    struct Done {
        AddCreditPanel* panel;
        ~Done() {
            panel->preparing_ = false;
            emit panel->chargingChanged();
        }
    } done{this};
    const Core::Json reply = co_await MobileRequest::preRechargeAccount(currency, amount);
    recharge.currencyId = TextOr(JSON::JObjectGet(reply, "data.preRechargeAccount[0]"), "currency_id");
    recharge.amount = NumberOr(reply, "data.preRechargeAccount[0].amount");
    recharge.payAmount = NumberOr(reply, "data.preRechargeAccount[0].pay_amount");

    auto* view = CommonUtilities::WebviewObj;
    if (!view) {
        Core::Log::Error("the pay page cannot open: this scene has no web view");
        co_return;
    }
    isCharging_ = true;
    intervalProgress_ = 0;
    timeOutProgress_ = 0;
    stepped_ = Core::Clock::Main().Stepped().Connect([this](double seconds) { Step(seconds); });
    emit chargingChanged();
    view->LoadURL(Shared::RechargeUrl(CommonUtilities::ENV.Pay.baseUrl.Str(), Shared::StoredToken(), recharge));
    view->Show();
}

void AddCreditPanel::Step(double seconds) {
    // The poll runs only while the screen is shown; elsewhere its counters stand still.
    if (!isCharging_ || !isVisible()) return;
    intervalProgress_ -= seconds;
    timeOutProgress_ += seconds;
    if (timeOutProgress_ >= chargingTimeOut_) {
        EndChargingByError();
        return;
    }
    if (intervalProgress_ <= 0) {
        intervalProgress_ = checkingInterval_;
        if (!checking_) Spawn(CheckCharging(), "checking the balance");
    }
}

Core::Task<void> AddCreditPanel::CheckCharging() {
    checking_ = true;
    struct Done {
        AddCreditPanel* panel;
        ~Done() { panel->checking_ = false; }
    } done{this};
    SetLoading(true, QString::fromUtf8(kWaiting));
    const Core::Json me = co_await MobileRequest::QueryMe("player");
    const float balance = static_cast<float>(JSON::IntGet(me, "account[0].balance"));
    const float before = Balance();
    // Only a rise is a top-up; a fall (a purchase meanwhile) is shown but not announced.
    StoreBalance(balance);
    if (balance > before) EndCharging();
}

void AddCreditPanel::StopCharging() {
    SetLoading(false);
    isCharging_ = false;
    stepped_.Disconnect();
    emit chargingChanged();
}

void AddCreditPanel::EndCharging() {
    StopCharging();
    if (auto* view = CommonUtilities::WebviewObj) view->Hide();
    ShowMessage(QString::fromUtf8(kSucceeded));
}

void AddCreditPanel::EndChargingByError() {
    StopCharging();
    if (auto* view = CommonUtilities::WebviewObj) view->Hide();
    ShowMessage(QString::fromUtf8(kNotCompleted));
}

void AddCreditPanel::CancelCharging() {
    StopCharging();
    Core::Log::Info("取消等待結果");
}

void AddCreditPanel::ConfirmMessage() {
    messageShown_ = false;
    emit overlayChanged();
}

void AddCreditPanel::SetLoading(bool shown, const QString& message) {
    loadingShown_ = shown;
    if (shown) loadingMessage_ = message;
    emit overlayChanged();
}

void AddCreditPanel::ShowMessage(const QString& message) {
    message_ = message;
    messageShown_ = true;
    emit overlayChanged();
}

}  // namespace Launcher::Panel
