#pragma once
// The Vel family's download of a store's package, as its cards and its store page start it.
#include "Core/Task.h"
#include "Launcher/Vel/VelPanel.h"
#include "Storefront/StoreRecords.h"

namespace Launcher::Vel {

/// Looks up the address of the full (or, with `isTrial`, the trial) package of `info`'s
/// store and starts its download, which belongs to the launcher and outlives the caller
/// (Shared::StartPackageDownload). When the download ends, whether the package is in
/// place or not, AssetBundleEvents::AssetBundleDownloaded is raised for the store, so
/// that every card and the store page set their buttons again.
///
/// A look-up that fails, and a download that does not complete, say why in `screen`'s
/// message box while it stands. A reply without an address is logged and starts
/// nothing. True once the download is under way; never raises.
Core::Task<bool> DownloadStorePackage(StoreInfo info, bool isTrial, VelPanel* screen);

}  // namespace Launcher::Vel
