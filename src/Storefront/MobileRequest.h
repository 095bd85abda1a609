#pragma once
// The launcher's client of the storefront: sign-in and the session, service
// configuration, the catalogue, cart, orders, wish list, comments, articles,
// payments, classify values and store reports, and two plain downloads.
#include <memory>
#include <string>
#include <vector>

#include "Core/Json.h"
#include "Core/Signal.h"
#include "Core/Task.h"
#include "Render/Apis/GraphqlTransport.h"

namespace Render::Apis {

/// What the settings file tells the client; main fills it.
struct StorefrontSettings {
    Endpoints endpoints;
    /// The storefront's web domain and development domain, bare names that the two
    /// service-configuration queries send as "Referer".
    std::string webDomain;
    std::string devDomain;
    /// The country list on the content host.
    std::string countryListUrl;

    /// Reads the settings file's "defaultGraphqlUrl", "urls", "webDomain", "devDomain" and
    /// "countryListUrl"; a missing or mistyped key stays empty.
    static StorefrontSettings FromSettingsFile(const Core::Json& settings);
};

/// Process-wide, as the screens use it: the program's wiring calls Install once (a
/// test, before each case) and every operation then works on that state. It shares
/// no state with the engine's client.
///
/// Each GraphQL operation yields the whole reply envelope unless it says otherwise, and
/// fails with RequestError (Core::JsonError for a reply that is not JSON): the server's
/// first error message for a refused reply, the HTTP client's text for a failed transfer.
///
/// Before a request, a stored token older than an hour is renewed (one renewal at a
/// time); the request then carries the new token. A renewal that the server refuses, or
/// that finds no refresh token, raises RefreshRefused and fails the request. Signing in,
/// signing up, the password mail and the service configuration never wait on a renewal,
/// so a user whose session has lapsed can always sign in again.
class MobileRequest {
public:
    /// Token age in seconds beyond which a request renews the session first.
    static constexpr int64_t kTokenLifetime = 3600;

    /// Starts afresh: all fallbacks available, no endpoint in use, no renewal running.
    /// Fails with std::invalid_argument for an endpoint or the country list (when named)
    /// off HTTPS and off loopback.
    static void Install(StorefrontSettings settings, Services services);
    /// Cancels the work left in the background (verification mails) and drops the state.
    /// Call it before the services go; requests still awaited keep what they use.
    static void Uninstall();
    static GraphqlTransport& Transport();

    /// Raised when the session could not be renewed and the user must sign in again, with
    /// the text for the login panel's error line ("" when the server gave none).
    static Core::Signal<const std::string&>& RefreshRefused();
    /// True while a renewal runs.
    static bool RefreshingToken();

    // Transport
    static std::string PickOneGraphqlUrl() { return Transport().PickOneGraphqlUrl(); }
    static Core::Task<Core::Json> GraphqlApiAsync(Core::Json body, Core::Json headers = nullptr);
    static Core::Task<Core::Json> PostAsync(std::string url, Core::Json body, Core::Json headers = nullptr);

    // Sign-in, session and user. The three sign-ins store "token", "refreshToken",
    // "tokenTimestamp" and "user" and yield the user record; an unverified address is
    // sent a verification mail (awaited by FirebaseLogin), whose failure changes nothing.
    static Core::Task<Core::Json> FirebaseLogin(std::string username, std::string password, std::string lang);
    static Core::Task<Core::Json> FirebaseSignin(std::string username, std::string password, std::string lang,
                                                 int storeId);
    static Core::Task<Core::Json> FirebaseSignUp(std::string email, std::string password, std::string lang);
    /// Yields "data.firebaseSendEmailVerification" (an object, or null).
    static Core::Task<Core::Json> FirebaseSendEmailVerification(std::string lang);
    static Core::Task<Core::Json> FirebaseSendPasswordResetEmail(std::string email, std::string lang);
    static Core::Task<Core::Json> SetUserCountry(std::string country);
    static Core::Task<Core::Json> SetUserRegister(std::string type, std::string lang);
    /// Renews the session with the stored refresh token; the transport calls it when
    /// the token is old. Fails with RequestError (Kind::Session when refused).
    static Core::Task<Core::Json> firebaseRefreshToken();
    /// Yields "data.me" (an object, or null).
    static Core::Task<Core::Json> QueryMe(std::string role);
    static Core::Task<Core::Json> SetUser(std::string uuid, std::string nickname, std::string avatarUrl);

