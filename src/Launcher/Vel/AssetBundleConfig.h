#pragma once
// The settings of package builds, kept as a settings asset inside the program.
#include <optional>
#include <string>
#include <string_view>

namespace Launcher::Vel::Game {

/// The settings asset "AssetBundleConfigAsset", a JSON object built into the program
/// (":/vel/AssetBundleConfigAsset.json"). A key it lacks keeps its default.
struct AssetBundleConfig {
    /// Where package builds go.
    std::string destPath = "Builds";

    /// The loaded asset; none until LoadConfig has read it.
    static std::optional<AssetBundleConfig> config;

    /// Reads the built-in asset into `config` once; later calls keep what was read. An asset
    /// that is missing or cannot be read leaves `config` as none, with an error line.
    static void LoadConfig();

    /// The settings that `json` holds. Fails with std::runtime_error (or Core::Json's
    /// errors) when it is not an object or a value has the wrong kind.
    static AssetBundleConfig Read(std::string_view json);
};

}  // namespace Launcher::Vel::Game
