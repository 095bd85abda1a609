// The players' comments and votes on a store.
#include "Storefront/MobileRequest.h"
#include "Storefront/Selections.h"

namespace Render::Apis {
namespace {

using Core::Json;
namespace S = Selections;

// The selection that all three operations share, so their entries have one shape. Only
// SetStoreComment passes true, which adds the platform fields to the nested store; "tag_bind" is
// never asked for here.
std::string Comment(bool platform) {
    return "uuid store_id vote comment created_at updated_at user { " + S::UserSelection() + " }\n      store { " +
           S::StoreSelection({.platform = platform}) + " }";
}

}  // namespace

// All three variables are declared non-null and always sent; a vote without words goes out with ""
// as its comment, which still satisfies "String!".
Core::Task<Json> MobileRequest::AddStoreComment(int store_id, int vote, std::string comment) {
    const auto parameters = S::Declare({{"store_id", "UInt!"}, {"vote", "Int!"}, {"comment", "String!"}});
    Json body = {{"query", S::Operation("mutation", "addStoreComment", parameters, Comment(false))},
                 {"variables", {{"store_id", store_id}, {"comment", std::move(comment)}, {"vote", vote}}}};
    co_return co_await Send(std::move(body));
}

// The entry is named by its uuid, not by its store. Vote and comment are both required, so a
// caller that changes one must pass the other's present value along with it.
Core::Task<Json> MobileRequest::SetStoreComment(std::string uuid, int vote, std::string comment) {
    const auto parameters = S::Declare({{"uuid", "UUID!"}, {"vote", "Int!"}, {"comment", "String!"}});
    Json body = {{"query", S::Operation("mutation", "setStoreComment", parameters, Comment(true))},
                 {"variables", {{"uuid", std::move(uuid)}, {"comment", std::move(comment)}, {"vote", vote}}}};
    co_return co_await Send(std::move(body));
}

// Sends no "q", so the server decides which page comes; hasNextPage in the reply's pageInfo tells
// whether there are more. The single store_id counts as a list of one.
Core::Task<Json> MobileRequest::FindStoreComment(int store_id) {
    const auto parameters = S::Declare({{"store_id", "[UInt!]"}, {"q", "PaginationInput"}});
    Json body = {{"query", S::Operation("query", "findStoreComment", parameters, S::PagedList(Comment(false)))},
                 {"variables", {{"store_id", store_id}}}};
    co_return co_await Send(std::move(body));
}

}  // namespace Render::Apis
