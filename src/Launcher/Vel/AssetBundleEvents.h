#pragma once
// How the Vel screens tell each other that a game package arrived or went.
#include "Core/Signal.h"

namespace Launcher::Vel {

/// The one event of package changes: its handlers take the store id. Handlers run at
/// once inside AssetBundleDownloaded, in the order they connected; a screen holds its
/// Connection, so one that is gone is never called.
class AssetBundleEvents {
public:
    static Core::Signal<int>& OnAssetBundleDownloaded();
    /// Logs the change and calls every handler with `storeId`.
    static void AssetBundleDownloaded(int storeId);
};

}  // namespace Launcher::Vel
