#pragma once
// One store of a catalogue reply as the panel family's lists and pages hold it, and the
// small records of a store that the store page reads.
#include <string>
#include <vector>

#include "Core/Json.h"
#include "Render/Structs/Binding.h"
#include "Storefront/StoreRecords.h"

namespace Launcher::Panel {

/// A tag of a store; kept, not shown.
struct StoreTag {
    int id = 0;
    Render::Structs::Text name;

    template <class V>
    static void Fields(V&& field) {
        field("id", &StoreTag::id);
        field("name", &StoreTag::name);
    }
};

/// The counters of a store; the rating is vote1_count out of comment_count.
struct StoreStats {
    int like_count = 0;
    int comment_count = 0;
    int vote1_count = 0;
    int order1_count = 0;
    int wishlist_count = 0;

    template <class V>
    static void Fields(V&& field) {
        field("like_count", &StoreStats::like_count);
        field("comment_count", &StoreStats::comment_count);
        field("vote1_count", &StoreStats::vote1_count);
        field("order1_count", &StoreStats::order1_count);
        field("wishlist_count", &StoreStats::wishlist_count);
    }
};

/// The address of one package (full or trial).
struct AppPackage {
    Render::Structs::Text crc;
    Render::Structs::Text hash;
    Render::Structs::Text url;

    template <class V>
    static void Fields(V&& field) {
        field("crc", &AppPackage::crc);
        field("hash", &AppPackage::hash);
        field("url", &AppPackage::url);
    }
};
using OfficialApp = AppPackage;
using TrialApp = AppPackage;

/// The package addresses of a store for one system; the full package's address is given
/// only to a user who owns the game.
struct StoreAssetBundleUrlData {
    int id = 0;
    Render::Structs::Text uuid;
    Render::Structs::Text os;
    TrialApp trial_app;
    OfficialApp official_app;

    template <class V>
    static void Fields(V&& field) {
        field("id", &StoreAssetBundleUrlData::id);
        field("uuid", &StoreAssetBundleUrlData::uuid);
        field("os", &StoreAssetBundleUrlData::os);
        field("trial_app", &StoreAssetBundleUrlData::trial_app);
        field("official_app", &StoreAssetBundleUrlData::official_app);
    }
};

/// A store as a list shows it and hands it to the store page.
struct StoreEntry {
    std::vector<StoreInfo> StoreInfos;
    std::vector<StorePrice> StorePrices;
    std::vector<StoreTag> StoreTags;
    StoreStats Stats;
    Author author;
    /// The JSON text of "support_platform" (a text as itself).
    std::string supportPlatform;

    /// Reads "store_info", "store_price", "tags", "store_stats", "author" and
    /// "support_platform" of a reply element; absent parts read as empty. Fails with
    /// Render::Structs::DocumentError for a part of the wrong kind.
    static StoreEntry FromJson(const Core::Json& element);

    /// The store id of the texts (every text of a store carries it); 0 without texts.
    int StoreId() const { return StoreInfos.empty() ? 0 : StoreInfos.front().store_id; }
    /// The texts a list shows: the last of the current language, else the first; none
    /// without texts.
    const StoreInfo* DisplayInfo() const;
    /// The price of the first price record; 0 without one.
    int FirstPrice() const { return StorePrices.empty() ? 0 : StorePrices.front().quillocoin; }
    /// Whether "support_platform" names that platform.
    bool Supports(std::string_view platform) const { return supportPlatform.find(platform) != std::string::npos; }
};

/// The store id of a reply element: its "id", else the store id of its texts.
int ElementStoreId(const Core::Json& element, const StoreEntry& entry);

/// The entries of the array at `path` of `reply`, each read as a StoreEntry.
std::vector<StoreEntry> StoreEntries(const Core::Json& reply, std::string_view path);

/// The CDN base followed directly by `path`; "" for an empty path.
std::string CdnUrl(const std::string& path);

}  // namespace Launcher::Panel
