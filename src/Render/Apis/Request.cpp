/*
 * Keeps one storefront client for the whole process in a shared slot and runs the engine's account
 * operations and store reports through its transport. An operation first takes its own reference
 * to the state, builds the body, posts it and reads the object at a path of the reply. The two
 * sign-ins share a last step that stores the session and may send a verification mail in the
 * background. Install has to come first: with an empty slot the operations fail with
 * std::logic_error.
 */
#include "Render/Apis/Request.h"

#include <stdexcept>

#include "Platform/Storage/Preferences.h"
#include "Render/Apis/StoreReports.h"
#include "Render/Utils/Json.h"

namespace Render::Apis {
namespace {

using Core::Json;
using Render::Utils::JSON;

constexpr const char* kLogin = R"(mutation($email: String!,$password: String!, $lang: String) {
                    firebaseLogin(email: $email,password: $password,lang: $lang){
                        uuid, token, email, email_verified, firebase
                    }
                })";

constexpr const char* kSignin =
    R"(mutation($email: String!,$password: String!,$lang: String, $register: UserRegisterInput) {
                    firebaseSignin(email: $email,password: $password,lang: $lang,register:$register){
                        uuid, token, email, email_verified, firebase
                    }
                })";

constexpr const char* kVerification = R"(mutation($lang: String) {
                    firebaseSendEmailVerification(lang: $lang)
                })";

constexpr const char* kPasswordReset = R"(mutation (
                                $email: String!
                                $lang: String
                            ) {
                                firebaseSendPasswordResetEmail(
                                email: $email,
                                lang: $lang
                                )
                            })";

// Sign-in replies carry a session: nothing of theirs is logged but the code and errors.
constexpr PostOptions kSignInOptions{.privateReply = true};

}  // namespace

// Members are destroyed in reverse order, so the owner of the background tasks goes before the
// transport those tasks post through.
struct Request::State {
    State(Endpoints endpoints, Services services) : transport(std::move(endpoints), std::move(services), true) {}
    GraphqlTransport transport;
    Core::Owner background;  // verification mails nobody waits for
};

namespace {

// Yields a reference, so that Install and Uninstall can replace the pointer itself. The static is
// made on the first call, whatever the order in which other statics start.
std::shared_ptr<Request::State>& Slot() {
    static std::shared_ptr<Request::State> state;
    return state;
}

}  // namespace

// Yields a copy of the pointer: the caller's share keeps the state alive over its awaits even when
// Uninstall empties the slot meanwhile.
std::shared_ptr<Request::State> Request::Current() {
    auto state = Slot();
    if (!state) throw std::logic_error("the engine's storefront client is not installed");
    return state;
}

namespace {

/// Stores the session of a signed-in user and yields its record.
Core::Task<Json> SignedIn(std::shared_ptr<Request::State> state, Json reply, std::string path, std::string lang) {
    // A missing user comes back as null and is refused on the next line, before anything is
    // stored, so a failed sign-in leaves the earlier session as it was.
    Json user = ObjectOrNull(reply, path);
    if (!user.is_object()) throw RequestError(RequestError::Kind::Format, "the reply has no user at " + path);
    auto& preferences = *state->transport.Using().preferences;
    const Json* token = JSON::Get(user, "token");
    // Has to precede the mail below, whose request sends the stored token. A token that is missing
    // or not a string is stored as empty text and replaces the earlier one.
    preferences.SetString("token", token && token->is_string() ? token->get<std::string>() : std::string());
    // Only an explicit false sends a mail; a record without the member, or with another kind of
    // value there, does not.
    if (const Json* verified = JSON::Get(user, "email_verified"); verified && verified->is_boolean() && !*verified) {
        // The language is a parameter, not a capture: parameters are kept in the coroutine's
        // frame, while captures would go with this temporary lambda at the end of the statement.
        state->background.Spawn([](std::string lang) -> Core::Task<void> {
            try {
                co_await Request::FirebaseSendEmailVerification(std::move(lang));
            } catch (const std::exception&) {
                // The sign-in stands whether or not the mail goes out.
            }
        }(lang));
    }
    preferences.SetString("user", JSON::Stringify(user));
    preferences.Save();
    co_return user;
}

}  // namespace

