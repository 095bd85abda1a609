// The service configuration and the two plain downloads, which skip the GraphQL transport.
#include "Core/Log.h"
#include "Platform/Net/Client.h"
#include "Render/Apis/ClockedSend.h"
#include "Render/Utils/Json.h"
#include "Render/Utils/LogLog.h"
#include "Storefront/MobileRequest.h"
#include "Storefront/MobileRequestState.h"
#include "Storefront/Selections.h"

namespace Render::Apis {
namespace {

using Core::Json;
using Render::Utils::JSON;
namespace S = Selections;

/// A game document that receives nothing for this long, by the program's clock, has stalled.
constexpr double kGameJsonStallSeconds = 30;

// The names in the loop are GraphQL fields and so also the keys of the reply. Each asks for the
// same addresses, giving "env", then "account { ... }", "vellum { ... }" and so on, one to a line.
std::string ConfigDocument() {
    std::string sections;
    for (const char* section : {"account", "vellum", "vellumCore", "pay", "quillo", "quilloAdmin"}) {
        sections += std::string("\n    ") + section + " { " + S::UrlSetSelection() + " }";
    }
    return S::Operation("query", "getConfig", {}, "env" + sections);
}

// The same addresses as in ConfigDocument, but as one list whose entries are told apart by
// platform_key, where the other document has a fixed field for each section.
std::string Config2Document() {
    return S::Operation("query", "getConfig2", {}, "env\n    list { platform_key " + S::UrlSetSelection() + " }");
}

}  // namespace

// Both configuration queries pass through here, as they need a "Referer" and are sent with `renew`
// off; the other operations call Send with the body alone.
Core::Task<Json> MobileRequest::ServiceConfiguration(Json body) {
    auto state = Current();
    // The endpoint is chosen first, since the "Referer" depends on it.
    const std::string& endpoint = state->transport.EnsureEndpoint();
    const auto& settings = state->settings;
    // The test for an empty devDomain is needed because find("") succeeds at position 0: without
    // it, each endpoint would count as development and the "Referer" would be empty.
    const bool development = !settings.devDomain.empty() && endpoint.find(settings.devDomain) != std::string::npos;
    Json headers = {{"Referer", development ? settings.devDomain : settings.webDomain}};
    co_return co_await Send(std::move(body), std::move(headers), PostOptions{.renew = false});
}

Core::Task<Json> MobileRequest::GetConfig() {
    Json body = {{"query", ConfigDocument()}, {"variables", Json::object()}};
    co_return co_await ServiceConfiguration(std::move(body));
}

Core::Task<Json> MobileRequest::getConfig2() {
    Json body = {{"query", Config2Document()}};
    co_return co_await ServiceConfiguration(std::move(body));
}

// Goes straight to the HTTP client, with one limit on the whole transfer. The status is not looked
// at; the body alone decides between a list and a failure.
Core::Task<Json> MobileRequest::GetCountryList() {
    auto state = Current();
    Platform::Net::Request request;
    request.url = state->settings.countryListUrl;
    auto response = co_await SendWithin(*state->services.http, *state->services.clock, std::move(request),
                                        {.total = GraphqlTransport::kTimeoutSeconds});
    // Read whatever came: a failed transfer fails here, as text that is not a list.
    Json list = JSON::Parse(response.body);
    // A reply such as {"error": 1} parses well but is no list; the error then reads "the country
    // list is a JSON object, not an array".
    if (!list.is_array()) {
        throw RequestError(RequestError::Kind::Format,
                           std::string("the country list is a JSON ") + list.type_name() + ", not an array");
    }
    co_return list;
}

// A caller has three outcomes to handle: the document, null for a refused address or a failed
// status such as 404, and a thrown RequestError when the body parses to something other than an
// object.
Core::Task<Json> MobileRequest::GetGameJson(std::string url, Json headers) {
    auto state = Current();
    // Tested before the request is built, so nothing, the caller's headers included, is sent to a
    // refused address.
    if (!IsSafeEndpoint(url)) {
        Render::LogLog::Debug("refused a game document off HTTPS, URL:" + url);
        co_return nullptr;
    }
    Platform::Net::Request request;
    request.url = url;
    // Headers that are null or of another kind add nothing. A value that is not a string goes out
    // as its JSON text, so the number 5 becomes "5".
    if (headers.is_object()) {
        for (const auto& [name, value] : headers.items()) request.headers.Set(name, Core::JsonText(value));
    }
    request.headers.Set("Content-Type", "application/json");
    request.headers.Set("Accept", "application/json");
    // Only silence is limited, not the whole transfer: a large document may take several minutes
    // as long as data keeps arriving within each 30 seconds.
    auto response = co_await SendWithin(*state->services.http, *state->services.clock, std::move(request),
                                        {.idle = kGameJsonStallSeconds});
    if (!response.Ok()) {
        Render::LogLog::Debug(response.errorText + ", URL:" + url);
        if (response.status < 200 || response.status > 400) co_return nullptr;
    }
    Json document = JSON::Parse(response.body);
    if (!document.is_object()) {
        throw RequestError(RequestError::Kind::Format,
                           std::string("the game document is a JSON ") + document.type_name() + ", not an object");
    }
    co_return document;
}

}  // namespace Render::Apis
