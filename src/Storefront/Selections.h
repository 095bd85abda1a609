#pragma once
// The GraphQL selections that the storefront client's documents share, each
// written once and composed into the documents that use it.
#include <string>

namespace Render::Apis::Selections {

/// A user as others see it: an author, a seller, an agent's user or a commenter.
std::string UserSelection();

/// The platform whose stores, carts and orders the documents ask for.
inline constexpr const char* kPlatformKey = "quillo";

/// The paging facts that follow "list" in the paged list queries.
std::string PageSelection();
/// A paged list of `item`: "list" with it, then the paging facts.
std::string PagedList(const std::string& item);

/// What a store entry's selection adds to the common fields.
struct StoreFields {
    /// "platform_key", "auth_type" and "reward_minimum", right after "uuid".
    bool platform = false;
    /// "tag_bind" with its tag, last.
    bool tagBinds = false;
};

/// A store entry: its own fields, activities, agent, per-language texts,
/// per-country prices, stats, user, author and tags.
std::string StoreSelection(StoreFields fields = {});

/// A tag of a store or an article.
std::string TagSelection();

/// The seven addresses of one service in the service configuration.
std::string UrlSetSelection();

/// The user and account of a sign-in or sign-up reply.
std::string SignedInUserSelection();

/// The GraphQL variable declarations of `names` with `types`, and the matching
/// arguments: ("$id: [UInt!], $q: PaginationInput", "id: $id, q: $q").
struct Parameters {
    std::string declared;
    std::string passed;
};
Parameters Declare(std::initializer_list<std::pair<const char*, const char*>> variables);

/// A document of one field: "<kind> <name>(<declared>) {\n  <field>(<passed>) {\n    <selection>\n  }\n}",
/// leaving out the name, the parentheses of empty parameters and the braces of an empty selection.
std::string Operation(const std::string& kind, const std::string& field, const Parameters& parameters,
                      const std::string& selection, const std::string& name = {});

}  // namespace Render::Apis::Selections
