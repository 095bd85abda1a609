#pragma once
// The hand-over of a game from the launcher to the engine host.
#include <functional>
#include <memory>
#include <optional>

#include "Core/Json.h"

namespace Platform::Storage {
class Package;
}

namespace Launcher::Shared {

/// What a screen hands to the engine host when the user plays a game: the start options
/// (width, height and the CDN base), the game's JSON when it could be fetched (the host
/// does not read it), and the opened package.
struct GameHandOver {
    Core::Json options = Core::Json::object();
    std::optional<Core::Json> game;
    std::shared_ptr<Platform::Storage::Package> bundle;
};

/// The program's wiring sets the one function that takes a game over (gives it to the
/// engine host and switches to the engine's scene); none clears it.
void SetGameLauncher(std::function<void(GameHandOver)> launcher);
/// Hands the game over. False, with an error line, when no launcher is set or the
/// package is missing; the screen then stays as it is.
bool LaunchGame(GameHandOver game);

/// The start options of a launched game: 1920 by 1080 and the CDN base.
Core::Json LaunchOptions(const std::string& cdnBaseUrl);

}  // namespace Launcher::Shared
