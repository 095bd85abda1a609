// Navigation of the engine instance: the dispatcher turns a request (Init,
// Next, ExitCgPlayback) into the next scene, one request at a time; Play builds
// the next running scene after the previous one's teardown hooks, hands over
// media objects by key, plays exit transitions and recycles older canvases;
// plugins open over the scenes and close again.
#include "Render/App/App.h"
#include "Platform/Media/Preload.h"
#include "Platform/Storage/Package.h"
#include "Render/Assets/Prediction.h"
#include "Render/Components/LumGameObject.h"
#include "Render/Components/LumPictures.h"
#include "Render/Models/Db.h"
#include "Render/Utils/LogLog.h"
#include "Render/Utils/Number.h"

namespace Render {

namespace {

/// Holds a scene for as long as a step of its own is pending.
Core::Task<void> Hold(std::shared_ptr<Scenes::LumScene>, Core::Task<void> step) { co_await step; }

bool Blank(const Structs::Text& text) { return Structs::IsBlank(text); }

/// The scene a request for `to` lands on, as the dispatcher walks it; empty when the story ends.
Structs::Game::Scene Landing(const Models::Game& model, const Structs::Game::Scene& from, const Structs::Text& to) {
    // Walks exactly as the Next case of Dispatcher does, skipping folders however deep they nest.
    // The two have to stay in step, or pictures would be decoded for a scene the story does not go
    // to.
    auto target = Blank(to) ? model.NextScene(from, true) : model.FindSceneByUuid(to);
    while (!target.uuid.IsEmpty() && target.type == "folder") target = model.NextScene(target, true);
    return target;
}

/// Has the pictures of the scenes that can follow the one on stage decoded while it waits
/// for its click: the target of its armed request, and the next scene in story order.
void PredictPictures(const Models::Game& model, const Structs::Game::Scene& current, const Scenes::LumScene& scene) {
    std::vector<Structs::Game::Scene> following;
    const Structs::Text armed = scene.PreparedTarget();
    // "stay" names no scene, so it is not looked up as a uuid. The story-order successor below is
    // added in either case, so one scene can be listed twice when both requests land on it.
    if (!Blank(armed) && armed != "stay") following.push_back(Landing(model, current, armed));
    following.push_back(Landing(model, current, {}));
    std::vector<Assets::Prediction::Picture> pictures;
    for (const auto& next : following) {
        for (const auto& element : Structs::Items(next.elements)) {
            if ((element.type == "bg" || element.type == "img") && element.url.HasValue()) {
                pictures.emplace_back(element.url.Str(), Components::GameObjects::PictureFittedSize(element));
            }
        }
    }
    Assets::Prediction::Predict(pictures);
}

}  // namespace

void App::InstallDb() { Models::Db::Install(Models::Game::StaticData().db); }

// The `dispatching` flag is set here and stays set while the old scene is torn down; Start
// releases it once the new scene is registered. A request arriving in between is dropped, not
// queued, unless its payload is forced. Each path that ends without reaching Start has to release
// the flag itself, or later unforced requests would be refused.
void App::Dispatcher(DispatchArgs args) {
    if (dispatching && !args.payload.force) {
        LogLog::Debug("dispatching...prevent double dispatch");
        return;
    }
    dispatching = true;
    // Without this, the Next case would test the recorded target against `currentCg` and could end
    // playback instead of going there.
    if (args.payload.isLoadByRecord) isCgPlaying = false;
    auto exitCg = [this] {
        DispatchArgs exit(DispatchAction::ExitCgPlayback);
        exit.payload.width = config.width;
        exit.payload.height = config.height;
        // The flag is still set by the request being handled, so an unforced nested call would be
        // refused by the guard above.
        exit.payload.force = true;
        Dispatcher(std::move(exit));
    };
    switch (args.action) {
        case DispatchAction::ExitCgPlayback: {
            // Released before the nested call, so the Init request passes the guard without
            // depending on what the reset payload holds.
            dispatching = false;
            isCgPlaying = false;
            args.action = DispatchAction::Init;
            args.payload.Reset();
            Dispatcher(std::move(args));
            return;
        }
        case DispatchAction::Next: {
            auto target =
                Blank(args.payload.to) ? model->NextScene(currentScene, true) : model->FindSceneByUuid(args.payload.to);
            while (!target.uuid.IsEmpty() && target.type == "folder") target = model->NextScene(target, true);
            if (!target.uuid.IsEmpty()) {
                // During CG playback only targets inside `currentCg` are played. One outside it,
                // or the end of the story, leaves playback through `exitCg` and starts the game
                // again from its first scene.
                if (!isCgPlaying || model->CheckSceneInScene(currentCg, target)) {
                    Play(target, std::move(args.payload));
                } else {
                    exitCg();
                }
            } else if (isCgPlaying) {
                exitCg();
            } else {
                // The story has ended: the scene on stage stays as it is, and releasing the flag
                // lets a later request, such as a jump to another uuid, still be served.
                dispatching = false;
                LogLog::Debug("GAME OVER");
            }
            return;
        }
        case DispatchAction::Init: {
            isCgPlaying = false;
            // With no canvas, Play finds no previous scene and goes straight to Start; with an
            // empty `currentScene` it fills in no exit transition either. The old scenes and
            // plugins are torn down by StopAll, where the empty type selects both lists.
            sceneCanvas.reset();
            currentScene = {};
            StopAll("");
            InstallDb();
            Structs::Game::Scene start;
            // A blank record with seq -1 serves as the position before the first scene, so the
            // ordinary NextScene walk also finds the beginning.
            start.seq = -1;
            auto first = model->NextScene(start, true);
            while (!first.uuid.IsEmpty() && first.type == "folder") first = model->NextScene(first, true);
            if (first.uuid.IsEmpty()) {
                dispatching = false;
                LogLog::Debug("GAME OVER");
                return;
            }
            // Set before Play, because Start runs the popup check, which treats the home scene
            // differently.
            _homeSceneUuid = first.uuid.Str();
            args.payload.Reset();
            Play(first, std::move(args.payload));
            return;
        }
    }
    // Each case above returns, so only an action without a case arrives here.
    dispatching = false;
    LogLog::Debug([&] { return "scene.dispatcher: Error action with " + std::to_string(int(args.action)); });
}

void App::Play(const Structs::Game::Scene& nextScene, DispatchPayload payload) {
    // Counts switches across frames, since a switch put off by Start does not reset it; only a
    // mounted scene does. With a limit of 5000, the 5001st Play in a row stops the story, and the
    // counter restarts so that a later request can be played.
    if (++passThroughs_ > kMaxPassThroughs) {
        // Scenes that only ever pass on to each other would switch for ever.
        dispatching = false;
        passThroughs_ = 0;
        LogLog::Error("Scenes lead to each other without end; the story stops at " + nextScene.uuid.Str());
        return;
    }
    const bool stopPlugins = payload.stopAllPlugin || isCgPlaying;
    payload.width = config.width;
    payload.height = config.height;
    // `currentScene` still describes the scene being left, as it changes only in Start.
    if (Blank(payload.exitTransitionSceneUuid) && !currentScene.uuid.IsEmpty()) {
        payload.exitTransitionSceneUuid = currentScene.uuid;
    }
    auto previous = sceneCanvas;
    const std::string previousId = previous ? previous->GetId() : std::string();

    // Entries of dead scenes go first, so the search below shares a model only with a scene still
    // alive. A scene that jumps to itself finds its own model again; one replayed after its last
    // instance is gone gets a new one.
    ForgetSceneModels();
    std::shared_ptr<Models::Scene> sceneModel;
    for (const auto& [scene, known] : _sceneModels) {
        if (known->data.uuid == nextScene.uuid) sceneModel = known;
    }
    if (!sceneModel) sceneModel = std::make_shared<Models::Scene>(nextScene);
    Subscribe(*sceneModel);
    Models::Db::SetCurrentSceneUuid(sceneModel->Uuid().Str());
    Models::Db::SetCgUnlock(nextScene.parent_uuid);
    currentSceneUuid = sceneModel->Uuid().Str();

    auto next = std::make_shared<Scenes::LumScene>(this, sceneModel.get(), payload);
    // The scene receives only a raw pointer to its model, so this entry is what keeps the model
    // alive. The move has to come after the last use of `sceneModel` above.
    _sceneModels.emplace_back(next, std::move(sceneModel));
    // The hooks are stored in the new scene itself: a strong pointer to it would form a cycle and
    // keep it from being freed, and one to the previous scene would prolong that scene's life.
    std::weak_ptr<Scenes::LumScene> weakNext = next;
    std::weak_ptr<Scenes::LumScene> weakPrevious = previous;
    next->FireWatchHandler = [this](const std::string& path) { WatchHandler(path); };
    next->BeforeCreateAction = [weakNext, stopPlugins](bool stopAllEvents) {
        if (auto scene = weakNext.lock()) {
            scene->stopAllPlugin = stopPlugins;
            scene->stopAllEvents = stopAllEvents || scene->stopAllEvents;
        }
    };
    next->BeforeBeforeMount = [this, weakNext, weakPrevious, previousId, stopPlugins](const std::string& argument) {
        if (auto scene = weakNext.lock())
            BeforeBeforeMountOf(scene, weakPrevious.lock(), previousId, stopPlugins, argument);
    };
    next->OnMounted = [this, weakNext](const std::string& argument) {
        if (auto scene = weakNext.lock()) OnMountedOf(scene, argument);
    };
    next->OnSnapshot = [this](std::function<void(std::function<void()>)> then) { Snapshot(then); };
    // From here `sceneCanvas` is the new scene, while `currentScene` and `scenes` still describe
    // the old state until Start runs.
    sceneCanvas = next;
    next->isCgPlaying = isCgPlaying;

    if (previous) {
        // Start is handed to the teardown as its continuation, so the new scene begins when the
        // old one calls it, which may be in a later frame. Hold keeps the old scene alive for that
        // time.
        KeepRunning(Hold(previous, previous->Destroy(
                                       [this, next, nextScene, stopPlugins] { Start(next, nextScene, stopPlugins); })));
    } else {
        Start(next, nextScene, stopPlugins);
    }
}

void App::Start(const std::shared_ptr<Scenes::LumScene>& next, const Structs::Game::Scene& record, bool stopPlugins) {
    // SetAndStart may dispatch again at once and come back here on the same stack. Depths 0 to 31
    // run directly; at 32 the switch moves to a timer, with `dispatching` still set, so unforced
    // requests are refused until it fires.
    if (nestedSwitches_ >= kMaxNestedSwitches) {
        // Scenes that pass straight on would nest one switch in the next; go on next frame.
        std::erase_if(deferred_, [](const Core::Timer& timer) { return !timer.Pending(); });
        deferred_.push_back(
            Core::Clock::Main().After(0, [this, next, record, stopPlugins] { Start(next, record, stopPlugins); }));
        return;
    }
    // The lists, the current record and the released flag have to be in place before SetAndStart:
    // a scene that passes straight on dispatches from inside it, and Next walks on from
    // `currentScene`.
    scenes.push_back(next);
    currentScene = record;
    currentLumScene = next;
    dispatching = false;
    CheckIfPopupSignAd();
    ++nestedSwitches_;
    next->SetAndStart();
    --nestedSwitches_;
}

void App::BeforeBeforeMountOf(const std::shared_ptr<Scenes::LumScene>& next,
                              const std::shared_ptr<Scenes::LumScene>& previous, const std::string& previousId,
                              bool stopPlugins, const std::string& argument) {
    if (Mounted) {
        // Fires once, for the first scene to get this far. The hook is cleared before the call, so
        // a mount caused by the callback does not run it again.
        auto mounted = std::move(Mounted);
        Mounted = nullptr;
        mounted();
    }
    if (previous) {
        try {
            // Media objects with the same handoff key move on to the new scene instead of ending.
            for (const auto& object : previous->Elements.Objects()) {
                const auto& type = object->GetLumType();
                if (type != "animation" && type != "spine" && type != "video") continue;
                for (const auto& record : next->modelElements) {
                    // An object moves only to an active record of its own type with an equal,
                    // non-null key. The first match ends the search, so two records with one key
                    // do not add the object twice.
                    if (record.type.Str() != type || record.handoffKey.IsNull() || !record.IsActive()) continue;
                    if (record.handoffKey.Str() != object->GetHandoffKey()) continue;
                    next->HandoffElements.AddElement(object);
                    break;
                }
            }
            // Removal is a second pass, so the previous scene's list does not change while the
            // loop above walks it.
            for (const auto& object : next->HandoffElements.Objects()) previous->Elements.RemoveElement(*object);
        } catch (const std::exception& error) {
            Core::Log::Error(LogLog::ToText(error));
        }
    }
    auto leave = [this, stopPlugins](const std::string& id) {
        // When a scene jumps to itself, both instances share one id. The new one was appended by
        // Start, so searching from the front finds the older one, which is the one to leave.
        auto found =
            std::find_if(scenes.begin(), scenes.end(), [&](const auto& scene) { return scene->GetId() == id; });
        if (found == scenes.end()) return;
        auto scene = *found;
        KeepRunning(Hold(scene, scene->ExitTransition()));
        if (stopPlugins) StopAll("plugin");
        scenes.erase(std::find(scenes.begin(), scenes.end(), scene));
        Retire(scene);
    };
    // The named scene leaves first, then the previous one; when both are the same id it leaves
    // only once.
    if (!argument.empty() && argument != previousId) leave(argument);
    if (!previousId.empty()) leave(previousId);
}

void App::OnMountedOf(const std::shared_ptr<Scenes::LumScene>& next, const std::string& argument) {
    passThroughs_ = 0;
    const auto uuid = next->GetId();
    auto first = std::find_if(scenes.begin(), scenes.end(), [&](const auto& scene) { return scene->GetId() == uuid; });
    if (first == scenes.end()) return;
    // Covers the entries up to and including the mounted scene; newer ones are left alone. With A,
    // B, C, D listed and C mounted, A and B are recycled, unless `argument` names one of them. It
    // is a copy because the loop erases from `scenes`.
    std::vector<std::shared_ptr<Scenes::LumScene>> older(scenes.begin(), first + 1);
    for (const auto& scene : older) {
        if (scene->GetLumType() != "scene" || scene->GetId() == uuid || scene->GetId() == argument) continue;
        scene->RecycleOrClear();
        std::erase(scenes, scene);
        Retire(scene);
    }
    // A scene that mounts after the story has moved on is skipped, as `currentScene` would then
    // belong to another scene.
    if (model && next->GetLumType() == "scene" && next == currentLumScene) PredictPictures(*model, currentScene, *next);
    // With a scene up, the media libraries load beside it rather than when the story first
    // wants a sound or video (a first scene with sound of its own has loaded them already);
    // a package without sound or video never needs them.
    if (!std::exchange(mediaLooked_, true) && bundle_ && bundle_->AnyEntry(Platform::Media::NamesMedia)) {
        Platform::Media::PreloadLibraries();
    }
}

void App::Cg(const Structs::Text& key) {
    const int number = Utils::Number::FromString(key);
    const auto& cgs = Structs::Items(Models::Game::StaticData().cg);
    // Keys count from 1: "3" picks index 2, while 0 or a number past the list is ignored and
    // leaves the running story untouched.
    if (number < 1 || size_t(number) > cgs.size()) return;
    isCgPlaying = true;
    currentCg = cgs[size_t(number - 1)];
    InstallDb();
    DispatchArgs args(DispatchAction::Next);
    args.payload.to = currentCg.uuid;
    args.payload.stopAllPlugin = true;
    Dispatcher(std::move(args));
}

void App::RunPluginJob(const Structs::Text& id, const Structs::Game::Job& job, const Structs::JsonMap& parameters) {
    const auto record = model ? model->FindPluginByUuid(id) : Structs::Game::Scene();
    if (Blank(record.id)) {
        LogLog::Error("RunPluginJob not found plugin: " + id.Str());
        return;
    }
    auto open = FindPluginByUuid(id.Str());
    if (job.action == "open") {
        if (open) return;
        Models::Plugin* pluginModel = nullptr;
        for (const auto& known : _pluginModels) {
            // A reopened plugin gets its earlier model back, with parameters and job overwritten
            // below. The models are held by unique_ptr, so the raw pointer given to the plugin
            // stays valid when the vector grows.
            if (known->data.id == id) pluginModel = known.get();
        }
        if (!pluginModel) {
            _pluginModels.push_back(std::make_unique<Models::Plugin>(record));
            pluginModel = _pluginModels.back().get();
        }
        pluginModel->Parameters = parameters;
        pluginModel->Job = job;
        Subscribe(*pluginModel);
        DispatchPayload payload;
        payload.width = config.width;
        payload.height = config.height;
        auto plugin = std::make_shared<Scenes::LumPlugin>(this, pluginModel, payload);
        std::weak_ptr<Scenes::LumPlugin> weak = plugin;
        plugin->FireWatchHandler = [this](const std::string& path) { WatchHandler(path); };
        plugin->OnMounted = [this, weak](const std::string&) {
            auto self = weak.lock();
            if (!self || self->GetId().find("option") == std::string::npos || !sceneCanvas) return;
            // The menu button stays above the options plugin.
            if (auto menu = sceneCanvas->Elements.GetElement("scene_el_menu")) {
                if (auto object = menu->GetGameObject()) object.SetParent(self->subGameObject);
            }
        };
        plugin->OnSnapshot = [this](std::function<void(std::function<void()>)> then) { Snapshot(then); };
        plugin->SetAndStart();
        plugins.push_back(plugin);
        plugin->SetSortingOrder(GetPluginSortOrderMax(job.sortOrder) + 1);
    } else if (job.action == "close") {
        if (!open) return;
        std::weak_ptr<Scenes::LumPlugin> weak = open;
        // Closing has two stages: the teardown, then the exit transition, and only when that ends
        // does the plugin leave `plugins`. The callbacks hold it weakly; Hold keeps it alive
        // through each stage.
        KeepRunning(Hold(open, open->Destroy([this, weak] {
            auto plugin = weak.lock();
            if (!plugin) return;
            KeepRunning(Hold(plugin, plugin->ExitTransition([this, weak] {
                if (auto closing = weak.lock()) {
                    std::erase(plugins, closing);
                    Retire(closing);
                }
            })));
        })));
    }
}

// "scene" stops only the scenes, "plugin" only the plugins, and other values, the empty one
// included, stop both, plugins first.
void App::StopAll(const std::string& type) {
    auto stop = [this](auto& list) {
        // The list is emptied before the first Destroy, so code run by a teardown can change it
        // without disturbing this loop.
        auto entries = std::move(list);
        list.clear();
        for (const auto& entry : entries) {
            std::shared_ptr<Scenes::LumScene> scene = entry;
            std::weak_ptr<Scenes::LumScene> weak = scene;
            // Unlike a plugin's close job, this plays no exit transition: the entry is recycled as
            // soon as its teardown calls back, and has already left its list.
            KeepRunning(Hold(scene, scene->Destroy([weak] {
                if (auto gone = weak.lock()) gone->RecycleOrClear();
            })));
            Retire(scene);
        }
    };
    if (type != "scene") stop(plugins);
    if (type != "plugin") stop(scenes);
}

}  // namespace Render
