/*
 * Turns the elements of catalogue replies into StoreEntry records and answers the questions that
 * need more than a field read. StoreEntries walks the array at a path and hands each element to
 * StoreEntry::FromJson, which reads the record lists through ListAt and the single records
 * directly. Errors are not caught on the way, so one unreadable element fails the whole call. The
 * remaining functions pick the text to display, settle the store id and build CDN addresses; the
 * display text depends on the launcher's current language at the time of the call.
 */
#include "Launcher/Panel/StoreEntry.h"

#include "Render/Utils/Json.h"
#include "Storefront/CommonUtilities.h"

namespace Launcher::Panel {

using Render::Utils::JSON;

namespace {

template <class R>
std::vector<R> ListAt(const Core::Json& element, std::string_view key) {
    std::vector<R> items;
    for (const auto& item : JSON::JArrayGet(element, key)) items.push_back(Render::Structs::FromJson<R>(item));
    return items;
}

}  // namespace

StoreEntry StoreEntry::FromJson(const Core::Json& element) {
    // An element of the wrong kind fails as a record read fails, not with a path error.
    if (!element.is_object()) {
        throw Render::Structs::DocumentError("store entry: an object was expected, not a " +
                                             std::string(element.type_name()));
    }
    StoreEntry entry;
    entry.StoreInfos = ListAt<StoreInfo>(element, "store_info");
    entry.StorePrices = ListAt<StorePrice>(element, "store_price");
    entry.StoreTags = ListAt<StoreTag>(element, "tags");
    entry.Stats = Render::Structs::FromJson<StoreStats>(JSON::JObjectGet(element, "store_stats"));
    entry.author = Render::Structs::FromJson<Author>(JSON::JObjectGet(element, "author"));
    // A plain text is stored without quotes; anything else is kept as JSON text, so an array's
    // platform names can still be found by the substring search in Supports. Null or absent leaves
    // "", which names no platform.
    if (const Core::Json* platforms = JSON::Get(element, "support_platform"); platforms && !platforms->is_null()) {
        entry.supportPlatform = platforms->is_string() ? platforms->get<std::string>() : JSON::Stringify(*platforms);
    }
    return entry;
}

// The pointer leads into StoreInfos, so it must not be used after the entry is gone or its texts
// have changed.
const StoreInfo* StoreEntry::DisplayInfo() const {
    const StoreInfo* found = nullptr;
    for (const auto& info : StoreInfos) {
        // The server writes "en-US"; the launcher's language is "en_us".
        if (Render::View::InternalLanguageCode(info.language.Str()) == Render::View::LauncherLanguages::_lang) {
            // The loop goes on after a match, so of two texts in the current language the later
            // one wins.
            found = &info;
        }
    }
    if (found) return found;
    return StoreInfos.empty() ? nullptr : &StoreInfos.front();
}

int ElementStoreId(const Core::Json& element, const StoreEntry& entry) {
    const int id = JSON::IntGet(element, "id");
    // An id of 0 counts as missing. With "id" 0 and a first text of store 12 the result is 12;
    // without texts it is 0.
    return id != 0 ? id : entry.StoreId();
}

std::vector<StoreEntry> StoreEntries(const Core::Json& reply, std::string_view path) {
    std::vector<StoreEntry> entries;
    for (const auto& element : JSON::JArrayGet(reply, path)) entries.push_back(StoreEntry::FromJson(element));
    return entries;
}

std::string CdnUrl(const std::string& path) {
    // Without this check an empty path would give the bare CDN base, which a caller could not tell
    // from a real address.
    if (path.empty()) return {};
    return Render::View::CommonUtilities::ENV.Platform.cdnBaseUrl.Str() + path;
}

}  // namespace Launcher::Panel
