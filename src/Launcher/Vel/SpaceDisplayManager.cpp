/*
 * Measures the package files and the free storage, and turns both into a bar value and two texts.
 * Completion and each later showing go through DisplaySpaceUsage(), which replaces the whole
 * display_ and then emits one signal for all its properties. Compute() touches no disk and depends
 * only on its two arguments.
 */
#include "Launcher/Vel/SpaceDisplayManager.h"

#include <QCoreApplication>
#include <QStorageInfo>

#include <algorithm>
#include <filesystem>

#include "Platform/Device/Folders.h"

namespace Launcher::Vel {

namespace {

constexpr float kBytesToMB = 1.0f / 1048576;
constexpr float kMBToGB = 1.0f / 1024;

}  // namespace

// With 512 MB used and 2048 MB free, used is 0.5 and free 2, so fill is 0.25 and the text "0.50 /
// 2.00 GB". The two flags use different tests: full compares used with free, sufficient asks only
// that something is free.
SpaceDisplayManager::Display SpaceDisplayManager::Compute(float usedMB, float freeMB) {
    const float free = freeMB * kMBToGB;
    const float used = usedMB * kMBToGB;
    Display display;
    display.full = used >= free;
    // The clamp holds the bar at 1 when more is used than free; with nothing free the bar is full
    // and no division by zero takes place.
    display.fill = free > 0 ? std::clamp(used / free, 0.0f, 1.0f) : 1.0;
    if (free > 0) {
        display.usage = QString("%1 / %2 GB").arg(used, 0, 'f', 2).arg(free, 0, 'f', 2);
        display.sufficiency = QCoreApplication::translate("SpaceDisplayManager", "空間充足");
        display.sufficient = true;
    } else {
        display.usage = QString("%1 GB").arg(used, 0, 'f', 2);
        display.sufficiency = QCoreApplication::translate("SpaceDisplayManager", "空間已滿");
    }
    return display;
}

void SpaceDisplayManager::componentComplete() {
    QQuickItem::componentComplete();
    DisplaySpaceUsage();
}

void SpaceDisplayManager::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    // Worked out again at each showing, so that it follows downloads and deletions.
    if (change == ItemVisibleHasChanged && value.boolValue && isComponentComplete()) DisplaySpaceUsage();
}

void SpaceDisplayManager::DisplaySpaceUsage() {
    display_ = Compute(GetLocalAssetBundleSpaceUsage(), static_cast<float>(CheckAvailableSpace()));
    emit displayChanged();
}

long long SpaceDisplayManager::CheckAvailableSpace() {
    const QStorageInfo storage(QString::fromStdString(Platform::Device::DataFolder().string()));
    if (!storage.isValid() || !storage.isReady()) return 0;
    // Whole megabytes: less than 1 MB free gives 0, which Compute() treats as no space.
    return storage.bytesAvailable() / 1048576;
}

long long SpaceDisplayManager::CheckTotalSpace() {
    const QStorageInfo storage(QString::fromStdString(Platform::Device::DataFolder().string()));
    if (!storage.isValid() || !storage.isReady()) return 0;
    return storage.bytesTotal() / 1048576;
}

float SpaceDisplayManager::GetLocalAssetBundleSpaceUsage() {
    // The package files themselves, not the download record: a package deleted from the
    // owned games, and a trial dropped once its full package is in, keep their record entries.
    std::error_code error;
    float megabytes = 0;
    // With the error code given, a folder that does not exist yields an empty range, so the sum
    // stays 0.
    for (const auto& entry :
         std::filesystem::directory_iterator(Platform::Device::DataFolder() / "AssetBundles", error)) {
        if (!entry.is_regular_file(error) || entry.path().extension() != ".ab") continue;
        const auto bytes = entry.file_size(error);
        // On failure file_size() returns the largest possible number, which must not reach the
        // sum.
        if (!error) megabytes += static_cast<float>(bytes) * kBytesToMB;
    }
    return megabytes;
}

}  // namespace Launcher::Vel
