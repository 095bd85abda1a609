#pragma once
// The engine statics that stage objects, jobs and the clients read. They are
// declared here, below everything that reads them, and Render::App inherits
// them all, so code above the engine still names them App::config,
// App::platform, App::audios and so on. One set per process: one game runs at
// a time, on the main thread. The engine instance sets them when a game starts
// (the host sets `platform` first); they keep their values until the next game.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Render/Models/Game.h"
#include "Render/Structs/AppNavigation.h"
#include "Render/Structs/GameJob.h"
#include "Render/Utils/HostPlatform.h"
#include "Render/Utils/LogLog.h"

namespace Render::Components::GameObjects {
class LumGameObject;
}

namespace Render {

/// The running game's start configuration; its width and height are the logical
/// stage size of every scene and plugin (1920 by 1080 as the host starts it).
struct EngineConfig {
    static inline Structs::App::Config config;

    /// The stage size, with 1920 by 1080 standing in for a zero side.
    static float StageWidth() { return config.width == 0 ? 1920.0f : float(config.width); }
    static float StageHeight() { return config.height == 0 ? 1080.0f : float(config.height); }
};

/// Which storefront entry and which platform the game runs for; `platform` is the
/// one the clients read too.
struct EngineStore : Utils::HostPlatform {
    /// The document's store id and game pack type.
    static inline int storeId = 0;
    static inline Structs::Text storeGamePackType;
};

/// What the player is doing right now.
struct EnginePlayState {
    /// Uuid of the scene being played.
    static inline std::string currentSceneUuid;
    /// Blocks the fast-forward progress; set by the game log while it scrolls,
    /// cleared at each new fast-forward press.
    static inline bool preventQuickPlay = false;
};

/// The live audio objects. They belong to the engine, not to a scene, so they keep
/// playing across scene changes; an audio object adds itself when it is built and
/// removes an older object of the same id. Init of a new game destroys them all.
struct EngineAudios {
    using AudioObject = Components::GameObjects::LumGameObject;
    static inline std::vector<std::shared_ptr<AudioObject>> audios;
};

/// Component definitions of the loaded document, by id.
struct EngineComponents {
    static inline std::unordered_map<std::string, Structs::Game::Component> _cacheComp;

    /// The first component of the document with this id (cached once found), else an
    /// empty record, which is not cached.
    static Structs::Game::Component GetComponent(const Structs::Text& key) {
        if (auto found = _cacheComp.find(key.Str()); found != _cacheComp.end()) return found->second;
        for (const auto& component : Structs::Items(Models::Game::StaticData().components)) {
            if (component.id == key) return _cacheComp.emplace(key.Str(), component).first->second;
        }
        return {};
    }
};

/// Every engine static in one base, for Render::App to inherit.
struct AppStatics : EngineEnvironment, EngineConfig, EngineStore, EnginePlayState, EngineAudios, EngineComponents {};

}  // namespace Render
