/*
 * Turns the installed schema into what Db works with: the rule of a single field, the starting
 * rows of a table, and the saved form of sounds.
 */
#include "Render/Models/DbSchemaRules.h"

#include "Render/Structs/GameRoot.h"

namespace Render::Models::DbRules {

FieldRule RuleOf(const Schema& schema, std::string_view table, std::string_view field) {
    FieldRule rule;
    if (!schema) return rule;
    const auto tableFound = schema->find(std::string(table));
    if (tableFound == schema->end()) return rule;
    const auto& properties = tableFound->second.items.properties;
    if (!properties) return rule;
    const auto found = properties->find(std::string(field));
    if (found == properties->end()) return rule;
    const Structs::Game::DbSchemaProperty& property = found->second;
    rule.found = true;
    rule.type = property.type;
    // The bounds stay text here; Db::Set reads them as numbers and takes a blank one as no bound.
    rule.minimum = property.minimumStr();
    rule.maximum = property.maximumStr();
    rule.maxLength = property.maxLengthStr();
    rule.defaultValue = property.defaultValue;
    return rule;
}

Core::Json ElementsJson(const Structs::List<Structs::Game::Element>& sounds) { return Structs::binding::Write(sounds); }

Core::Json InitialRows(const Structs::Game::DbSchema& table) {
    Core::Json rows = Core::Json::array();
    for (const auto& row : Structs::Items(table.defaultValue)) {
        // Started as an object so that a row without fields is still written as one and not as
        // null.
        Core::Json copy = Core::Json::object();
        for (const auto& [field, value] : Structs::Entries(row)) copy[field] = value;
        rows.push_back(std::move(copy));
    }
    return rows;
}

}  // namespace Render::Models::DbRules
