#pragma once
// The storefront's GraphQL wire protocol, shared by the engine's client and the
// launcher's client. Each client owns its own transport, so the two share the
// rules and no state: each keeps its own fallback list and endpoint in use.
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Json.h"
#include "Core/Task.h"
#include "Platform/Net/Http.h"
#include "Render/Apis/Services.h"

namespace Render::Apis {

/// A request that failed. The message is the text callers show or look up: the
/// server's first error message for a refused reply, the HTTP client's text for a
/// failed transfer.
struct RequestError : std::runtime_error {
    enum class Kind {
        Transport,  ///< no usable reply came: no connection, a time-out, a status below 200 or above 400
        Reply,      ///< the server answered with a code other than 0
        Format,     ///< the reply is not a JSON object, or lacks what the operation reads
        Session,    ///< the session could not be renewed; the user has to sign in again
    };
    RequestError(Kind kind, const std::string& message, int status = 0)
        : std::runtime_error(message), kind(kind), status(status) {}
    Kind kind;
    int status;
};

/// How one request is sent.
struct PostOptions {
    /// Send the stored token as "Authorization".
    bool authorize = true;
    /// Let the client renew an old token before sending. Off for the requests that
    /// sign in and those a signed-out user makes, so they never depend on a session.
    bool renew = true;
    /// A request that must not run twice (a purchase): after a failed transfer it is
    /// sent again elsewhere only when it cannot have reached the server.
    bool once = false;
    /// Keep the reply's "data" out of the log (replies that carry a session).
    bool privateReply = false;
};

/// Posts GraphQL bodies to the storefront and reads the reply envelope.
///
/// The endpoint in use is chosen on the first request and kept; a failed transfer
/// (no reply, a time-out, a status below 200 or above 400) moves it to a fallback
/// picked at random, each fallback at most once. Each attempt is limited to five
/// seconds of the services' clock. A reply is accepted when its "code" reads 0.
/// Operations fail with RequestError, or Core::JsonError for a reply that is not JSON.
/// Tokens, passwords and request bodies never reach the log.
class GraphqlTransport {
public:
    static constexpr double kTimeoutSeconds = 5;

    /// Runs before a request that allows it, when a token is stored; may renew the
    /// token, or fail to stop the request. The request then reads the token again.
    using Renewal = std::function<Core::Task<void>()>;

    /// `logNoUrls`: write an error line when the fallbacks are used up at a choice.
    GraphqlTransport(Endpoints endpoints, Services services, bool logNoUrls);

    void SetRenewal(Renewal renewal) { renewal_ = std::move(renewal); }

    /// The main endpoint for the "steam" platform or once no fallback is left;
    /// otherwise a fallback drawn at random and taken off the list.
    std::string PickOneGraphqlUrl();
    /// The endpoint in use, chosen now when there is none yet.
    const std::string& EnsureEndpoint();

    /// Posts `body` to the endpoint in use.
    Core::Task<Core::Json> GraphqlApiAsync(Core::Json body, Core::Json headers = nullptr, PostOptions options = {});
    /// Posts `body` to `url`; a failed transfer moves to the next endpoint as described above.
    Core::Task<Core::Json> PostAsync(std::string url, Core::Json body, Core::Json headers = nullptr,
                                     PostOptions options = {});

    const std::string& Current() const { return current_; }
    const std::vector<std::string>& Fallbacks() const { return fallbacks_; }
    const Endpoints& Configured() const { return endpoints_; }
    const Services& Using() const { return services_; }

private:
    Platform::Net::Request BuildRequest(const std::string& url, const Core::Json& body, const Core::Json& headers,
                                        const std::string& token) const;
    Core::Json ReadReply(const std::string& url, const Platform::Net::Response& response,
                         const PostOptions& options) const;

    Endpoints endpoints_;
    std::vector<std::string> fallbacks_;
    std::string current_;
    Services services_;
    bool logNoUrls_;
    Renewal renewal_;
};

/// The reply's "code" as text ("" when absent).
std::string ReplyCode(const Core::Json& reply);
/// The text at "errors[0].message", or "".
std::string FirstErrorMessage(const Core::Json& reply);
/// The object at `path` of a reply; null when there is none. Another kind of value fails with a Format RequestError.
Core::Json ObjectOrNull(const Core::Json& reply, std::string_view path);
/// A copy of `value` fit for the log: every member whose name speaks of a token,
/// password or secret has its value replaced.
Core::Json WithoutSecrets(const Core::Json& value);

}  // namespace Render::Apis
