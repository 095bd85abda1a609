#include "Launcher/Vel/SpaceDisplayManager.h"

#include <QStorageInfo>

#include <algorithm>

#include "Core/File.h"
#include "Core/Json.h"
#include "Core/Log.h"
#include "Platform/Device/Folders.h"
#include "Render/Utils/Json.h"

namespace Launcher::Vel {

namespace {

constexpr float kBytesToMB = 1.0f / 1048576;
constexpr float kMBToGB = 1.0f / 1024;

}  // namespace

SpaceDisplayManager::Display SpaceDisplayManager::Compute(float usedMB, float freeMB) {
    const float free = freeMB * kMBToGB;
    const float used = usedMB * kMBToGB;
    Display display;
    display.full = used >= free;
    display.fill = free > 0 ? std::clamp(used / free, 0.0f, 1.0f) : 1.0;
    if (free > 0) {
        display.usage = QString("%1 / %2 GB").arg(used, 0, 'f', 2).arg(free, 0, 'f', 2);
        display.sufficiency = "空間充足";
        display.sufficient = true;
    } else {
        display.usage = QString("%1 GB").arg(used, 0, 'f', 2);
        display.sufficiency = "空間已滿";
    }
    return display;
}

void SpaceDisplayManager::componentComplete() {
    QQuickItem::componentComplete();
    DisplaySpaceUsage();
}

void SpaceDisplayManager::DisplaySpaceUsage() {
    try {
        display_ = Compute(GetLocalAssetBundleSpaceUsage(), static_cast<float>(CheckAvailableSpace()));
        emit displayChanged();
    } catch (const std::exception& e) {
        Core::Log::Error(std::string("the download record cannot be read: ") + e.what());
    }
}

long long SpaceDisplayManager::CheckAvailableSpace() {
    const QStorageInfo storage(QString::fromStdString(Platform::Device::DataFolder().string()));
    if (!storage.isValid() || !storage.isReady()) return 0;
    return storage.bytesAvailable() / 1048576;
}

long long SpaceDisplayManager::CheckTotalSpace() {
    const QStorageInfo storage(QString::fromStdString(Platform::Device::DataFolder().string()));
    if (!storage.isValid() || !storage.isReady()) return 0;
    return storage.bytesTotal() / 1048576;
}

float SpaceDisplayManager::GetLocalAssetBundleSpaceUsage() {
    const auto text = Core::ReadFile(Platform::Device::DataFolder() / "AssetBundles" / "ABDatas.json");
    if (!text) return 0;
    const Core::Json record = Core::ParseJson(*text);
    if (!record.is_array()) throw std::runtime_error("the download record is not a list");
    float megabytes = 0;
    for (const auto& entry : record) {
        const Core::Json* size = entry.is_object() ? Render::Utils::JSON::Get(entry, "size") : nullptr;
        if (size && size->is_number()) megabytes += static_cast<float>(size->get<int64_t>()) * kBytesToMB;
    }
    return megabytes;
}

}  // namespace Launcher::Vel
