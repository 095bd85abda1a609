/*
 * Turns download entries into JSON and back, and keeps the list of them in one file. Reading and
 * writing an entry both walk DownloadedABData::Fields, so a field added there reaches both
 * directions. A DownloadRecord caches nothing: Find, Update and Remove start from Load, and the
 * latter two hand the changed list to Save. Load also repairs, since a file it cannot use is moved
 * aside and an empty list returned.
 */
#include "Storefront/DownloadedABData.h"

#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <system_error>

#include "Core/File.h"
#include "Core/Log.h"

namespace Render::View {

// ID must be set first. FromJson does not call this; it takes Type as stored.
void DownloadedABData::CreateType() { Type = ID.find("Trial") != std::string::npos ? "trial_app" : "official_app"; }

Core::Json DownloadedABData::ToJson() const {
    Core::Json json = Core::Json::object();
    Fields(*this, [&](const char* key, const auto& value) { json[key] = value; });
    return json;
}

DownloadedABData DownloadedABData::FromJson(const Core::Json& value) {
    if (!value.is_object()) {
        // Load catches this, so a single entry of the wrong kind sends the whole file aside.
        throw std::runtime_error("a download entry must be an object");
    }
    DownloadedABData entry;
    Fields(entry, [&](const char* key, auto& field) {
        const auto found = value.find(key);
        // A null is skipped before get_to, which would throw on converting it to a text or a
        // number.
        if (found != value.end() && !found->is_null()) found->get_to(field);
    });
    return entry;
}

std::string LocalTimestamp(std::chrono::system_clock::time_point when) {
    using namespace std::chrono;
    // One tick is 100 nanoseconds, which is why the fraction has at most seven digits.
    const auto ticks = duration_cast<duration<int64_t, std::ratio<1, 10'000'000>>>(when.time_since_epoch());
    // Rounding down, not towards zero, keeps the fraction from being negative before 1970: half a
    // second before the epoch becomes second -1 plus 5,000,000 ticks.
    const auto seconds = floor<std::chrono::seconds>(ticks);
    const std::time_t whole = seconds.count();
    std::tm local{};
    localtime_r(&whole, &local);

    char text[64];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    std::string result = text;

    const int64_t fraction = (ticks - seconds).count();
    if (fraction > 0) {
        std::string digits = std::to_string(fraction);
        // The padding restores leading zeros that the number lost: 50000 ticks become "0050000",
        // then "005" once the trailing zeros go, which reads as .005 seconds.
        digits.insert(0, 7 - digits.size(), '0');
        digits.erase(digits.find_last_not_of('0') + 1);
        result += "." + digits;
    }
    const int offset = static_cast<int>(local.tm_gmtoff / 60);
    // The sign is printed apart from the magnitude: an offset of -210 minutes gives 210, shown as
    // "-03:30".
    const int magnitude = std::abs(offset) % (24 * 60);
    char zone[16];
    std::snprintf(zone, sizeof zone, "%c%02d:%02d", offset < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
    return result + zone;
}

std::vector<DownloadedABData> DownloadRecord::Load() const {
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) return {};
    const auto text = Core::ReadFile(file_);
    try {
        // Thrown inside the try so that an unreadable file is handled like a damaged one.
        if (!text) throw std::runtime_error("the file cannot be read");
        const Core::Json list = Core::ParseJson(*text);
        if (!list.is_array()) throw std::runtime_error("the file does not hold a list");
        std::vector<DownloadedABData> entries;
        entries.reserve(list.size());
        for (const auto& value : list) entries.push_back(DownloadedABData::FromJson(value));
        return entries;
    } catch (const std::exception& error) {
        // Left in place, a damaged record would refuse every later download.
        const auto aside = Core::UnusedSibling(file_, "broken");
        std::filesystem::rename(file_, aside, ec);
        Core::Log::Warning("The download record " + file_.string() + " is unreadable (" + error.what() +
                           "); moved it to " + aside.filename().string() + " and started a new one");
        if (ec) Core::Log::Warning("Cannot move the download record aside: " + ec.message());
        return {};
    }
}

void DownloadRecord::Save(const std::vector<DownloadedABData>& entries) const {
    Core::Json list = Core::Json::array();
    for (const auto& entry : entries) list.push_back(entry.ToJson());
    Core::WriteFileAtomic(file_, list.dump());
}

std::optional<DownloadedABData> DownloadRecord::Find(std::string_view id) const {
    for (auto& entry : Load()) {
        // The list is a temporary that lives until the loop ends, so the entry can be moved out of
        // it.
        if (entry.ID == id) return std::move(entry);
    }
    return std::nullopt;
}

void DownloadRecord::Update(const DownloadedABData& entry) const {
    auto entries = Load();
    bool replaced = false;
    for (auto& existing : entries) {
        // There is no early exit, so repeated entries of one ID are all overwritten, each in its
        // place.
        if (existing.ID != entry.ID) continue;
        existing = entry;
        replaced = true;
    }
    if (!replaced) entries.push_back(entry);
    Save(entries);
}

void DownloadRecord::Remove(std::string_view id) const {
    auto entries = Load();
    std::erase_if(entries, [&](const DownloadedABData& entry) { return entry.ID == id; });
    Save(entries);
}

}  // namespace Render::View
