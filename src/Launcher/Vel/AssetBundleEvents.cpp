/*
 * Passes a store id to the connected handlers through one shared signal, created at its first use,
 * after handing a debug line to the log.
 */
#include "Launcher/Vel/AssetBundleEvents.h"

#include <string>

#include "Core/Log.h"

namespace Launcher::Vel {

Core::Signal<int>& AssetBundleEvents::OnAssetBundleDownloaded() {
    static Core::Signal<int> signal;
    return signal;
}

void AssetBundleEvents::AssetBundleDownloaded(int storeId) {
    Core::Log::Debug([&] { return "AssetBundle for store " + std::to_string(storeId) + " downloaded"; });
    OnAssetBundleDownloaded().Emit(storeId);
}

}  // namespace Launcher::Vel
