// The user's cart and orders: what they keep to buy, check out and have bought.
#include "Core/Log.h"
#include "Storefront/MobileRequest.h"
#include "Storefront/Selections.h"

namespace Render::Apis {
namespace {

using Core::Json;
namespace S = Selections;

// Purchases: a failed transfer is not sent again where it may already have been charged.
constexpr PostOptions kPurchase{.once = true};

std::string CartEntry(bool platform) {
    return std::string("id uuid store_id ") + (platform ? "platform_key " : "") +
           "country price discount state meta created_at updated_at\n      store { " + S::StoreSelection() + " }";
}

}  // namespace

Core::Task<Json> MobileRequest::FindCartStore(std::string user_uuid) {
    const auto parameters = S::Declare(
        {{"platform_key", "[String!]"}, {"state", "[UInt!]"}, {"user_uuid", "UUID"}, {"q", "PaginationInput"}});
    Json body = {{"query", S::Operation("query", "findCartStore", parameters, S::PagedList(CartEntry(true)))},
                 {"variables", {{"platform_key", S::kPlatformKey}, {"user_uuid", std::move(user_uuid)}}}};
    Json reply = co_await Send(std::move(body));
    Core::Log::Debug([&] { return reply.dump(); });
    co_return reply;
}

Core::Task<Json> MobileRequest::FindCartStore(std::string uuid, int state) {
    const auto parameters = S::Declare({{"state", "[UInt!]"}, {"user_uuid", "UUID"}, {"q", "PaginationInput"}});
    Json body = {{"query", S::Operation("query", "findCartStore", parameters, S::PagedList(CartEntry(false)))},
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
        {"query", S::Operation("query", "findStoreOrder", parameters, S::PagedList(order))},
        {"variables", {{"platform_key", S::kPlatformKey}, {"user_uuid", std::move(user_uuid)}, {"state", state}}}};
    co_return co_await Send(std::move(body));
}

Core::Task<Json> MobileRequest::AddStoreOrder(int storeId, int type, int price) {
    Json body = {
        {"query", S::Operation("mutation", "addStoreOrder", S::Declare({{"store_order", "AddStoreOrderInput!"}}),
                               "uuid store_id type price", "AddStoreOrder")},
        {"variables", {{"store_order", {{"store_id", storeId}, {"type", type}, {"price", price}}}}}};
    co_return co_await Send(std::move(body), nullptr, kPurchase);
}

}  // namespace Render::Apis
