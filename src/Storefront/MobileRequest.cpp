#include "Storefront/MobileRequest.h"

#include <stdexcept>

#include "Core/Log.h"
#include "Platform/Storage/Preferences.h"
#include "Render/Utils/Json.h"
#include "Render/Utils/LogLog.h"
#include "Storefront/MobileRequestState.h"
#include "Storefront/ReplyText.h"
#include "Storefront/Selections.h"

namespace Render::Apis {
namespace {

using Core::Json;
using Render::Utils::JSON;

std::shared_ptr<MobileRequest::State>& Slot() {
    static std::shared_ptr<MobileRequest::State> state;
    return state;
}

/// Clears the renewal flag however the renewal ends, cancellation included, and lets
/// the requests that waited for it go on.
struct RenewalScope {
    explicit RenewalScope(MobileRequest::State& state) : state(state) { state.refreshing = true; }
    ~RenewalScope() {
        state.refreshing = false;
        auto waiters = std::move(state.renewalWaiters);
        state.renewalWaiters.clear();
        for (auto& waiter : waiters) waiter.Resolve();
    }
    RenewalScope(const RenewalScope&) = delete;
    RenewalScope& operator=(const RenewalScope&) = delete;
    MobileRequest::State& state;
};

/// Renews the session first when the stored token is older than an hour.
Core::Task<void> RenewWhenOld(MobileRequest::State* state) {
    auto& preferences = *state->services.preferences;
    if (preferences.GetString("token").empty()) co_return;
    if (state->refreshing) {
        // The running renewal may retire the token this request read; it waits for the new one.
        state->renewalWaiters.emplace_back();
        co_await state->renewalWaiters.back().GetFuture();
        co_return;
    }
    const int64_t age = state->services.UnixNow() - preferences.GetInt("tokenTimestamp", 0);
    if (age <= MobileRequest::kTokenLifetime) co_return;
    co_await MobileRequest::firebaseRefreshToken();
}

}  // namespace

MobileRequest::State::State(StorefrontSettings settings, Services services)
    : settings(std::move(settings)), services(services), transport(this->settings.endpoints, services, false) {}

StorefrontSettings StorefrontSettings::FromSettingsFile(const Json& file) {
    const auto text = [&](const char* key) {
        const auto found = file.is_object() ? file.find(key) : file.end();
        return file.is_object() && found != file.end() && found->is_string() ? found->get<std::string>()
                                                                             : std::string();
    };
    StorefrontSettings settings;
    settings.endpoints.main = text("defaultGraphqlUrl");
    if (file.is_object() && file.contains("urls") && file["urls"].is_array()) {
        for (const auto& url : file["urls"]) {
            if (url.is_string()) settings.endpoints.fallbacks.push_back(url.get<std::string>());
        }
    }
    settings.webDomain = text("webDomain");
    settings.devDomain = text("devDomain");
    settings.countryListUrl = text("countryListUrl");
    return settings;
}

void MobileRequest::Uninstall() {
    auto& slot = Slot();
    // Background tasks hold the state they run in; cancelling them lets it go.
    if (slot) slot->background.CancelAll();
    slot.reset();
}

void MobileRequest::Install(StorefrontSettings settings, Services services) {
    CheckEndpoints(settings.endpoints);
    if (!settings.countryListUrl.empty() && !IsSafeEndpoint(settings.countryListUrl)) {
        throw std::invalid_argument("the country list is not on HTTPS: " + settings.countryListUrl);
    }
    auto state = std::make_shared<State>(std::move(settings), std::move(services));
    State* raw = state.get();
    state->transport.SetRenewal([raw] { return RenewWhenOld(raw); });
    Uninstall();
    auto& slot = Slot();
    slot = std::move(state);
}

std::shared_ptr<MobileRequest::State> MobileRequest::Current() {
    auto state = Slot();
    if (!state) throw std::logic_error("the storefront client is not installed");
    return state;
}

GraphqlTransport& MobileRequest::Transport() { return Current()->transport; }

Core::Signal<const std::string&>& MobileRequest::RefreshRefused() {
    static Core::Signal<const std::string&> signal;
    return signal;
}

bool MobileRequest::RefreshingToken() {
    const auto& state = Slot();
    return state && state->refreshing;
}

Core::Task<Json> MobileRequest::GraphqlApiAsync(Json body, Json headers) {
    co_return co_await Send(std::move(body), std::move(headers));
}

Core::Task<Json> MobileRequest::PostAsync(std::string url, Json body, Json headers) {
    auto state = Current();
    co_return co_await state->transport.PostAsync(std::move(url), std::move(body), std::move(headers));
}

Core::Task<Json> MobileRequest::Send(Json body, Json headers, PostOptions options) {
    auto state = Current();
    co_return co_await state->transport.GraphqlApiAsync(std::move(body), std::move(headers), options);
}

Core::Task<Json> MobileRequest::firebaseRefreshToken() {
    auto state = Current();
    RenewalScope renewing(*state);
    Core::Log::Warning("Run refreshToken");
    auto& preferences = *state->services.preferences;
    const std::string refreshToken = preferences.GetString("refreshToken");
    if (refreshToken.find_first_not_of(" \t\r\n") == std::string::npos) {
        RefreshRefused().Emit("");
        throw RequestError(RequestError::Kind::Session, "Not signed");
    }

    const auto parameters = Selections::Declare({{"refreshToken", "String!"}});
    Json body = {{"query", Selections::Operation("mutation", "firebaseRefreshToken", parameters, "")},
                 {"variables", {{"refreshToken", refreshToken}}}};
    // Sent without the old token, and never renewed itself.
    const PostOptions options{.authorize = false, .renew = false, .privateReply = true};
    std::string refused;
    bool wasRefused = false;
    Json reply;
    try {
        reply =
            co_await state->transport.PostAsync(state->transport.EnsureEndpoint(), std::move(body), nullptr, options);
    } catch (const RequestError& error) {
        if (error.kind != RequestError::Kind::Reply) throw;
        wasRefused = true;
        refused = error.what();
    }
    if (wasRefused) {
        Core::Log::Debug("顯示錯誤並跳回登入畫面");
        RefreshRefused().Emit(refused);
        throw RequestError(RequestError::Kind::Session, refused);
    }

    const std::string access = StringAt(reply, "data.firebaseRefreshToken.access_token");
    if (access.empty()) {
        // A renewal that yields no session is a refusal like any other.
        RefreshRefused().Emit("");
        throw RequestError(RequestError::Kind::Session, "Not signed");
    }
    preferences.SetString("token", access);
    if (const std::string renewed = StringAt(reply, "data.firebaseRefreshToken.refresh_token"); !renewed.empty()) {
        preferences.SetString("refreshToken", renewed);
    }
    preferences.SetInt("tokenTimestamp", state->services.UnixNow());
    preferences.Save();
    Core::Log::Warning("Run refreshToken Done");
    co_return reply;
}

}  // namespace Render::Apis
