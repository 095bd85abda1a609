// Sign-in, sign-up, the account mails and the signed-in user's own records.
#include "Core/Log.h"
#include "Platform/Storage/Preferences.h"
#include "Render/Utils/Json.h"
#include "Storefront/MobileRequest.h"
#include "Storefront/ReplyText.h"
#include "Storefront/MobileRequestState.h"
#include "Storefront/Selections.h"

namespace Render::Apis {
namespace {

using Core::Json;
using Render::Utils::JSON;
namespace S = Selections;

/// The kind of client that a launcher sign-up names.
constexpr const char* kClientKind = "unity";

// Nothing here may wait on a lapsed session, and sign-in replies carry one.
constexpr PostOptions kSignInOptions{.renew = false, .privateReply = true};
constexpr PostOptions kSignedOutOptions{.renew = false};

S::Parameters SignInParameters() {
    return S::Declare(
        {{"email", "String!"}, {"password", "String!"}, {"lang", "String"}, {"register", "UserRegisterInput"}});
}

Json SignInBody(const char* field, std::string selection, std::string email, std::string password, std::string lang,
                Json registration) {
    Json variables = {{"email", std::move(email)}, {"password", std::move(password)}, {"lang", std::move(lang)}};
    if (!registration.is_null()) variables["register"] = std::move(registration);
    return {{"query", S::Operation("mutation", field, SignInParameters(), selection)},
            {"variables", std::move(variables)}};
}

Core::Task<void> SendVerificationQuietly(std::string lang) {
    try {
        co_await MobileRequest::FirebaseSendEmailVerification(std::move(lang));
    } catch (const std::exception&) {
        // The sign-in stands whether or not the mail goes out.
    }
}

}  // namespace

Core::Task<Json> MobileRequest::SignedIn(std::shared_ptr<State> state, Json reply, std::string path, std::string lang,
                                         bool awaitMail) {
    const Json user = ObjectOrNull(reply, path);
    if (!user.is_object()) throw RequestError(RequestError::Kind::Format, "the reply has no user at " + path);
    auto& preferences = *state->services.preferences;
    preferences.SetString("token", TextAt(user, "token"));
    preferences.SetString("refreshToken", TextAt(user, "firebase.refreshToken"));
    preferences.SetInt("tokenTimestamp", state->services.UnixNow());
    if (const Json* verified = JSON::Get(user, "email_verified"); verified && verified->is_boolean() && !*verified) {
        if (awaitMail) {
            co_await SendVerificationQuietly(lang);
        } else {
            state->background.Spawn(SendVerificationQuietly(lang));
        }
    }
    if (awaitMail) Core::Log::Debug("FirebaseLogin Done");
    preferences.SetString("user", JSON::Stringify(user));
    preferences.Save();
    co_return user;
}

Core::Task<Json> MobileRequest::FirebaseLogin(std::string username, std::string password, std::string lang) {
    auto state = Current();
    Json body = SignInBody("firebaseLogin", S::SignedInUserSelection(), std::move(username), std::move(password), lang,
                           nullptr);
    Json reply = co_await Send(std::move(body), nullptr, kSignInOptions);
    std::string path = "data.firebaseLogin";
    co_return co_await SignedIn(state, std::move(reply), std::move(path), std::move(lang), true);
}

Core::Task<Json> MobileRequest::FirebaseSignin(std::string username, std::string password, std::string lang,
                                               int storeId) {
    auto state = Current();
    Json registration = {{"type", kClientKind}, {"meta", {{"lang", lang}, {"storeId", storeId}}}};
    Json body = SignInBody("firebaseSignin", "uuid token email email_verified firebase", std::move(username),
                           std::move(password), lang, std::move(registration));
    Json reply = co_await Send(std::move(body), nullptr, kSignInOptions);
    std::string path = "data.firebaseSignin";
    co_return co_await SignedIn(state, std::move(reply), std::move(path), std::move(lang), false);
}

Core::Task<Json> MobileRequest::FirebaseSignUp(std::string email, std::string password, std::string lang) {
    auto state = Current();
    Json registration = {{"type", kClientKind}, {"meta", {{"lang", lang}}}};
    Json body = SignInBody("firebaseSignup", S::SignedInUserSelection(), std::move(email), std::move(password), lang,
                           std::move(registration));
    Json reply = co_await Send(std::move(body), nullptr, kSignInOptions);
    std::string path = "data.firebaseSignup";
    co_return co_await SignedIn(state, std::move(reply), std::move(path), std::move(lang), false);
}

Core::Task<Json> MobileRequest::FirebaseSendEmailVerification(std::string lang) {
    Json body = {
        {"query", S::Operation("mutation", "firebaseSendEmailVerification", S::Declare({{"lang", "String"}}), "")},
        {"variables", {{"lang", std::move(lang)}}}};
    Json reply = co_await Send(std::move(body));
    std::string path = "data.firebaseSendEmailVerification";
    co_return ObjectOrNull(reply, path);
}

Core::Task<Json> MobileRequest::FirebaseSendPasswordResetEmail(std::string email, std::string lang) {
    const auto parameters = S::Declare({{"email", "String!"}, {"lang", "String"}});
    Json body = {{"query", S::Operation("mutation", "firebaseSendPasswordResetEmail", parameters, "")},
                 {"variables", {{"email", std::move(email)}, {"lang", std::move(lang)}}}};
    co_return co_await Send(std::move(body), nullptr, kSignedOutOptions);
}

Core::Task<Json> MobileRequest::SetUserCountry(std::string country) {
    Json body = {
        {"query", S::Operation("mutation", "setUserCountry", S::Declare({{"country", "String!"}}), "uuid country")},
        {"variables", {{"country", std::move(country)}}}};
    co_return co_await Send(std::move(body));
}

Core::Task<Json> MobileRequest::SetUserRegister(std::string type, std::string lang) {
    // The server takes the kind of client here; `type` names the sign-up's origin, which no screen sends yet.
    static_cast<void>(type);
    const auto parameters = S::Declare({{"type", "String"},
                                        {"origin_host", "String"},
                                        {"search_word", "String"},
                                        {"utm_source", "String"},
                                        {"utm_medium", "String"},
                                        {"utm_campaign", "String"},
                                        {"utm_content", "String"},
                                        {"utm_term", "String"},
                                        {"meta", "JSON"}});
    const std::string selection =
        "type origin_host search_word utm_source utm_medium utm_campaign utm_content utm_term ip meta\n"
        "    created_at updated_at";
    Json body = {{"query", S::Operation("mutation", "setUserRegister", parameters, selection)},
                 {"variables", {{"type", kClientKind}, {"meta", {{"lang", std::move(lang)}}}}}};
    co_return co_await Send(std::move(body));
}

Core::Task<Json> MobileRequest::QueryMe(std::string role) {
    Json body = {{"query", S::Operation("query", "me", S::Declare({{"role", "String"}}),
                                        "uuid auth social account { balance } profile metadata")},
                 {"variables", {{"role", std::move(role)}}}};
    Json reply = co_await Send(std::move(body));
    std::string path = "data.me";
    co_return ObjectOrNull(reply, path);
}

Core::Task<Json> MobileRequest::SetUser(std::string uuid, std::string nickname, std::string avatarUrl) {
    const auto parameters = S::Declare({{"auth", "JSON"}, {"profile", "JSON"}, {"metadata", "JSON"}});
    Json profile = {{"nickname", {{"show", "always"}, {"type", "string"}, {"value", std::move(nickname)}}},
                    {"head", {{"show", "show"}, {"type", "img"}, {"value", std::move(avatarUrl)}}}};
    // "uuid" is not declared by the document; the server ignores it and changes the signed-in user.
    Json body = {{"query", S::Operation("mutation", "setUser", parameters, "profile")},
                 {"variables", {{"uuid", std::move(uuid)}, {"profile", std::move(profile)}}}};
    co_return co_await Send(std::move(body));
}

}  // namespace Render::Apis