void Request::Uninstall() {
    auto& slot = Slot();
    // Background tasks hold the state they run in; cancelling them lets it go.
    if (slot) slot->background.CancelAll();
    // Does nothing on an empty slot. A request still being awaited holds its own share, so the
    // state itself goes when the last of them ends.
    slot.reset();
}

void Request::Install(Endpoints endpoints, Services services) {
    // Checked before Uninstall, so that a refused endpoint leaves the client already installed in
    // place.
    CheckEndpoints(endpoints);
    Uninstall();
    auto& slot = Slot();
    slot = std::make_shared<State>(std::move(endpoints), std::move(services));
}

// The reference holds no share of the state; do not keep it past Install or Uninstall.
GraphqlTransport& Request::Transport() { return Current()->transport; }

Core::Task<Json> Request::GraphqlApiAsync(Json body, Json headers) {
    auto state = Current();
    co_return co_await state->transport.GraphqlApiAsync(std::move(body), std::move(headers));
}

Core::Task<Json> Request::PostAsync(std::string url, Json body, Json headers) {
    auto state = Current();
    co_return co_await state->transport.PostAsync(std::move(url), std::move(body), std::move(headers));
}

Core::Task<Json> Request::FirebaseLogin(std::string username, std::string password, std::string lang) {
    auto state = Current();
    Json body = {{"query", kLogin},
                 {"variables", {{"email", std::move(username)}, {"password", std::move(password)}, {"lang", lang}}}};
    Json reply = co_await state->transport.GraphqlApiAsync(std::move(body), nullptr, kSignInOptions);
    // Has to match the operation's name in the query, since the server puts the result under that
    // name.
    std::string path = "data.firebaseLogin";
    co_return co_await SignedIn(state, std::move(reply), std::move(path), std::move(lang));
}

Core::Task<Json> Request::FirebaseSignin(std::string username, std::string password, std::string lang, int storeId) {
    auto state = Current();
    Json variables = {{"email", std::move(username)},
                      {"password", std::move(password)},
                      {"lang", lang},
                      {"register", {{"type", kClientKind}, {"meta", {{"lang", lang}, {"storeId", storeId}}}}}};
    Json body = {{"query", kSignin}, {"variables", std::move(variables)}};
    Json reply = co_await state->transport.GraphqlApiAsync(std::move(body), nullptr, kSignInOptions);
    std::string path = "data.firebaseSignin";
    co_return co_await SignedIn(state, std::move(reply), std::move(path), std::move(lang));
}

Core::Task<Json> Request::FirebaseSendEmailVerification(std::string lang) {
    auto state = Current();
    // The body names no account; the request relies on the stored token that the default options
    // send along.
    Json body = {{"query", kVerification}, {"variables", {{"lang", std::move(lang)}}}};
    Json reply = co_await state->transport.GraphqlApiAsync(std::move(body));
    const char* path = "data.firebaseSendEmailVerification";
    co_return ObjectOrNull(reply, path);
}

Core::Task<Json> Request::FirebaseSendPasswordResetEmail(std::string email, std::string lang) {
    auto state = Current();
    Json body = {{"query", kPasswordReset}, {"variables", {{"email", std::move(email)}, {"lang", std::move(lang)}}}};
    Json reply = co_await state->transport.GraphqlApiAsync(std::move(body));
    const char* path = "data.firebaseSendPasswordResetEmail";
    co_return ObjectOrNull(reply, path);
}

Core::Task<Json> Request::GetStoreConfig(int storeId, std::string path) {
    // StoreReports takes the transport by reference, so this frame has to hold the state until the
    // report ends. Returning the report's task directly would drop that share too early.
    auto state = Current();
    co_return co_await StoreReports::GetStoreConfig(state->transport, storeId, std::move(path));
}

Core::Task<Json> Request::AddStorePlayTime(int storeId, std::string type) {
    auto state = Current();
    co_return co_await StoreReports::AddStorePlayTime(state->transport, storeId, std::move(type));
}

Core::Task<Json> Request::SetStorePlayTime(int status) {
    auto state = Current();
    co_return co_await StoreReports::SetStorePlayTime(state->transport, status);
}

}  // namespace Render::Apis
