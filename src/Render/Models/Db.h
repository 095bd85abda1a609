#pragma once
// The game database: the engine's one entry to its two databases, "db" (the
// game variables, rebuilt from the game's schema at every start and kept only
// inside save slots) and "sys" (save slots, settings, gallery, story log; see
// Render/Database/SysTables.h). Everything addresses values by a path of four
// parts, database.table.field.row, of which shorter forms are completed:
// "score" is db.base.score.1, "player.hp" is db.player.hp.1, "sys.env.music"
// is sys.env.music.1. A path of more than four parts addresses nothing.
//
// Reads apply the schema's defaults; writes to "db" apply its types, bounds
// and lengths and refuse fields it does not type. Writes to "sys" create the
// settings row or slot they need. Everything changes memory only; the "sys"
// file is written by Database::LocalDb::Save.
//
// A static class: one game runs at a time, on the main thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Json.h"
#include "Core/Text.h"
#include "Render/Database/DataAccessObject.h"
#include "Render/Structs/Fields.h"

namespace Render::Structs::Game {
struct DbSchema;
struct Element;
struct Job;
}  // namespace Render::Structs::Game

namespace Render::Models {

/// A parsed database path.
struct PathStruct {
    int32_t id = 0;
    std::string dbName;
    std::string tableName;
    std::string fieldName;
};

/// The content of the last save and the state that the next save records.
struct CacheApp {
    Core::Json db = Core::Json::object();       ///< table name to rows: the whole "db" document
    Core::Json game_log = Core::Json::array();  ///< the story log rows
};
struct Cache {
    Core::Json currentSceneUuid;  ///< text, or null before the first scene
    Core::Json snapshot;          ///< text (image URL or base64 PNG), or null before the first
    std::string key;              ///< the key of the last save
    CacheApp app;
    Core::Json sounds;  ///< element records of the audio playing at the last save, or null
};

/// The schema of the game variables: table name to its schema.
using Schema = Structs::Map<Structs::Game::DbSchema>;

class Db {
public:
    /// The completed four-part path text, or "" for more than four parts. Characters that
    /// are not word characters, "." or "/" are dropped first.
    static std::string FormatPath(std::string_view path, char separator = '.');
    /// The parsed path, cached under the caller's text.
    static PathStruct PathParse(std::string_view path, char separator = '.');

    /// The access object of a table: any table of "db"; the four tables of "sys"; else none.
    static std::unique_ptr<Database::DataAccessObject> GetDao(std::string_view dbName, std::string_view tableName);

    /// The value at `path`, or none. A field "/count" gives the table's row count. With
    /// `needTranslate` a text is given in the current language by its row's own translations.
    static std::optional<Core::Json> Get(std::string_view path, bool needTranslate = false);
    /// Writes `value` at `path` under the schema's rules; the value stored, or none when refused.
    /// A text longer than Core::Limits::kTextBytes is refused with an error line.
    static std::optional<Core::Json> Set(std::string_view path, Core::Json value);

    /// Makes `schema` the installed schema and rebuilds the game tables from it.
    static void Install(const Schema& schema);
    /// Replaces each schema table by a copy of its initial rows and empties the story log.
    static void Init(const Schema& schema);
    /// Rebuilds the gallery from the game's CG list, keeping each CG's unlock flag by uuid.
    static void InstallCg();

    /// Copies the game variables and the story log into the slot `key` (memory only).
    /// Without `sounds` the sounds of the previous save are kept.
    static void Save(const std::string& key, const Structs::List<Structs::Game::Element>* sounds = nullptr);
    /// Puts the slot's copies back; the slot row, or none when there is no such slot.
    static std::optional<Core::Json> Load(const std::string& key);
    /// The slot row of `key`, or none.
    static std::optional<Core::Json> HasSaveKey(const std::string& key);

    /// Sets the current locale and stores both codes in the settings row; returns that row.
    static Core::Json SetLanguage(const std::string& language, const std::string& selectLanguage);
    /// The stored language: none without a settings row, "" when it holds none.
    static std::optional<std::string> GetLanguage();
    static void SetCgUnlock(const Core::Text& uuid);
    static std::string SetCurrentSceneUuid(const std::string& uuid);
    /// Stores the current thumbnail; a blank one is replaced by a 1x1 PNG. Returns what it stored.
    static std::string SetCurrentSnapshot(std::string_view image);

    /// A db job: the job's source, translated and expanded with `parameters`, written at
    /// its target as text. The text written, or none when the job has no target.
    static std::optional<std::string> RunJob(const Structs::Game::Job& job, const Structs::JsonMap& parameters);

    /// The thumbnail used when there is none: a 1x1 PNG.
    static constexpr std::string_view kEmptySnapshot =
        "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAQAAAC1HAwCAAAAC0lEQVR42mNk+A8AAQUBAScY42YAAAAASUVORK5CYII=";

private:
    static inline Cache cache_;
    static inline Schema dbConfig_;
};

}  // namespace Render::Models
