#pragma once
// A registry of opened game packages, by name.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Storage/Package.h"

namespace Launcher::Vel {

/// Keeps package archives open by name (the file name without its extension), so that
/// opening one twice gives the archive already held. The registry holds each archive
/// until it is unloaded through it. An archive that cannot be opened is reported on the
/// log and gives none. Main thread only.
class AssetBundleManager {
public:
    /// The archive of the file at `path`: the one held under its name, or the file opened
    /// and held from now on; none when it cannot be opened.
    static std::shared_ptr<Platform::Storage::Package> LoadAssetBundle(const std::string& path);
    /// Closes the archive held under `assetBundleName` and forgets it; with
    /// `unloadAllLoadedObjects` the assets it keeps cached go too.
    static void UnloadAssetBundle(const std::string& assetBundleName, bool unloadAllLoadedObjects);
    /// Writes the names held, in the order they were loaded.
    static void LogLoadedAssetBundles();
    /// The name under which `bundle` is held, or none.
    static std::optional<std::string> GetLoadedAssetBundleName(
        const std::shared_ptr<Platform::Storage::Package>& bundle);

private:
    using Entries = std::vector<std::pair<std::string, std::shared_ptr<Platform::Storage::Package>>>;
    static Entries& LoadedAssetBundles();
    static Entries::iterator Find(const std::string& name);
};

}  // namespace Launcher::Vel
