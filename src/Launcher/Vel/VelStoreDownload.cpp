// The store page's downloads: the download buttons and the percentage of the one in flight.
#include <cmath>

#include "Launcher/Shared/Downloads.h"
#include "Launcher/Vel/PackageDownload.h"
#include "Launcher/Vel/VelStorePanel.h"
#include "Storefront/CommonUtilities.h"

namespace Launcher::Vel {

using Render::View::CommonUtilities;
using Render::View::PackageDownloads;

QString VelStorePanel::PercentText(float progress) {
    const float percent = progress * 100.0f;
    return QString::number(static_cast<int>(std::nearbyint(percent))) + "%";
}

void VelStorePanel::StepProgress() {
    if (activeButton_ != "downloading") return;
    auto running = PackageDownloads::GetDownloadRequest(PackageDownloads::PackageFileName(storeId_, !isPurchased_));
    if (running && running->Request && running->Request != followed_.lock()) {
        // The bytes of a download arrive without frames: follow them as they come.
        followed_ = running->Request;
        arrivals_ = running->Request->Progress().Connect([this](int64_t, int64_t) { StepProgress(); });
    }
    const QString text =
        PercentText(running && running->Request ? static_cast<float>(running->Request->Fraction()) : 0);
    if (text == downloadingText_) return;
    downloadingText_ = text;
    emit progressChanged();
}

void VelStorePanel::DownloadGame(int storeId, bool isOfficial) {
    if (Shared::PackageDownloading(storeId, !isOfficial)) return;
    Spawn(RunDownload(storeId, isOfficial), "the download of store " + std::to_string(storeId));
}

Core::Task<void> VelStorePanel::RunDownload(int storeId, bool isOfficial) {
    if (!storeInfo_) co_return;
    // The download outlives the page; its failure is said on the page while it stands.
    // Named first: GCC 12 destroys a temporary of a conditional inside co_await twice.
    const StoreInfo info = *storeInfo_;
    if (co_await DownloadStorePackage(info, !isOfficial, this) && storeId == storeId_) RefreshButtons();
}

}  // namespace Launcher::Vel
