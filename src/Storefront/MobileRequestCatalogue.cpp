// The catalogue, and the user's dealings with store entries: cart, orders, wish
// list, comments and the news articles.
#include "Core/Log.h"
#include "Render/Utils/Json.h"
#include "Storefront/Download.h"
#include "Storefront/MobileRequest.h"
#include "Storefront/Selections.h"

namespace Render::Apis {
namespace {

using Core::Json;
using Render::Utils::JSON;
namespace S = Selections;

constexpr const char* kPlatformKey = "quillo";
// Purchases: a failed transfer is not sent again where it may already have been charged.
constexpr PostOptions kPurchase{.once = true};

S::Parameters FindStoreParameters() {
    return S::Declare({{"id", "[UInt!]"},
                       {"user_uuid", "[UUID!]"},
                       {"search_type", "String"},
                       {"status", "String"},
                       {"tag_id", "[UInt]"},
                       {"platform_key", "[String!]"},
                       {"type", "[UInt!]"},
                       {"release_type", "[UInt!]"},
                       {"categories", "[String!]"},
                       {"labels", "[String!]"},
                       {"condition", "JSON"},
                       {"keywords", "[String!]"},
                       {"q", "PaginationInput"}});
}

std::string PagedList(const std::string& item) {
    return "list {\n      " + item + "\n    }\n    " + S::PageSelection();
}

Json FindStoreBody(S::StoreFields fields, Json variables) {
    return {{"query", S::Operation("query", "findStore", FindStoreParameters(), PagedList(S::StoreSelection(fields)))},
            {"variables", std::move(variables)}};
}

std::string CartEntry(bool platform) {
    return std::string("id uuid store_id ") + (platform ? "platform_key " : "") +
           "country price discount state meta created_at updated_at\n      store { " + S::StoreSelection() + " }";
}

std::string Comment(bool platform) {
    return "uuid store_id vote comment created_at updated_at user { " + S::UserSelection() + " }\n      store { " +
           S::StoreSelection({.platform = platform}) + " }";
}

std::string Article() {
    return "uuid category headline text hyperlinks meta t state broadcast_state broadcast_path\n"
           "      broadcast_started_at broadcast_ended_at published_at created_at updated_at\n"
           "      tags { " +
           S::TagSelection() + " tag_lang { id lang name created_at updated_at } }";
}

Json FindArticleBody(Json variables) {
    const auto parameters = S::Declare({{"uuid", "[UUID!]"},
                                        {"category", "[String!]"},
                                        {"keywords", "[String!]"},
                                        {"condition", "JSON"},
                                        {"state", "[UInt!]"},
                                        {"broadcast_state", "[UInt!]"},
                                        {"broadcast_path", "[String!]"},
                                        {"published_at_start", "DateTime"},
                                        {"published_at_end", "DateTime"},
                                        {"updated_at_start", "DateTime"},
                                        {"updated_at_end", "DateTime"},
                                        {"created_at_start", "DateTime"},
                                        {"created_at_end", "DateTime"},
                                        {"q", "PaginationInput"}});
    return {{"query", S::Operation("query", "findArticle", parameters, PagedList(Article()))},
            {"variables", std::move(variables)}};
}

}  // namespace

// Catalogue ------------------------------------------------------------------

Core::Task<Json> MobileRequest::FindStore(std::vector<int> id) {
    Json ids = id;
    Core::Log::Debug(ids.dump());
    Json body = FindStoreBody({.tagBinds = true}, {{"platform_key", kPlatformKey}, {"id", std::move(ids)}});
    co_return co_await Send(std::move(body));
}

Core::Task<Json> MobileRequest::FindStore() {
    const S::Parameters inline_{.passed = std::string("platform_key: \"") + kPlatformKey + "\""};
    Json body = {
        {"query", S::Operation("query", "findStore", inline_, PagedList(S::StoreSelection({.tagBinds = true})))}};
    co_return co_await Send(std::move(body));
}

Core::Task<Json> MobileRequest::FindStore_Condition(Json conditionObj) {
    Core::Log::Debug("FindStore_Condition::" + conditionObj.dump());
    Json body = FindStoreBody({.platform = true, .tagBinds = true},
                              {{"platform_key", kPlatformKey}, {"condition", std::move(conditionObj)}});
    co_return co_await Send(std::move(body));
}

Core::Task<Json> MobileRequest::FindStoreByKeywords(std::vector<std::string> keywords) {
    Json body = FindStoreBody({.platform = true, .tagBinds = true},
                              {{"platform_key", kPlatformKey}, {"keywords", std::move(keywords)}});
    co_return co_await Send(std::move(body));
}

Core::Task<Json> MobileRequest::FindStoreAssetBundleUrl(int id, std::string os) {
    const auto parameters = S::Declare({{"id", "[UInt!]"}, {"os", "String!"}});
    Json body = {{"query", S::Operation("query", "findStoreAssetBundleUrl", parameters, "")},
                 {"variables", {{"id", id}, {"os", std::move(os)}}}};
    Json reply = co_await Send(std::move(body));
    // The downloads of these addresses are checked against the digests given with them.
    Render::View::PackageDownloads::NoteDigests(JSON::JArrayGet(reply, "data.findStoreAssetBundleUrl"));
    co_return reply;
}

// Cart and orders --------------------------------------------------------------

Core::Task<Json> MobileRequest::FindCartStore(std::string user_uuid) {
    const auto parameters = S::Declare(
        {{"platform_key", "[String!]"}, {"state", "[UInt!]"}, {"user_uuid", "UUID"}, {"q", "PaginationInput"}});
    Json body = {{"query", S::Operation("query", "findCartStore", parameters, PagedList(CartEntry(true)))},
                 {"variables", {{"platform_key", kPlatformKey}, {"user_uuid", std::move(user_uuid)}}}};
    Json reply = co_await Send(std::move(body));
    Core::Log::Debug(reply.dump());
    co_return reply;
}

Core::Task<Json> MobileRequest::FindCartStore(std::string uuid, int state) {
    const auto parameters = S::Declare({{"state", "[UInt!]"}, {"user_uuid", "UUID"}, {"q", "PaginationInput"}});
    Json body = {{"query", S::Operation("query", "findCartStore", parameters, PagedList(CartEntry(false)))},
                 {"variables", {{"user_uuid", std::move(uuid)}, {"state", state}}}};
    co_return co_await Send(std::move(body));
}

Core::Task<Json> MobileRequest::AddCartStore(int storeID) {
    Json body = {
        {"query", S::Operation("mutation", "addCartStore", S::Declare({{"store_id", "UInt!"}}), CartEntry(false))},
        {"variables", {{"store_id", storeID}}}};
    co_return co_await Send(std::move(body));
}

Core::Task<Json> MobileRequest::DelCartStore(std::string store_uuid) {
    Json body = {{"query", S::Operation("mutation", "delCartStore", S::Declare({{"uuid", "UUID!"}}), "")},
                 {"variables", {{"uuid", std::move(store_uuid)}}}};
    co_return co_await Send(std::move(body));
}

Core::Task<Json> MobileRequest::AddCartCheckOut(std::vector<std::string> Store_UUIDs) {
    const std::string checkout =
        "id uuid country price discount created_at updated_at\n"
        "    cart_checkout_store { id uuid store_id country price discount state created_at updated_at\n"
        "      store { " +
        S::StoreSelection() + " } }";
    Json body = {
        {"query", S::Operation("mutation", "addCartCheckout", S::Declare({{"cart_store_uuid", "[UUID!]!"}}), checkout)},
        {"variables", {{"cart_store_uuid", std::move(Store_UUIDs)}}}};
    co_return co_await Send(std::move(body), nullptr, kPurchase);
}

Core::Task<Json> MobileRequest::FindStoreOrder(std::string user_uuid, int state) {
    const auto parameters = S::Declare({{"platform_key", "[String!]"},
                                        {"store_id", "[UInt!]"},
                                        {"user_uuid", "UUID"},
                                        {"seller_user_uuid", "UUID"},
                                        {"type", "[UInt!]"},
                                        {"country", "[String!]"},
                                        {"state", "[UInt!]"},
                                        {"settled", "[UInt!]"},
                                        {"updated_at_start", "DateTime"},
                                        {"updated_at_end", "DateTime"},
                                        {"created_at_start", "DateTime"},
                                        {"created_at_end", "DateTime"},
                                        {"q", "PaginationInput"}});
    const std::string user = S::UserSelection();
    const std::string order =
        "uuid store_id platform_key type country price discount state settled meta paid_at refund_at settled_at\n"
        "      created_at updated_at\n      store { " +
        S::StoreSelection({.platform = true}) + " }\n      user { " + user + " } seller { " + user + " }";
    Json body = {
        {"query", S::Operation("query", "findStoreOrder", parameters, PagedList(order))},
        {"variables", {{"platform_key", kPlatformKey}, {"user_uuid", std::move(user_uuid)}, {"state", state}}}};
    co_return co_await Send(std::move(body));
}

Core::Task<Json> MobileRequest::AddStoreOrder(int storeId, int type, int price) {
    Json body = {
        {"query", S::Operation("mutation", "addStoreOrder", S::Declare({{"store_order", "AddStoreOrderInput!"}}),
                               "uuid store_id type price", "AddStoreOrder")},
        {"variables", {{"store_order", {{"store_id", storeId}, {"type", type}, {"price", price}}}}}};
    co_return co_await Send(std::move(body), nullptr, kPurchase);
}

// Wish list, comments and articles ------------------------------------------------

Core::Task<Json> MobileRequest::AddWishList(int store_id) {
    Core::Log::Debug(std::to_string(store_id));
    const std::string entry = "uuid store_id memo created_at updated_at\n    store { " + S::StoreSelection() + " }";
    Json body = {{"query", S::Operation("mutation", "addWishlist",
                                        S::Declare({{"store_id", "UInt!"}, {"memo", "String"}}), entry)},
                 {"variables", {{"store_id", store_id}}}};
    co_return co_await Send(std::move(body));
}

Core::Task<Json> MobileRequest::DelWishList(std::string uuid) {
    Json body = {{"query", S::Operation("mutation", "delWishlist", S::Declare({{"uuid", "UUID!"}}), "")},
                 {"variables", {{"uuid", std::move(uuid)}}}};
    co_return co_await Send(std::move(body));
}

Core::Task<Json> MobileRequest::AddStoreComment(int store_id, int vote, std::string comment) {
    const auto parameters = S::Declare({{"store_id", "UInt!"}, {"vote", "Int!"}, {"comment", "String!"}});
    Json body = {{"query", S::Operation("mutation", "addStoreComment", parameters, Comment(false))},
                 {"variables", {{"store_id", store_id}, {"comment", std::move(comment)}, {"vote", vote}}}};
    co_return co_await Send(std::move(body));
}

Core::Task<Json> MobileRequest::SetStoreComment(std::string uuid, int vote, std::string comment) {
    const auto parameters = S::Declare({{"uuid", "UUID!"}, {"vote", "Int!"}, {"comment", "String!"}});
    Json body = {{"query", S::Operation("mutation", "setStoreComment", parameters, Comment(true))},
                 {"variables", {{"uuid", std::move(uuid)}, {"comment", std::move(comment)}, {"vote", vote}}}};
    co_return co_await Send(std::move(body));
}

Core::Task<Json> MobileRequest::FindStoreComment(int store_id) {
    const auto parameters = S::Declare({{"store_id", "[UInt!]"}, {"q", "PaginationInput"}});
    Json body = {{"query", S::Operation("query", "findStoreComment", parameters, PagedList(Comment(false)))},
                 {"variables", {{"store_id", store_id}}}};
    co_return co_await Send(std::move(body));
}

Core::Task<Json> MobileRequest::FindArticle(std::vector<std::string> UUIDs) {
    Json body = FindArticleBody({{"uuid", std::move(UUIDs)}});
    Json reply = co_await Send(std::move(body));
    Core::Log::Debug(reply.dump());
    co_return reply;
}

Core::Task<Json> MobileRequest::FindArticleByKeyWords(std::vector<std::string> keywords) {
    Json body = FindArticleBody({{"keywords", std::move(keywords)}});
    Json reply = co_await Send(std::move(body));
    Core::Log::Debug(reply.dump());
    co_return reply;
}

}  // namespace Render::Apis
