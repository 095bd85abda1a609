#include "Platform/Device/Folders.h"

#include <system_error>

#include <QCoreApplication>
#include <QStandardPaths>
#include <QStorageInfo>

#include "Core/Log.h"

namespace Platform::Device {
namespace fs = std::filesystem;
namespace {

fs::path& DataOverride() {
    static fs::path folder;
    return folder;
}

fs::path& ReadOnlyOverride() {
    static fs::path folder;
    return folder;
}

fs::path Absolute(const fs::path& folder) {
    if (folder.empty()) return {};
    std::error_code ec;
    fs::path absolute = fs::absolute(folder, ec);
    return (ec ? folder : absolute).lexically_normal();
}

}  // namespace

fs::path DataFolder() {
    fs::path folder = DataOverride();
    if (folder.empty()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
    }
    std::error_code ec;
    if (!folder.empty() && !fs::is_directory(folder, ec)) {
        fs::create_directories(folder, ec);
        if (ec) Core::Log::Error("cannot create the data folder " + folder.string() + ": " + ec.message());
    }
    return folder;
}

void SetDataFolder(const fs::path& folder) { DataOverride() = Absolute(folder); }

fs::path ReadOnlyDataFolder() {
    if (!ReadOnlyOverride().empty()) return ReadOnlyOverride();
    if (!QCoreApplication::instance()) return fs::path("data");
    return fs::path(QCoreApplication::applicationDirPath().toStdString()) / "data";
}

void SetReadOnlyDataFolder(const fs::path& folder) { ReadOnlyOverride() = Absolute(folder); }

std::optional<int64_t> FreeDiskSpace() {
    const QStorageInfo storage(QString::fromStdString(DataFolder().string()));
    if (!storage.isValid() || !storage.isReady()) return std::nullopt;
    return storage.bytesAvailable();
}

}  // namespace Platform::Device