    // Service configuration and plain downloads
    static Core::Task<Core::Json> GetConfig();
    static Core::Task<Core::Json> getConfig2();
    /// The country list, a JSON array. Fails with Core::JsonError or RequestError.
    static Core::Task<Core::Json> GetCountryList();
    /// A game's JSON document from `url` (no token is sent); null when the transfer
    /// fails, stalls, or answers below 200 or above 400. Fails with Core::JsonError or
    /// RequestError for a reply that is not a JSON object.
    static Core::Task<Core::Json> GetGameJson(std::string url, Core::Json headers = nullptr);

    // Catalogue
    static Core::Task<Core::Json> FindStore(std::vector<int> id);
    static Core::Task<Core::Json> FindStore();
    static Core::Task<Core::Json> FindStore_Condition(Core::Json conditionObj);
    static Core::Task<Core::Json> FindStoreByKeywords(std::vector<std::string> keywords);
    /// The package addresses of a store; the SHA-256 digests given with them are noted, so
    /// that a download from one of them must match (PackageDownloads::NoteDigests).
    static Core::Task<Core::Json> FindStoreAssetBundleUrl(int id, std::string os);

    // Cart, orders, wish list, comments and articles
    static Core::Task<Core::Json> FindCartStore(std::string user_uuid);
    static Core::Task<Core::Json> FindCartStore(std::string uuid, int state);
    static Core::Task<Core::Json> AddCartStore(int storeID);
    static Core::Task<Core::Json> DelCartStore(std::string store_uuid);
    /// A purchase: after a failed transfer it is not sent again elsewhere unless it cannot
    /// have reached the server, so it is never charged twice.
    static Core::Task<Core::Json> AddCartCheckOut(std::vector<std::string> Store_UUIDs);
    static Core::Task<Core::Json> FindStoreOrder(std::string user_uuid, int state);
    /// A purchase, sent at most once as AddCartCheckOut is.
    static Core::Task<Core::Json> AddStoreOrder(int storeId, int type, int price);
    static Core::Task<Core::Json> AddWishList(int store_id);
    static Core::Task<Core::Json> DelWishList(std::string uuid);
    static Core::Task<Core::Json> AddStoreComment(int store_id, int vote, std::string comment);
    static Core::Task<Core::Json> SetStoreComment(std::string uuid, int vote, std::string comment);
    static Core::Task<Core::Json> FindStoreComment(int store_id);
    static Core::Task<Core::Json> FindArticle(std::vector<std::string> UUIDs);
    static Core::Task<Core::Json> FindArticleByKeyWords(std::vector<std::string> keywords);

    // Payment, classify values and store reports
    static Core::Task<Core::Json> FindPaymentProvider(int state);
    static Core::Task<Core::Json> FindPaymentProvider(int state, std::string method);
    static Core::Task<Core::Json> FindPaymentMethod(std::string platform);
    static Core::Task<Core::Json> preRechargeAccount(std::string currency_id, int amount);
    static Core::Task<Core::Json> FindCalssify(std::string Namespace);
    /// The three store reports never fail; they yield an empty object instead.
    static Core::Task<Core::Json> GetStoreConfig(int id, std::string path);
    static Core::Task<Core::Json> AddStorePlayTime(int storeId, std::string type);
    static Core::Task<Core::Json> SetStorePlayTime(int status);

    struct State;

private:
    static std::shared_ptr<State> Current();
    /// Sends an operation's body through the endpoint in use.
    static Core::Task<Core::Json> Send(Core::Json body, Core::Json headers = nullptr, PostOptions options = {});
    static Core::Task<Core::Json> SignedIn(std::shared_ptr<State> state, Core::Json reply, std::string path,
                                           std::string lang, bool awaitMail);
    static Core::Task<Core::Json> ServiceConfiguration(Core::Json body);
};

}  // namespace Render::Apis
