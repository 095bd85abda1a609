/*
 * Gives the tables of the "sys" document their own rules for creating and updating rows, on top of
 * DataAccessObject. The update-or-create methods look for a match with FindOne, pass the changed
 * fields to UpdateOne, and otherwise append through Stored. The log instead drops its oldest row
 * when full, and the gallery also consults the settings table to decide whether an entry is open.
 * Changes stay in memory until LocalDb saves the document.
 */
#include "Render/Database/SysTables.h"

#include <charconv>
#include <string>

#include "Core/Strings.h"

namespace Render::Database::Sys {

namespace {

// Settings that rows written by older versions may lack; an update fills them in.
const Core::Json& LateSettings() {
    static const Core::Json settings = {
        {"checkpoint", 0},
        {"autoplayByType", "typewritingAndVoice"},
        {"autoplayAdditionalDelay", 2000},
        {"playtime", 0},
        {"playtimeMs", 0},
    };
    return settings;
}

}  // namespace

bool ReadsTrue(const Core::Json& value) {
    if (value.is_boolean()) return value.get<bool>();
    // Numbers are not read as booleans: both 1 and the text "1" give false.
    if (!value.is_string()) return false;
    return Core::Lower(Core::Trim(value.get_ref<const std::string&>())) == "true";
}

Core::Json* Save::FindById(int32_t id) {
    const std::string key = std::to_string(id);
    for (auto& row : Get()) {
        const auto found = row.find("key");
        // Comparing as text lets a key stored as 3 or as "3" match id 3, while "03" does not.
        if (found != row.end() && ValueText(*found) == key) return &row;
    }
    return nullptr;
}

Core::Json* Save::UpdateOrCreateOne(const Fields& condition, Core::Json row) {
    // An empty condition matches no row, so it leads to an append.
    if (FindOne(condition)) {
        Fields update = row.is_object() ? std::move(row) : Core::Json::object();
        update["updated_at"] = NowStamp();
        return UpdateOne(condition, update);
    }
    if (!row.is_object()) row = Core::Json::object();
    const std::string now = NowStamp();
    row["created_at"] = now;
    row["updated_at"] = now;
    Core::Json& rows = Stored();
    rows.push_back(std::move(row));
    return &rows.back();
}

void Save::Clear() { Set(Core::Json::array()); }

double Env::VolumeOf(const Core::Text& text) {
    std::string_view trimmed = Core::Trim(text.View());
    if (trimmed.empty()) return 0.6;
    // from_chars accepts no leading plus, so "+0.5" is read as "0.5".
    if (trimmed.front() == '+') trimmed.remove_prefix(1);
    double volume = 0;
    const auto result = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), volume);
    // The whole text has to be a number: "0.5x" gives 0, not 0.5.
    if (result.ec != std::errc() || result.ptr != trimmed.data() + trimmed.size()) return 0;
    return volume;
}

Core::Json* Env::UpdateOrCreateOne(const Fields& condition, Core::Json row) {
    if (const Core::Json* stored = FindOne(condition)) {
        Fields update = row.is_object() ? std::move(row) : Core::Json::object();
        update["updated_at"] = NowStamp();
        for (const auto& [field, fallback] : LateSettings().items()) {
            // A default goes in only when neither the caller nor the stored row has the field, so
            // a stored playtime of 500 is not set back to 0.
            if (!update.contains(field) && !stored->contains(field)) update[field] = fallback;
        }
        return UpdateOne(condition, update);
    }
    if (!row.is_object()) row = Core::Json::object();
    // From here on the defaults replace fields of the same name in the caller's row; its other
    // fields, such as "id", are kept.
    row["created_at"] = NowStamp();
    row["cg"] = 0;
    row["music"] = VolumeOf(volumes_.music);
    row["sound"] = VolumeOf(volumes_.sound);
    row["voice"] = VolumeOf(volumes_.voice);
    row["video"] = VolumeOf(volumes_.video);
    row["resolutionType"] = 1;
    row["resolutionWidth"] = 1920;
    row["resolutionHeight"] = 1080;
    row["autoplay"] = 0;
    row["autoplayDelay"] = 1000;
    for (const auto& [field, fallback] : LateSettings().items()) row[field] = fallback;
    Core::Json& rows = Stored();
    rows.push_back(std::move(row));
    return &rows.back();
}

Core::Json* Cg::UpdateOrCreateOne(const Fields& condition, Core::Json row) {
    if (FindOne(condition)) {
        Fields update = row.is_object() ? std::move(row) : Core::Json::object();
        update["updated_at"] = NowStamp();
        return UpdateOne(condition, update);
    }
    if (!row.is_object()) row = Core::Json::object();
    // A new row gets no "updated_at" of its own; the first update adds it.
    row["created_at"] = NowStamp();
    Core::Json& rows = Stored();
    rows.push_back(std::move(row));
    return &rows.back();
}

void Cg::Reset() {
    for (auto& row : Stored()) row["unlock"] = false;
}

bool Cg::IsUnlock(int32_t id) {
    Env settings;
    if (const Core::Json* row = settings.FindOne({{"id", 1}})) {
        const auto all = row->find("cg");
        // Both 1 and "1" open the whole gallery, but a boolean true does not, since its text
        // "True" is no integer.
        if (all != row->end() && ParseInteger(ValueText(*all)) == 1) return true;
    }
    const Core::Json* entry = FindById(id);
    if (!entry) return false;
    const auto unlock = entry->find("unlock");
    return unlock != entry->end() && ReadsTrue(*unlock);
}

Core::Json* GameLog::InsertOne(Core::Json row) {
    Core::Json& rows = Stored();
    // Dropping before appending holds the limit: with ids 1 to 100 stored, row 1 goes and the new
    // row gets 101.
    if (rows.size() >= kMaxEntries) rows.erase(rows.begin());
    if (!row.is_object()) row = Core::Json::object();
    const std::string now = NowStamp();
    // NextId fetches the document again, but Stored has already put it in the store, so it is the
    // same one and `rows` stays valid.
    row["id"] = NextId();
    row["created_at"] = now;
    row["updated_at"] = now;
    rows.push_back(std::move(row));
    return &rows.back();
}

}  // namespace Render::Database::Sys
