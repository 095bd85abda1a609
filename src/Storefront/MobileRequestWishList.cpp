// The user's wish list of stores.
#include "Core/Log.h"
#include "Storefront/MobileRequest.h"
#include "Storefront/Selections.h"

namespace Render::Apis {

using Core::Json;
namespace S = Selections;

// "memo" is declared but given no value, which its nullable type allows. The store inside the new
// entry comes with the common fields only, without the platform fields and "tag_bind".
Core::Task<Json> MobileRequest::AddWishList(int store_id) {
    Core::Log::Debug([&] { return std::to_string(store_id); });
    const std::string entry = "uuid store_id memo created_at updated_at\n    store { " + S::StoreSelection() + " }";
    Json body = {{"query", S::Operation("mutation", "addWishlist",
                                        S::Declare({{"store_id", "UInt!"}, {"memo", "String"}}), entry)},
                 {"variables", {{"store_id", store_id}}}};
    co_return co_await Send(std::move(body));
}

// Takes a uuid where AddWishList takes a store id; that call's reply brings the uuid of the entry
// it made.
Core::Task<Json> MobileRequest::DelWishList(std::string uuid) {
    Json body = {{"query", S::Operation("mutation", "delWishlist", S::Declare({{"uuid", "UUID!"}}), "")},
                 {"variables", {{"uuid", std::move(uuid)}}}};
    co_return co_await Send(std::move(body));
}

}  // namespace Render::Apis
