// The catalogue: the stores as the launcher lists and finds them, and the addresses
// of their packages.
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

// Both FindStoreBody callers share this full list. Each type lacks the outer "!", so GraphQL lets
// a request leave the variable out: a keyword search sends just platform_key and keywords, and the
// other eleven stay unset.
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

// A key in `variables` reaches the field only if it is spelled as in FindStoreParameters, since
// the document passes on just the names declared there.
Json FindStoreBody(S::StoreFields fields, Json variables) {
    return {
        {"query", S::Operation("query", "findStore", FindStoreParameters(), S::PagedList(S::StoreSelection(fields)))},
        {"variables", std::move(variables)}};
}

}  // namespace

Core::Task<Json> MobileRequest::FindStore(std::vector<int> id) {
    Json ids = id;
    // Logged before the list is moved into the body; after the move there would be nothing left to
    // print.
    Core::Log::Debug([&] { return ids.dump(); });
    Json body = FindStoreBody({.tagBinds = true}, {{"platform_key", S::kPlatformKey}, {"id", std::move(ids)}});
    co_return co_await Send(std::move(body));
}

// Without ids the platform key stands in the document itself and no "variables" are sent. Only
// `passed` is filled, so Operation writes no declarations: query { findStore(platform_key:
// "quillo") { ... } }.
Core::Task<Json> MobileRequest::FindStore() {
    const S::Parameters inline_{.passed = std::string("platform_key: \"") + S::kPlatformKey + "\""};
    Json body = {
        {"query", S::Operation("query", "findStore", inline_, S::PagedList(S::StoreSelection({.tagBinds = true})))}};
    co_return co_await Send(std::move(body));
}

Core::Task<Json> MobileRequest::FindStore_Condition(Json conditionObj) {
    // Has to come before the move of conditionObj in the next statement.
    Core::Log::Debug([&] { return "FindStore_Condition::" + conditionObj.dump(); });
    Json body = FindStoreBody({.platform = true, .tagBinds = true},
                              {{"platform_key", S::kPlatformKey}, {"condition", std::move(conditionObj)}});
    co_return co_await Send(std::move(body));
}

// All words go out as one list in a single request. Like the condition search, and unlike the
// lookups by id, it also asks for the platform fields of each store.
Core::Task<Json> MobileRequest::FindStoreByKeywords(std::vector<std::string> keywords) {
    Json body = FindStoreBody({.platform = true, .tagBinds = true},
                              {{"platform_key", S::kPlatformKey}, {"keywords", std::move(keywords)}});
    co_return co_await Send(std::move(body));
}

// The id goes out as a bare number although "[UInt!]" is declared: GraphQL reads a single value
// for a list as a list of one, so 7 counts as [7].
Core::Task<Json> MobileRequest::FindStoreAssetBundleUrl(int id, std::string os) {
    const auto parameters = S::Declare({{"id", "[UInt!]"}, {"os", "String!"}});
    Json body = {{"query", S::Operation("query", "findStoreAssetBundleUrl", parameters, "")},
                 {"variables", {{"id", id}, {"os", std::move(os)}}}};
    // The reply is held here and not returned at once, so that its digests are noted before a
    // caller can start a download from it.
    Json reply = co_await Send(std::move(body));
    // The downloads of these addresses are checked against the digests given with them.
    Render::View::PackageDownloads::NoteDigests(JSON::JArrayGet(reply, "data.findStoreAssetBundleUrl"));
    co_return reply;
}

}  // namespace Render::Apis
