/*
 * Reads a JSON settings resource compiled into the program and keeps the result in one shared
 * optional. LoadConfig opens the resource and Read interprets it; what Read throws becomes a log
 * line there, while direct callers of Read get the exception.
 */
#include "Launcher/Vel/AssetBundleConfig.h"

#include <QFile>

#include <stdexcept>

#include "Core/Json.h"
#include "Core/Log.h"

namespace Launcher::Vel::Game {
namespace {

constexpr const char* kAssetName = "AssetBundleConfigAsset";

}  // namespace

std::optional<AssetBundleConfig> AssetBundleConfig::config;

AssetBundleConfig AssetBundleConfig::Read(std::string_view json) {
    const Core::Json root = Core::ParseJson(json);
    if (!root.is_object()) throw std::runtime_error("the settings are not an object");
    AssetBundleConfig settings;
    // A null counts as an absent key, so "Builds" stays; a number, for example, makes get_to
    // throw.
    if (const auto found = root.find("destPath"); found != root.end() && !found->is_null()) {
        found->get_to(settings.destPath);
    }
    return settings;
}

void AssetBundleConfig::LoadConfig() {
    // Only a successful read fills `config`, so a call after a failure tries again.
    if (config) return;
    QFile file(QStringLiteral(":/vel/%1.json").arg(QLatin1String(kAssetName)));
    if (!file.open(QIODevice::ReadOnly)) {
        Core::Log::Error(std::string("The settings asset ") + kAssetName + " is missing");
        return;
    }
    const QByteArray bytes = file.readAll();
    try {
        // The view borrows `bytes`, which outlives the call. The assignment happens only once Read
        // has returned, so a throw leaves `config` empty.
        config = Read(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    } catch (const std::exception& error) {
        Core::Log::Error(std::string("The settings asset ") + kAssetName + " cannot be read: " + error.what());
    }
}

}  // namespace Launcher::Vel::Game
