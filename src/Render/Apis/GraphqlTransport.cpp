/*
 * Posts JSON to a GraphQL endpoint and yields the reply object or throws a RequestError.
 * GraphqlApiAsync settles on the shared endpoint, then PostAsync renews the token if asked, sends,
 * and moves to another fallback when an endpoint fails. ReadReply has the last word: only a reply
 * whose code is "0" counts as success. The current endpoint and the remaining fallbacks are shared
 * by the requests of one transport, so a failure in one changes where later ones go.
 */
#include "Render/Apis/GraphqlTransport.h"

#include <optional>
#include <random>

#include "Core/Json.h"
#include "Core/Log.h"
#include "Core/Strings.h"
#include "Platform/Storage/Preferences.h"
#include "Render/Apis/ClockedSend.h"
#include "Render/Utils/Json.h"
#include "Render/Utils/LogLog.h"

namespace Render::Apis {
namespace {

using Core::IsBlank;
using Core::Json;
using Render::Utils::JSON;

// Matches any part of the name regardless of case, so "accessToken" counts as well as "token".
bool IsSecretName(std::string_view header) {
    const std::string name = Core::Lower(header);
    for (const char* word : {"token", "password", "secret"}) {
        if (name.find(word) != std::string::npos) return true;
    }
    return false;
}

// Only what cannot have reached the server: a request refused before sending, or a
// TLS handshake that failed before any of the request went out.
bool NeverSent(const Platform::Net::Response& response) {
    using Platform::Net::ErrorKind;
    return response.error == ErrorKind::Invalid || response.error == ErrorKind::Tls;
}

}  // namespace

// A missing or null code gives an empty string, which ReadReply treats as a failure because it is
// not "0".
std::string ReplyCode(const Json& reply) {
    const Json* code = reply.is_object() ? JSON::Get(reply, "code") : nullptr;
    if (!code || code->is_null()) return "";
    return Core::JsonText(*code);
}

// An absent member and an explicit null both come back as null; any other value that is not an
// object throws a Format error naming its path and type.
Json ObjectOrNull(const Json& reply, std::string_view path) {
    const Json* value = JSON::Get(reply, path);
    if (!value || value->is_null()) return nullptr;
    if (!value->is_object()) {
        throw RequestError(RequestError::Kind::Format, std::string(path) + " is a " + value->type_name());
    }
    return *value;
}

std::string FirstErrorMessage(const Json& reply) {
    if (!reply.is_object()) return "";
    const Json* message = JSON::Get(reply, "errors[0].message");
    if (!message || message->is_null()) return "";
    return Core::JsonText(*message);
}

// Builds a copy for the log and leaves the reply itself untouched. A member with a secret name is
// hidden whole, even if it is an object, while a null stays visible: {"token":"x","id":5} becomes
// {"token":"[hidden]","id":5}.
Json WithoutSecrets(const Json& value) {
    if (value.is_array()) {
        Json out = Json::array();
        for (const auto& item : value) out.push_back(WithoutSecrets(item));
        return out;
    }
    if (!value.is_object()) return value;
    Json out = Json::object();
    for (const auto& [name, member] : value.items()) {
        out[name] = IsSecretName(name) && !member.is_null() ? Json("[hidden]") : WithoutSecrets(member);
    }
    return out;
}

GraphqlTransport::GraphqlTransport(Endpoints endpoints, Services services, bool logNoUrls)
    : endpoints_(std::move(endpoints)),
      fallbacks_(endpoints_.fallbacks),
      services_(std::move(services)),
      logNoUrls_(logNoUrls) {}

// Takes a random fallback out of the list, so it is not drawn twice. Once the list is empty the
// main endpoint is returned; on "steam" it is returned at once and the list is not touched.
std::string GraphqlTransport::PickOneGraphqlUrl() {
    if (EnginePlatform::platform == "steam") return endpoints_.main;
    if (fallbacks_.empty()) {
        if (logNoUrls_) Render::LogLog::Error("no urls");
        return endpoints_.main;
    }
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<size_t> index(0, fallbacks_.size() - 1);
    const auto at = fallbacks_.begin() + static_cast<std::ptrdiff_t>(index(random));
    // The string has to be moved out before erase invalidates the iterator.
    std::string chosen = std::move(*at);
    fallbacks_.erase(at);
    return chosen;
}

// The choice sticks until a failed request replaces it. Callers that wait should copy the result,
// since the reference follows current_.
const std::string& GraphqlTransport::EnsureEndpoint() {
    if (IsBlank(current_)) current_ = PickOneGraphqlUrl();
    return current_;
}

Core::Task<Json> GraphqlTransport::GraphqlApiAsync(Json body, Json headers, PostOptions options) {
    // Chosen before the first wait, so requests started together share the endpoint.
    std::string url = EnsureEndpoint();
    co_return co_await PostAsync(std::move(url), std::move(body), std::move(headers), options);
}

Platform::Net::Request GraphqlTransport::BuildRequest(const std::string& url, const Json& body, const Json& headers,
                                                      const std::string& token) const {
    Platform::Net::Request request;
    request.method = "POST";
    request.url = url;
    request.body = JSON::Stringify(body);
    if (headers.is_object()) {
        for (const auto& [name, value] : headers.items()) request.headers.Set(name, Core::JsonText(value));
    }
    request.headers.Set("Content-Type", "application/json");
    request.headers.Set("Accept", "application/json");
    if (!token.empty()) request.headers.Set("Authorization", "Bearer " + token);
    return request;
}

// Each retry uses up one fallback, which bounds the loop: if the current endpoint fails with one
// fallback left, that one is tried, and a second failure finds the list empty and throws. Token
// and request are made anew on each pass, from a body and headers that stay unchanged.
Core::Task<Json> GraphqlTransport::PostAsync(std::string url, Json body, Json headers, PostOptions options) {
    if (body.is_null()) body = Json::object();
    if (headers.is_null()) headers = Json::object();
    auto& preferences = *services_.preferences;
    for (;;) {
        std::string token = options.authorize ? preferences.GetString("token") : std::string();
        if (options.authorize && options.renew && !token.empty() && renewal_) {
            co_await renewal_();
            // The renewal may have replaced the token; the request carries the current one.
            token = preferences.GetString("token");
        }
        Core::Log::Debug([&] { return "POST " + url; });
        auto request = BuildRequest(url, body, headers, token);
        request.once = options.once;
        auto response =
            co_await SendWithin(*services_.http, *services_.clock, std::move(request), {.total = kTimeoutSeconds});
        if (!response.Ok()) {
            Render::LogLog::Error(response.errorText + ", URL:" + url);
            // Statuses 200 to 400 go on to ReadReply even when the response is not Ok, so the
            // error in the body can be reported. A timeout has status 0 and so counts as a failed
            // endpoint, as does 401 or 500.
            if (response.status < 200 || response.status > 400) {
                if (EnginePlatform::platform == "steam" || fallbacks_.empty()) {
                    throw RequestError(RequestError::Kind::Transport, response.errorText, response.status);
                }
                current_ = PickOneGraphqlUrl();
                if (options.once && !NeverSent(response)) {
                    // It may have run there: later requests go elsewhere, this one is not repeated.
                    throw RequestError(RequestError::Kind::Transport, response.errorText, response.status);
                }
                url = current_;
                continue;
            }
        }
        co_return ReadReply(url, response, options);
    }
}

Json GraphqlTransport::ReadReply(const std::string& url, const Platform::Net::Response& response,
                                 const PostOptions& options) const {
    // A body that is no JSON at all (a gateway's page, a reply cut short) is a reply of the
    // wrong form like any other, not an error of the reader.
    std::optional<Json> read = Core::TryParseJson(response.body);
    if (!read) throw RequestError(RequestError::Kind::Format, "the reply is not JSON", response.status);
    Json reply = std::move(*read);
    if (!reply.is_object()) {
        throw RequestError(RequestError::Kind::Format,
                           std::string("the reply is a JSON ") + reply.type_name() + ", not an object",
                           response.status);
    }
    const std::string code = ReplyCode(reply);
    // The code alone decides here, whatever the HTTP status was.
    if (code == "0") return reply;
    Json shown = WithoutSecrets(reply);
    // Hides all data of a private reply, whatever its members are called, but leaves code and
    // errors readable in the log.
    if (options.privateReply && shown.contains("data") && !shown["data"].is_null()) shown["data"] = "[hidden]";
    Render::LogLog::Error(code + ", URL:" + url + ", response " + JSON::Stringify(shown));
    // The message comes from the full reply, not the masked copy, and is empty when the reply has
    // no first error message.
    throw RequestError(RequestError::Kind::Reply, FirstErrorMessage(reply), response.status);
}

}  // namespace Render::Apis
