/*
 * Keeps opened packages in one static list of names and shared pointers, which Find searches from
 * the front. Loading adds an entry only when its name is not held yet, so names stay unique, and
 * unloading removes it. Additions go to the end, which keeps the load order.
 */
#include "Launcher/Vel/AssetBundleManager.h"

#include <algorithm>
#include <filesystem>

#include "Core/Log.h"

namespace Launcher::Vel {

AssetBundleManager::Entries& AssetBundleManager::LoadedAssetBundles() {
    static Entries loaded;
    return loaded;
}

// The iterator holds only until an entry is added or erased; the end iterator means the name is
// not held.
AssetBundleManager::Entries::iterator AssetBundleManager::Find(const std::string& name) {
    auto& loaded = LoadedAssetBundles();
    return std::find_if(loaded.begin(), loaded.end(), [&](const auto& entry) { return entry.first == name; });
}

std::shared_ptr<Platform::Storage::Package> AssetBundleManager::LoadAssetBundle(const std::string& path) {
    // Folder and last extension are dropped: "a/game.v2.pak" gives "game.v2". Files of the same
    // stem in different folders therefore share one entry, and the later path gets the archive
    // already held.
    const std::string name = std::filesystem::path(path).stem().string();
    if (const auto held = Find(name); held != LoadedAssetBundles().end()) {
        Core::Log::Debug([&] { return "AssetBundle '" + name + "' is already loaded."; });
        return held->second;
    }
    std::shared_ptr<Platform::Storage::Package> bundle;
    // Only a PackageError becomes a null result; other exceptions pass to the caller. Either way
    // nothing has been added to the list.
    try {
        bundle = Platform::Storage::Package::OpenFile(path);
    } catch (const Platform::Storage::PackageError&) {
        Core::Log::Error("Failed to load AssetBundle from path: " + path);
        return nullptr;
    }
    LoadedAssetBundles().emplace_back(name, bundle);
    Core::Log::Debug([&] { return "AssetBundle '" + name + "' loaded successfully."; });
    return bundle;
}

void AssetBundleManager::UnloadAssetBundle(const std::string& assetBundleName, bool unloadAllLoadedObjects) {
    const auto held = Find(assetBundleName);
    if (held == LoadedAssetBundles().end()) {
        Core::Log::Debug([&] {
            return "[AssetBundleManager] AssetBundle '" + assetBundleName + "' is not loaded, no need to unload.";
        });
        return;
    }
    // Unloading comes before erasing, since `held` is invalid afterwards. Erasing drops only the
    // registry's share: a caller that still has the pointer keeps the object alive, but unloaded.
    held->second->Unload(unloadAllLoadedObjects);
    LoadedAssetBundles().erase(held);
    Core::Log::Debug(
        [&] { return "[AssetBundleManager] AssetBundle '" + assetBundleName + "' unloaded successfully."; });
}

void AssetBundleManager::LogLoadedAssetBundles() {
    std::string names;
    for (const auto& [name, bundle] : LoadedAssetBundles()) names += (names.empty() ? "" : ", ") + name;
    Core::Log::Debug([&] { return "[AssetBundleManager] Currently loaded AssetBundles: " + names; });
}

std::optional<std::string> AssetBundleManager::GetLoadedAssetBundleName(
    const std::shared_ptr<Platform::Storage::Package>& bundle) {
    for (const auto& [name, held] : LoadedAssetBundles()) {
        // Compares the pointers, so another object opened from the same file does not match.
        if (held == bundle) return name;
    }
    return std::nullopt;
}

}  // namespace Launcher::Vel
