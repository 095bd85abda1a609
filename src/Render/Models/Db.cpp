/*
 * Resolves path texts to a field of a table row, and reads, writes, saves and restores the values
 * found there. Get and Set both go through PathParse, which caches its results, and GetDao, which
 * picks the access object; a path that leads to no table ends there with none. Install has to come
 * before the game variables are used, since it records the schema whose rules Get and Set consult
 * and fills the tables. Save and Load move the variables and the story log between the live tables
 * and a slot, while scene and thumbnail reach a slot through cache_, set beforehand.
 */
#include "Render/Models/Db.h"

#include <unordered_map>

#include "Core/Limits.h"
#include "Core/Utf8.h"
#include "Render/Database/LocalDb.h"
#include "Render/Database/SysTables.h"
#include "Render/Database/Values.h"
#include "Render/Models/DbRules.h"
#include "Render/Models/Game.h"
#include "Render/Models/I18n.h"
#include "Render/Models/TypeString.h"
#include "Render/Models/TypeStringScan.h"
#include "Render/Structs/GameRoot.h"
#include "Render/Utils/Json.h"
#include "Render/Utils/LogLog.h"
#include "Render/Utils/Number.h"

namespace Render::Models {

using Core::Json;
using Database::DataAccessObject;

namespace {

// Path texts come from the game document, so there are few; the bound only guards
// against a document that builds endless distinct paths.
constexpr size_t kMaxCachedPaths = 50'000;

std::unordered_map<std::string, PathStruct>& CachedPaths() {
    static std::unordered_map<std::string, PathStruct> paths;
    return paths;
}

// Gives one part more than there are separators: "a..b" gives "a", "" and "b", and an empty text
// gives one empty part. FormatPath relies on that count. The parts are views into `text`, which
// must outlive them.
std::vector<std::string_view> SplitKeepingEmpty(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

Json Row(std::string_view field, Json value) {
    Json row = Json::object();
    row[std::string(field)] = std::move(value);
    return row;
}

Json IdCondition(int32_t id) { return Json{{"id", id}}; }

}  // namespace

// Completes by the number of parts: "player.hp" has two, so "db." goes in front and ".1" behind.
// Empty parts count as well, so "player." becomes "db.player..1", whose field is blank.
std::string Db::FormatPath(std::string_view path, char separator) {
    const std::string cleaned = Scan::KeepPathChars(path);
    const std::string sep(1, separator);
    switch (SplitKeepingEmpty(cleaned, separator).size()) {
        case 1:
            return "db" + sep + "base" + sep + cleaned + sep + "1";
        case 2:
            return "db" + sep + cleaned + sep + "1";
        case 3:
            return cleaned + sep + "1";
        case 4:
            return cleaned;
        default:
            return "";
    }
}

PathStruct Db::PathParse(std::string_view path, char separator) {
    // The separator leads the key because the same text splits differently under another one:
    // "a.b" is cached as ".a.b" for '.' and as "/a.b" for '/'.
    std::string key(1, separator);
    key.append(path);
    auto& cache = CachedPaths();
    if (const auto found = cache.find(key); found != cache.end()) return found->second;

    PathStruct parsed;
    const std::string formatted = FormatPath(path, separator);
    // An empty text leaves `parsed` with blank names, for which GetDao finds no table. Any other
    // text has at least the four parts read here.
    if (!formatted.empty()) {
        const auto parts = SplitKeepingEmpty(formatted, separator);
        parsed.dbName = parts[0];
        parsed.tableName = parts[1];
        parsed.fieldName = parts[2];
        // A row part that does not read as an integer becomes id 0; the path still counts as
        // parsed and is cached.
        parsed.id = Database::ParseInteger(parts[3]).value_or(0);
    }
    // Dropping every entry costs only new parsing, since callers hold copies and no references
    // into the map.
    if (cache.size() >= kMaxCachedPaths) cache.clear();
    cache.emplace(std::move(key), parsed);
    return parsed;
}

// For "db" the table name is not checked, so a non-null result does not prove that the table
// exists.
std::unique_ptr<DataAccessObject> Db::GetDao(std::string_view dbName, std::string_view tableName) {
    if (dbName == "db") return std::make_unique<DataAccessObject>(std::string(tableName));
    if (dbName != "sys") return nullptr;
    if (tableName == "save") return std::make_unique<Database::Sys::Save>();
    if (tableName == "env") return std::make_unique<Database::Sys::Env>(DbRules::GameVolumes());
    if (tableName == "cg") return std::make_unique<Database::Sys::Cg>();
    if (tableName == "game_log") return std::make_unique<Database::Sys::GameLog>();
    return nullptr;
}

std::optional<Json> Db::Get(std::string_view path, bool needTranslate) {
    const PathStruct parsed = PathParse(path);
    const auto dao = GetDao(parsed.dbName, parsed.tableName);
    if (!dao) return std::nullopt;
    const std::string& field = parsed.fieldName;
    // A field with a slash names a function of the table. "player./count" completes to
    // db.player./count.1 and is answered before any row is looked up, so a table without rows
    // gives 0.
    if (field.find('/') != std::string::npos) {
        if (field.substr(1) == "count") return Json(static_cast<int64_t>(dao->Get().size()));
        LogLog::Error("funcName not found!");
    }
    const Json* row = dao->FindById(parsed.id);
    if (!row) {
        LogLog::Debug([&] { return "Db.Get null " + std::string(path); });
        return std::nullopt;
    }
    const auto found = row->find(field);
    if (found == row->end()) {
        // Only "db" fields fall back to the schema. The default is returned as it stands,
        // untranslated, and is not written into the row; it is none when the schema has no rule
        // for the field.
        if (Structs::IsBlank(std::string_view(field)) || parsed.dbName == "sys") return std::nullopt;
        return DbRules::RuleOf(dbConfig_, parsed.tableName, field).defaultValue;
    }
    if (needTranslate && found->is_string()) {
        const auto language = GetLanguage();
        if (language && !Structs::IsBlank(std::string_view(*language))) {
            return Json(DbRules::Translate(field, *row, found->get<std::string>()));
        }
    }
    return *found;
}

// First settles whether the row may be written, then shapes the value by the field's rule into
// `stored`, which is both written and returned. A caller that needs the kept value must use the
// result, since a bound may have changed the input.
std::optional<Json> Db::Set(std::string_view path, Json value) {
    const PathStruct parsed = PathParse(path);
    const auto dao = GetDao(parsed.dbName, parsed.tableName);
    if (!dao) return std::nullopt;
    const bool system = parsed.dbName == "sys";
    const std::string& field = parsed.fieldName;
    // Checked before any lookup, so a refused text changes nothing. This limit is in bytes and
    // holds for both databases, unlike the schema's maxLength, which counts UTF-16 units.
    if (value.is_string() && value.get_ref<const std::string&>().size() > Core::Limits::kTextBytes) {
        LogLog::Error("Db.Set refused a text of " + std::to_string(value.get_ref<const std::string&>().size()) +
                      " bytes for " + std::string(path) + "; at most " + std::to_string(Core::Limits::kTextBytes) +
                      " are kept");
        return std::nullopt;
    }

    Json* row = dao->FindById(parsed.id);
    if (!row || !row->contains(field)) {
        // A missing "sys" row or field is created with the value unchanged. A missing "db" row is
        // refused, while a "db" row that only lacks the field goes on to the schema's rule.
        if (system) {
            dao->UpdateOrCreateOne(IdCondition(parsed.id), Row(field, value));
            return value;
        }
        if (!row) {
            LogLog::Debug([&] { return "Db.Set key not exists " + std::string(path); });
            return std::nullopt;
        }
    }
    const DbRules::FieldRule rule = DbRules::RuleOf(dbConfig_, parsed.tableName, field);
    if (!row->contains(field) && rule.defaultValue) (*row)[field] = *rule.defaultValue;

    Json stored = value;
    // A field without a type stops a "db" write here, while a "sys" value is stored as given.
    // Types other than integer and string pass unchanged.
    if (!rule.found || Structs::IsBlank(rule.type)) {
        if (!system) return std::nullopt;
    } else if (rule.type == "integer" || rule.type == "string") {
        // Values without a text form have no integer or text reading; they are refused.
        if (value.is_object() || value.is_array()) return std::nullopt;
        const std::string text = Database::ValueText(value);
        if (rule.type == "integer") {
            // Both bounds are compared with the number as read. With minimum 0 and maximum 100,
            // "150" is stored as 100 and "-5" as 0.
            const int32_t number = Utils::Number::FromString(text);
            int64_t result = number;
            if (!Structs::IsBlank(rule.minimum)) {
                const int64_t minimum = Utils::Long::FromString(rule.minimum);
                if (number < minimum) result = minimum;
            }
            if (!Structs::IsBlank(rule.maximum)) {
                const int64_t maximum = Utils::Long::FromString(rule.maximum);
                if (number > maximum) result = maximum;
            }
            stored = result;
        } else if (!Structs::IsBlank(rule.maxLength)) {
            // A negative length is no bound, as a malformed one is.
            const int limit = Utils::Number::FromString(rule.maxLength);
            // A character outside the basic plane counts as two units. With limit 3, "hello" is
            // stored as "hel"; a value that fits keeps its JSON type, so the number 12 stays a
            // number.
            if (limit >= 0 && Core::Utf8::Utf16Length(text) > static_cast<size_t>(limit)) {
                stored = Core::Utf8::FirstUtf16Units(text, static_cast<size_t>(limit));
            }
        }
    }
    (*row)[field] = stored;
    dao->UpdateOne(IdCondition(parsed.id), Row(field, stored));
    return stored;
}

void Db::Install(const Schema& schema) {
    LogLog::Debug("db schema change, initialize game db...");
    // Kept for the rules that Get and Set look up later; Init alone fills the tables but leaves
    // these rules as they were.
    dbConfig_ = schema;
    Init(schema);
}

void Db::Init(const Schema& schema) {
    for (const auto& [table, definition] : Structs::Entries(schema)) {
        DataAccessObject(table).Set(DbRules::InitialRows(definition));
    }
    Database::Sys::GameLog().Set(Json::array());
}

void Db::InstallCg() {
    Database::Sys::Cg gallery;
    // Taken before the rows are replaced at the end, since the old unlock flags are needed while
    // the new list is built.
    const Json previous = gallery.Get();
    Json rows = Json::array();
    int position = 0;
    for (const auto& cg : Structs::Items(Game::StaticData().cg)) {
        ++position;
        bool unlock = false;
        for (const auto& row : previous) {
            const auto uuid = row.find("uuid");
            if (uuid == row.end() || Database::ValueText(*uuid) != cg.uuid.Str()) continue;
            // The flag is read from its text, so "True" and " true " count as well.
            if (const auto flag = row.find("unlock"); flag != row.end()) {
                unlock = Database::Sys::ReadsTrue(Json(Database::ValueText(*flag)));
            }
            break;
        }
        Json entry = Structs::ToJson(cg);
        // The id is the 1-based position as text, set after ToJson so that it replaces any id the
        // record carries.
        entry["id"] = std::to_string(position);
        entry["unlock"] = unlock;
        rows.push_back(std::move(entry));
    }
    gallery.Set(std::move(rows));
}

void Db::Save(const std::string& key, const Structs::List<Structs::Game::Element>* sounds) {
    // A copy, so variables written after the save do not alter the slot.
    Json variables = *Database::LocalDb::Get("db");
    Json log = Database::Sys::GameLog().Get();
    cache_.key = key;
    cache_.app = CacheApp{std::move(variables), std::move(log)};
    if (sounds) cache_.sounds = DbRules::ElementsJson(*sounds);

    Json slot = Json::object();
    slot["currentSceneUuid"] = cache_.currentSceneUuid;
    slot["snapshot"] = cache_.snapshot;
    slot["key"] = key;
    slot["app"] = Json{{"db", cache_.app.db}, {"game_log", cache_.app.game_log}};
    slot["sounds"] = cache_.sounds;
    // Matched by key, so saving again under the same key updates that slot instead of adding one.
    Database::Sys::Save().UpdateOrCreateOne({{"key", key}}, std::move(slot));
}

std::optional<Json> Db::Load(const std::string& key) {
    auto slot = HasSaveKey(key);
    // Leaves before anything is changed, so a failed load keeps the running variables and log.
    if (!slot || !slot->contains("app")) return std::nullopt;
    const Json& app = (*slot)["app"];

    // The new document replaces the live one whole: only tables stored as arrays are taken, and a
    // table the slot lacks is gone after loading, even if the schema has it. cache_ is not
    // touched; scene, snapshot and sounds are left to the caller in the returned row.
    auto variables = std::make_shared<Json>(Json::object());
    if (app.is_object() && app.contains("db") && app["db"].is_object()) {
        for (const auto& [table, rows] : app["db"].items()) {
            if (rows.is_array()) (*variables)[table] = rows;
        }
    }
    Database::LocalDb::Set("db", variables);
    const bool hasLog = app.is_object() && app.contains("game_log") && app["game_log"].is_array();
    Database::Sys::GameLog().Set(hasLog ? app["game_log"] : Json::array());
    return slot;
}

std::optional<Json> Db::HasSaveKey(const std::string& key) {
    Database::Sys::Save slots;
    if (const Json* row = slots.FindOne({{"key", key}})) return *row;
    return std::nullopt;
}

Json Db::SetLanguage(const std::string& language, const std::string& selectLanguage) {
    DbRules::SetLocale(language);
    // The settings live in row 1, the row to which "sys.env.language" completes.
    Database::Sys::Env settings(DbRules::GameVolumes());
    const Json* row = settings.UpdateOrCreateOne(
        IdCondition(1), {{"id", 1}, {"language", language}, {"selectLanguage", selectLanguage}});
    return row ? *row : Json::object();
}

std::optional<std::string> Db::GetLanguage() {
    Database::Sys::Env settings;
    const Json* row = settings.FindOne(IdCondition(1));
    if (!row) return std::nullopt;
    const auto language = row->find("language");
    return language == row->end() ? std::string() : Database::ValueText(*language);
}

void Db::SetCgUnlock(const Core::Text& uuid) {
    if (uuid.IsEmpty()) return;
    Database::Sys::Cg gallery;
    const Json condition{{"uuid", uuid.Str()}};
    // A uuid the gallery does not hold changes nothing, so InstallCg must have filled the gallery
    // first.
    if (gallery.FindOne(condition)) gallery.UpdateOne(condition, {{"unlock", true}});
}

std::string Db::SetCurrentSceneUuid(const std::string& uuid) {
    cache_.currentSceneUuid = uuid;
    return uuid;
}

std::string Db::SetCurrentSnapshot(std::string_view image) {
    const std::string stored(Structs::IsBlank(image) ? kEmptySnapshot : image);
    cache_.snapshot = stored;
    return stored;
}

std::optional<std::string> Db::RunJob(const Structs::Game::Job& job, const Structs::JsonMap& parameters) {
    if (Structs::IsBlank(job.to)) return std::nullopt;
    std::string source;
    if (job.from.from) {
        const Json& value = *job.from.from;
        source = value.is_object() || value.is_array() ? Utils::JSON::Stringify(value) : Database::ValueText(value);
    }
    // Translated before it is expanded, so placeholders inside a translation are filled from
    // `parameters` as well.
    const std::string translated = I18n::Trans("from.from", job.t, Core::Text(source)).Str();
    const std::string text = TypeString::Stringlize(translated, parameters);
    // Set applies the target's rule, yet the expanded text is what is returned: for an integer
    // field with maximum 100, "150" is returned while 100 is stored.
    Set(job.to.View(), Json(text));
    return text;
}

}  // namespace Render::Models
