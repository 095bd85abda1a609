#pragma once
// The engine's own navigation records, made by the engine and never read from a document.
#include "Render/Structs/GameElement.h"

namespace Render::Structs::App {

/// The design canvas and the prefix of remote resources.
struct Config {
    int width = 0;
    int height = 0;
    Text resourceBaseUrl;

    Config() = default;
    Config(int w, int h, Text baseUrl) : width(w), height(h), resourceBaseUrl(std::move(baseUrl)) {}
};

/// What a navigation asks of the dispatcher.
struct DispatchPayload {
    int width = 0;
    int height = 0;
    Text to;  ///< target scene uuid; blank: the next scene in story order
    Text exitTransitionSceneUuid;
    bool force = false;           ///< passes the guard against a second navigation under way
    bool isLoadByRecord = false;  ///< the move restores a save
    bool skipDbJob = false;       ///< db jobs do nothing until the next scene has mounted
    bool stopAllPlugin = false;   ///< open plugins are torn down when the previous scene leaves
    List<Game::Element> sounds;   ///< audio carried into the next scene

    DispatchPayload() = default;
    DispatchPayload(int w, int h, Text target, Text exitTransition, bool forced, bool loadByRecord, bool skipDb,
                    bool stopPlugins, List<Game::Element> carried)
        : width(w),
          height(h),
          to(std::move(target)),
          exitTransitionSceneUuid(std::move(exitTransition)),
          force(forced),
          isLoadByRecord(loadByRecord),
          skipDbJob(skipDb),
          stopAllPlugin(stopPlugins),
          sounds(std::move(carried)) {}

    /// Clears everything but the canvas size.
    void Reset() { *this = DispatchPayload(width, height, {}, {}, false, false, false, false, {}); }
};

enum class DispatchAction { Init = 0, Next = 1, ExitCgPlayback = 2 };

struct DispatchArgs {
    DispatchAction action = DispatchAction::Init;
    DispatchPayload payload;

    explicit DispatchArgs(DispatchAction a) : action(a) {}
    DispatchArgs(DispatchAction a, DispatchPayload p) : action(a), payload(std::move(p)) {}
};

}  // namespace Render::Structs::App
