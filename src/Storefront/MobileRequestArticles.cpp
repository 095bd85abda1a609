// The news articles.
#include "Core/Log.h"
#include "Storefront/MobileRequest.h"
#include "Storefront/Selections.h"

namespace Render::Apis {
namespace {

using Core::Json;
namespace S = Selections;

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
    return {{"query", S::Operation("query", "findArticle", parameters, S::PagedList(Article()))},
            {"variables", std::move(variables)}};
}

}  // namespace

Core::Task<Json> MobileRequest::FindArticle(std::vector<std::string> UUIDs) {
    Json body = FindArticleBody({{"uuid", std::move(UUIDs)}});
    Json reply = co_await Send(std::move(body));
    Core::Log::Debug([&] { return reply.dump(); });
    co_return reply;
}

Core::Task<Json> MobileRequest::FindArticleByKeyWords(std::vector<std::string> keywords) {
    Json body = FindArticleBody({{"keywords", std::move(keywords)}});
    Json reply = co_await Send(std::move(body));
    Core::Log::Debug([&] { return reply.dump(); });
    co_return reply;
}

}  // namespace Render::Apis
