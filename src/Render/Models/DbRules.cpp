/*
 * Answers Db's questions about the schema and carries volumes, translations and sounds between Db
 * and the game document. RuleOf serves reads that fall back to a default and writes that need a
 * type, InitialRows fills the tables at install, and SetLocale decides the language of later
 * Translate calls.
 */
#include "Render/Models/DbRules.h"

#include "Render/Models/Game.h"
#include "Render/Models/I18n.h"
#include "Render/Structs/GameRoot.h"

namespace Render::Models::DbRules {

FieldRule RuleOf(const Schema& schema, std::string_view table, std::string_view field) {
    FieldRule rule;
    // Each early return gives a rule with `found` false and no default, which Db::Set takes as a
    // refusal for "db" fields and Db::Get as no value.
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
    rule.minimum = property.minimumStr();
    rule.maximum = property.maximumStr();
    rule.maxLength = property.maxLengthStr();
    rule.defaultValue = property.defaultValue;
    return rule;
}

Core::Json ElementsJson(const Structs::List<Structs::Game::Element>& sounds) { return Structs::binding::Write(sounds); }

Core::Json InitialRows(const Structs::Game::DbSchema& table) {
    Core::Json rows = Core::Json::array();
    // Later writes to the game variables must not reach the schema's own rows. A table without
    // initial rows gives an empty array, where Db::Set finds no row to write.
    for (const auto& row : Structs::Items(table.defaultValue)) {
        Core::Json copy = Core::Json::object();
        for (const auto& [field, value] : Structs::Entries(row)) copy[field] = value;
        rows.push_back(std::move(copy));
    }
    return rows;
}

Database::Sys::InitialVolumes GameVolumes() {
    const auto& volume = Game::StaticData().app.meta.render.initSysVolume;
    return {volume.music, volume.sound, volume.voice, volume.video};
}

std::string Translate(std::string_view field, const Core::Json& row, const std::string& text) {
    auto local = Structs::MakeList<Structs::Game::I18nConfig>();
    if (const auto found = row.find("t"); found != row.end() && found->is_array()) {
        for (const auto& entry : *found) {
            if (entry.is_object()) local->push_back(Structs::Game::I18nConfig::FromObject(entry));
        }
    }
    return I18n::Trans(field, local, Core::Text(text)).Str();
}

void SetLocale(const std::string& language) { I18n::SetLocale(Core::Text(language)); }

}  // namespace Render::Models::DbRules
