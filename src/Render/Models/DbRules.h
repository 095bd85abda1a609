#pragma once
// What the game database needs of the game document and the translations:
// the installed schema's rules for one field, the initial volumes, the current
// locale, and the written form of audio elements. Internal to Db.
#include <optional>
#include <string>
#include <string_view>

#include "Core/Json.h"
#include "Core/Text.h"
#include "Render/Database/SysTables.h"
#include "Render/Models/Db.h"

namespace Render::Models::DbRules {

/// The schema's rule for one field of a table, from the installed schema.
struct FieldRule {
    bool found = false;  ///< the schema has this table and property
    Core::Text type;
    Core::Text minimum, maximum, maxLength;  ///< bounds as text; absent when missing or not a text or number
    std::optional<Core::Json> defaultValue;
};
FieldRule RuleOf(const Schema& schema, std::string_view table, std::string_view field);

/// The initial channel volumes of the running game's document.
Database::Sys::InitialVolumes GameVolumes();

/// `text` in the current language, by the row's own "t" translations under `field`.
std::string Translate(std::string_view field, const Core::Json& row, const std::string& text);

/// Makes `language` the current locale of the translations.
void SetLocale(const std::string& language);

/// The element records of `sounds` as written into a save.
Core::Json ElementsJson(const Structs::List<Structs::Game::Element>& sounds);

/// The initial rows of a schema table, copied.
Core::Json InitialRows(const Structs::Game::DbSchema& table);

}  // namespace Render::Models::DbRules
