/*
 * Runs package downloads as tasks of one process-wide owner, so none depends on the screen that
 * started it. Starting and querying both look up the running request by its package file name to
 * tell whether that package is still on its way. Cancelling goes through the owner and ends all
 * the tasks together.
 */
#include "Launcher/Shared/Downloads.h"

#include "Core/Log.h"
#include "Core/Task.h"
#include "Launcher/Shared/Screen.h"
#include "Storefront/CommonUtilities.h"

namespace Launcher::Shared {

using Render::View::CommonUtilities;
using Render::View::LauncherLanguages;
using Render::View::PackageDownloads;

namespace {

// Made on first use and never destroyed at exit: pending downloads hold network
// transfers, which must go while Qt still runs, so CancelPackageDownloads ends them.
Core::Owner& Downloads() {
    static auto* owner = new Core::Owner;
    return *owner;
}

}  // namespace

void StartPackageDownload(const std::vector<StoreInfo>& storeInfos, std::string url, bool isTrial,
                          std::function<void()> onSuccess, std::function<void(const std::string&)> onFailure) {
    const StoreInfo* info = LauncherLanguages::GetFiltedStoryInfo(storeInfos);
    if (!info) {
        Core::Log::Error("a package download needs the store's texts");
        return;
    }
    const std::string key = PackageDownloads::PackageFileName(info->store_id, isTrial);
    // A request can be found and yet be finished, so only one that is not Done blocks a new start.
    if (auto running = PackageDownloads::GetDownloadRequest(key); running && !running->Request->Done()) return;
    // The lambda captures nothing and takes its data as parameters: these live in the coroutine's
    // frame, while captures would be gone with the temporary lambda after the first suspension.
    Downloads().Spawn([](std::vector<StoreInfo> infos, std::string url, bool isTrial, std::function<void()> onSuccess,
                         std::function<void(const std::string&)> onFailure) -> Core::Task<void> {
        std::string failure;
        try {
            co_await CommonUtilities::Run_StartDownloadAsset(infos, std::move(url), isTrial);
        } catch (const std::exception& e) {
            Core::Log::Error(std::string("the package download failed: ") + e.what());
            failure = S(FailureText(std::current_exception()));
        }
        // Both callbacks run outside the try, so an exception from onSuccess is not taken for a
        // failed download.
        if (failure.empty() && onSuccess) onSuccess();
        if (!failure.empty() && onFailure) onFailure(failure);
    }(storeInfos, std::move(url), isTrial, std::move(onSuccess), std::move(onFailure)));
}

bool PackageDownloading(int storeId, bool isTrial) {
    auto running = PackageDownloads::GetDownloadRequest(PackageDownloads::PackageFileName(storeId, isTrial));
    return running && !running->Request->Done();
}

void CancelPackageDownloads() { Downloads().CancelAll(); }

}  // namespace Launcher::Shared
