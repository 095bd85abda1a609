// The parts of the game database that read the running game's document and
// its translations.
#include "Render/Database/Values.h"
#include "Render/Models/Db.h"
#include "Render/Models/DbSchemaRules.h"
#include "Render/Models/Game.h"
#include "Render/Models/I18n.h"
#include "Render/Models/TypeString.h"
#include "Render/Database/SysTables.h"
#include "Render/Structs/GameRoot.h"
#include "Render/Utils/Json.h"

namespace Render::Models {

using Core::Json;

namespace DbRules {

// Reads the document at each call, so the volumes follow the game now loaded. The four values are
// matched by position, so their order has to be that of InitialVolumes.
Database::Sys::InitialVolumes GameVolumes() {
    const auto& volume = Game::StaticData().app.meta.render.initSysVolume;
    return {volume.music, volume.sound, volume.voice, volume.video};
}

std::string Translate(std::string_view field, const Json& row, const std::string& text) {
    auto local = Structs::MakeList<Structs::Game::I18nConfig>();
    // A row without a "t" array leaves the list empty, and entries that are not objects are
    // skipped; the lookup below runs in either case.
    if (const auto found = row.find("t"); found != row.end() && found->is_array()) {
        for (const auto& entry : *found) {
            if (entry.is_object()) local->push_back(Structs::Game::I18nConfig::FromObject(entry));
        }
    }
    return I18n::Trans(field, local, Core::Text(text)).Str();
}

void SetLocale(const std::string& language) { I18n::SetLocale(Core::Text(language)); }

}  // namespace DbRules

// Walks the document's CGs and searches the old rows for each, so the document decides which
// entries exist and in what order. With CGs A and B and an old unlocked row for B, A gets id "1"
// and is locked, B gets id "2" and stays unlocked.
void Db::InstallCg() {
    Database::Sys::Cg gallery;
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
        entry["id"] = std::to_string(position);
        entry["unlock"] = unlock;
        rows.push_back(std::move(entry));
    }
    gallery.Set(std::move(rows));
}

std::optional<std::string> Db::RunJob(const Structs::Game::Job& job, const Structs::JsonMap& parameters) {
    // Without a target nothing is translated or written.
    if (Structs::IsBlank(job.to)) return std::nullopt;
    std::string source;
    if (job.from.from) {
        const Json& value = *job.from.from;
        // Objects and arrays become JSON text, because the steps that follow, from translation to
        // Set, work on text.
        source = value.is_object() || value.is_array() ? Utils::JSON::Stringify(value) : Database::ValueText(value);
    }
    const std::string translated = I18n::Trans("from.from", job.t, Core::Text(source)).Str();
    const std::string text = TypeString::Stringlize(translated, parameters);
    Set(job.to.View(), Json(text));
    return text;
}

}  // namespace Render::Models
