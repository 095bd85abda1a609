/*
 * Builds GraphQL documents as plain text, from the inside out. A selection function names the
 * fields, PagedList may wrap them as a list, and Operation sets the result into one field together
 * with the parameters that Declare has written. The functions keep no state and check no names, so
 * a misspelt field shows only in the server's answer. Values normally travel apart from the
 * document, as variables.
 */
#include "Storefront/Selections.h"

namespace Render::Apis::Selections {
namespace {

const char* const kTag = "id name scope category created_at updated_at";

}  // namespace

std::string UserSelection() { return "uuid social profile metadata"; }

std::string PageSelection() {
    return "totalCount pageInfo { offset page pageSize start limit orderField count hasNextPage hasPreviousPage }";
}

// `item` must not be empty, since GraphQL does not allow empty braces.
std::string PagedList(const std::string& item) { return "list {\n      " + item + "\n    }\n    " + PageSelection(); }

// The pieces are joined with no separator of their own, so each must bring its space or line
// break: without the one after "reward_minimum", the name would run into "type".
std::string StoreSelection(StoreFields fields) {
    const std::string user = UserSelection();
    std::string selection = "id uid uuid ";
    if (fields.platform) selection += "platform_key auth_type reward_minimum ";
    selection +=
        "type release_type default_lang categories support_platform game_pack word_count\n"
        "  start_preview_at submitted_at released_at created_at updated_at\n"
        "  store_activity { uuid store_id title content percentage_discount count meta t started_at ended_at state\n"
        "    created_at updated_at }\n"
        "  store_agent { uuid store_id rate state meta created_at updated_at user { " +
        user +
        " } }\n"
        "  store_info { id uuid store_id language name brief introduction labels data created_at updated_at }\n"
        "  store_price { id uuid store_id country quillocoin created_at updated_at }\n"
        "  store_stats { like_count comment_count vote1_count order1_count wishlist_count }\n"
        "  user { " +
        user + " } author { " + user + " }\n  tags { " + kTag + " }";
    if (fields.tagBinds) {
        // std::string starts the sum because two C strings, the literal and kTag, cannot be added.
        selection += std::string("\n  tag_bind { id tag_id bind_key scope scope_uuid created_at updated_at tag { ") +
                     kTag + " } }";
    }
    return selection;
}

std::string TagSelection() { return kTag; }

std::string UrlSetSelection() {
    return "classifyDomain baseUrl apiBaseUrl apiGraphQLUrl cdnBaseUrl storageApiGraphQLUrl storageBaseUrl";
}

std::string SignedInUserSelection() {
    return "uuid email firebase_uid country auth profile metadata created_at updated_at firebase token\n"
           "  email_verified account { uuid type balance deposit withdraw reward profit consume remit_in remit_out\n"
           "    refund pending created_at updated_at }";
}

// Each name serves as both variable and argument, so the two strings match and keep the order of
// the list. An argument with a fixed value has to be written into `passed` by hand.
Parameters Declare(std::initializer_list<std::pair<const char*, const char*>> variables) {
    Parameters parameters;
    for (const auto& [name, type] : variables) {
        // One test serves both strings, as they grow together: `declared` is empty only before the
        // first variable.
        if (!parameters.declared.empty()) {
            parameters.declared += ", ";
            parameters.passed += ", ";
        }
        parameters.declared += std::string("$") + name + ": " + type;
        parameters.passed += std::string(name) + ": $" + name;
    }
    return parameters;
}

// `declared` and `passed` are tested apart, so arguments with fixed values work without variables.
// With neither and no name, "query" and "getConfig" give query { getConfig { ... } }.
std::string Operation(const std::string& kind, const std::string& field, const Parameters& parameters,
                      const std::string& selection, const std::string& name) {
    std::string document = kind;
    if (!name.empty()) document += " " + name;
    // Only a document without a name needs the space: "query ($id: [UInt!])" against "query
    // Name($id: [UInt!])".
    if (!parameters.declared.empty()) document += (name.empty() ? " (" : "(") + parameters.declared + ")";
    document += " {\n  " + field;
    if (!parameters.passed.empty()) document += "(" + parameters.passed + ")";
    if (!selection.empty()) document += " {\n    " + selection + "\n  }";
    return document + "\n}";
}

}  // namespace Render::Apis::Selections
