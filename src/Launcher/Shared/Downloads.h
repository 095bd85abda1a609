#pragma once
// The package downloads that the launcher's screens start.
#include <functional>
#include <string>
#include <vector>

#include "Storefront/StoreRecords.h"

namespace Launcher::Shared {

/// Starts the recording download of a store's package (the store of the texts that the
/// current language picks) and lists it among the running downloads, where the screens
/// find it by its key ("12.ab", "Trial_12.ab"). The download outlives the screen that
/// started it, since the user may leave the page; a failure is logged, and the package
/// file is then missing, which the screens show. Does nothing while the same package is
/// already downloading. `onSuccess` runs once the package is in place, `onFailure` with
/// the words for the reason (FailureText) when it is not; neither runs when the download
/// is cancelled.
void StartPackageDownload(const std::vector<StoreInfo>& storeInfos, std::string url, bool isTrial,
                          std::function<void()> onSuccess = {}, std::function<void(const std::string&)> onFailure = {});
/// Whether the package of that key ("12.ab", "Trial_12.ab") is downloading now.
bool PackageDownloading(int storeId, bool isTrial);

/// Cancels every download started here; installed copies stay as they were. The
/// launcher calls it before the storefront client goes.
void CancelPackageDownloads();

}  // namespace Launcher::Shared
