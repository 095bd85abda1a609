#pragma once
// The engine's client of the storefront: the in-game sign-in and sign-up, the two
// account mails, the store's render configuration and the play-time reports.
#include <memory>
#include <string>

#include "Core/Json.h"
#include "Core/Task.h"
#include "Render/Apis/GraphqlTransport.h"

namespace Render::Apis {

/// Process-wide, like the engine statics: the program's wiring calls Install once
/// (a test, before each case), and every operation then works on that state. It
/// shares no state with the launcher's client.
///
/// Operations fail with RequestError (or Core::JsonError for a reply that is not
/// JSON); the server's refusal texts, such as "INVALID_PASSWORD", are the message.
/// The store reports never fail.
class Request {
public:
    /// Starts afresh: all fallbacks available, no endpoint in use.
    /// Fails with std::invalid_argument for an endpoint that is not HTTPS off loopback.
    static void Install(Endpoints endpoints, Services services);
    /// Cancels the work left in the background (verification mails) and drops the state.
    /// Call it before the services go; requests still awaited keep what they use.
    static void Uninstall();
    static GraphqlTransport& Transport();

    static std::string PickOneGraphqlUrl() { return Transport().PickOneGraphqlUrl(); }
    static Core::Task<Core::Json> GraphqlApiAsync(Core::Json body, Core::Json headers = nullptr);
    static Core::Task<Core::Json> PostAsync(std::string url, Core::Json body, Core::Json headers = nullptr);

    /// Signs in; stores "token" and "user" and yields the user record. An unverified
    /// address is sent a verification mail in the background.
    static Core::Task<Core::Json> FirebaseLogin(std::string username, std::string password, std::string lang);
    /// Signs in, making the account when the address is new; as FirebaseLogin.
    static Core::Task<Core::Json> FirebaseSignin(std::string username, std::string password, std::string lang,
                                                 int storeId);
    /// Yields the server's answer (an object, or null).
    static Core::Task<Core::Json> FirebaseSendEmailVerification(std::string lang);
    static Core::Task<Core::Json> FirebaseSendPasswordResetEmail(std::string email, std::string lang);

    static Core::Task<Core::Json> GetStoreConfig(int storeId, std::string path);
    static Core::Task<Core::Json> AddStorePlayTime(int storeId, std::string type);
    static Core::Task<Core::Json> SetStorePlayTime(int status);

    /// The kind of client named when an account is made from inside a game.
    static constexpr const char* kClientKind = "player";

    struct State;

private:
    static std::shared_ptr<State> Current();
};

}  // namespace Render::Apis
