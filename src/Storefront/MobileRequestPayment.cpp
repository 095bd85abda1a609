// Adding credit, the server's classify values and the store reports.
#include "Render/Apis/StoreReports.h"
#include "Storefront/MobileRequest.h"
#include "Storefront/MobileRequestState.h"
#include "Storefront/Selections.h"

namespace Render::Apis {
namespace {

using Core::Json;
namespace S = Selections;

/// Payment providers with their methods; their secret values are never asked for.
std::string ProviderList() {
    // Used by both FindPaymentProvider overloads, so their replies can be read in the same way.
    // The methods are nested in each provider and have no paging of their own; the paging facts
    // count the providers.
    return S::PagedList(
        "id provider_key name api_url appid public_key state meta created_at updated_at\n"
        "      payment_provider_method { id provider_key method support_currency created_at updated_at }");
}

}  // namespace

// Filters by state alone. The other variables are declared but given no value, which their
// nullable types allow; the single state counts as a list of one.
Core::Task<Json> MobileRequest::FindPaymentProvider(int state) {
    const auto parameters = S::Declare({{"id", "[UInt!]"},
                                        {"provider_key", "[String!]"},
                                        {"appid", "[String!]"},
                                        {"state", "[UInt!]"},
                                        {"method", "[String!]"},
                                        {"support_currency", "String"},
                                        {"q", "PaginationInput"}});
    Json body = {{"query", S::Operation("query", "findPaymentProvider", parameters, ProviderList())},
                 {"variables", {{"state", state}}}};
    co_return co_await Send(std::move(body));
}

// Declares no "q", so paging cannot be asked for here without adding it to the list.
// support_currency is declared but left unset, which its nullable type allows.
Core::Task<Json> MobileRequest::FindPaymentProvider(int state, std::string method) {
    const auto parameters = S::Declare({{"state", "[UInt!]"}, {"method", "[String!]"}, {"support_currency", "String"}});
    Json body = {{"query", S::Operation("query", "findPaymentProvider", parameters, ProviderList())},
                 {"variables", {{"state", state}, {"method", std::move(method)}}}};
    co_return co_await Send(std::move(body));
}

// The empty selection makes Operation leave out the braces, as GraphQL demands for a field without
// subfields. The platform is always sent: "" goes out as an empty string, not as an absent value.
Core::Task<Json> MobileRequest::FindPaymentMethod(std::string platform) {
    Json body = {{"query", S::Operation("query", "findPaymentMethod", S::Declare({{"platform", "String"}}), "")},
                 {"variables", {{"platform", std::move(platform)}}}};
    co_return co_await Send(std::move(body));
}

// The amount is a single whole number for a variable declared as a list: 500 is read as [500].
// With no selection, the reply holds a bare value under the field's name and not an object with
// fields.
Core::Task<Json> MobileRequest::preRechargeAccount(std::string currency_id, int amount) {
    const auto parameters = S::Declare({{"currency_id", "String!"}, {"amount", "[UInt!]"}});
    Json body = {{"query", S::Operation("mutation", "preRechargeAccount", parameters, "")},
                 {"variables", {{"currency_id", std::move(currency_id)}, {"amount", amount}}}};
    co_return co_await Send(std::move(body));
}

// The field asked for is "findClassify", so the reply's data stands under that key and not under
// this method's spelling. The parameter has a capital because `namespace` is a C++ keyword.
Core::Task<Json> MobileRequest::FindCalssify(std::string Namespace) {
    Json body = {
        {"query", S::Operation("query", "findClassify", S::Declare({{"namespace", "String"}}), "list { value }")},
        {"variables", {{"namespace", std::move(Namespace)}}}};
    co_return co_await Send(std::move(body));
}

// This and the two play-time calls build no document here: they lend the current State's transport
// to StoreReports, which makes the request, and return its reply as it comes.
Core::Task<Json> MobileRequest::GetStoreConfig(int id, std::string path) {
    auto state = Current();
    co_return co_await StoreReports::GetStoreConfig(state->transport, id, std::move(path));
}

Core::Task<Json> MobileRequest::AddStorePlayTime(int storeId, std::string type) {
    auto state = Current();
    co_return co_await StoreReports::AddStorePlayTime(state->transport, storeId, std::move(type));
}

// Takes a status and no store id, unlike AddStorePlayTime, so a caller cannot choose here which
// store it applies to.
Core::Task<Json> MobileRequest::SetStorePlayTime(int status) {
    auto state = Current();
    co_return co_await StoreReports::SetStorePlayTime(state->transport, status);
}

}  // namespace Render::Apis
