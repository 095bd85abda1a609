/*
 * Keeps one process-wide function that takes games over, and calls it only for a game that has a
 * package.
 */
#include "Launcher/Shared/GameLaunch.h"

#include "Core/Log.h"

namespace Launcher::Shared {

namespace {
std::function<void(GameHandOver)>& Launcher() {
    static std::function<void(GameHandOver)> launcher;
    return launcher;
}
}  // namespace

void SetGameLauncher(std::function<void(GameHandOver)> launcher) { Launcher() = std::move(launcher); }

bool LaunchGame(GameHandOver game) {
    if (!game.bundle) {
        Core::Log::Error("a game without an opened package cannot be played");
        return false;
    }
    if (!Launcher()) {
        Core::Log::Error("no engine host takes games in this program");
        return false;
    }
    // The game is moved on, its share of the package included. True means that the function was
    // called and returned, not that the game is running.
    Launcher()(std::move(game));
    return true;
}

Core::Json LaunchOptions(const std::string& cdnBaseUrl) {
    return Core::Json{{"width", 1920}, {"height", 1080}, {"resourceBaseUrl", cdnBaseUrl}};
}

}  // namespace Launcher::Shared
