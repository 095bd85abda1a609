#pragma once
// The engine instance of one played game. The host builds it from a start
// configuration and the opened package, initialises it once and steps it once
// a frame until the game exits. It reads the document into the game model,
// opens the game's databases, sets the language and dispatches the first
// scene; each frame it counts play time, handles the fast-forward hold and
// key releases, and steps the audio objects, the open plugins and the scenes.
//
// Only the dispatcher switches scenes. Scenes and plugins it retires are kept
// until the next frame begins, so a job that navigates, reloads or exits from
// inside a scene never frees the scene it runs in, and after that for as long
// as a delayed step of their own is pending (a save's wait for its screenshot,
// a delayed request to go on). The host destroys the instance between frames too.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/Clock.h"
#include "Render/Components/ComponentServices.h"
#include "Render/Models/AbstractBaseScene.h"
#include "Render/Models/AppStatics.h"
#include "Render/Models/Game.h"
#include "Render/Scenes/LumScene.h"
#include "Render/Structs/Classify.h"

namespace Platform::Storage {
class Package;
}

namespace Render {

/// Fails the construction of an engine instance: a package without a readable game document.
struct GameStartError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The game document of `package` ("Assets/AssetBundleResources/game.json"), read and checked
/// as an engine instance's start reads it. Fails with GameStartError. It keeps nothing in the
/// package's cache, so it may run on another thread for a package not yet handed to the main one.
Structs::Game::LazyRoot ReadGameDocument(Platform::Storage::Package& package);

class App : public AppStatics {
public:
    using DispatchAction = Structs::App::DispatchAction;
    using DispatchArgs = Structs::App::DispatchArgs;
    using DispatchPayload = Structs::App::DispatchPayload;

    /// Reads the game document of `bundle` into the game model, with `readDocument` (the
    /// document may have been read ahead). Fails with GameStartError when there is no package
    /// or no readable document.
    App(Structs::App::Config startConfig, std::shared_ptr<Platform::Storage::Package> bundle,
        const std::function<Structs::Game::LazyRoot(Platform::Storage::Package&)>& readDocument = ReadGameDocument);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    std::function<void()> BeforeInit, AfterInit, Mounted, Exit;

    /// Opens the databases, sets the language and plays the first scene.
    void Init();
    /// Once a frame; `deltaSeconds` is the frame time.
    void Update(double deltaSeconds);
    /// The time of the main clock since the last Update: what the next one counts as play time.
    double TimeSinceUpdate() const;
    /// Whether a frame has work now: a scene or plugin that steps each frame, audio that sounds, a key or button
    /// held (the fast-forward hold), or a scene or plugin kept until its steps end. While there is
    /// none, a timer brings the frame in which the next whole second of play time is reached.
    bool WantsFrames() const;
    /// Opens the "menu" plugin, or closes it when it is open.
    void OnKeypressEscape();
    /// The exit inside the launcher: lets go of the audio list, the databases and the model.
    void Destroy();

    void IncreasePlayTime(double deltaMs);
    void WatchHandler(const std::string& dbPath);
    std::shared_ptr<Scenes::LumPlugin> FindPluginByUuid(const std::string& uuid) const;
    int GetPluginSortOrderMax(int specSortOrder) const;
    void OnExit();
    /// Turns the playing scene's fast-forward on or off.
    void OnLongPress(bool enable);
    /// At the home scene (or a "main" layout): the advertisement and, while no language is
    /// chosen, the "language" plugin open over it. Elsewhere the advertisement closes.
    void CheckIfPopupSignAd();
    bool IfPopupAdvertisement() const;
    /// The sign-in popup's rule: a chosen language, online, nobody signed in, and the store's
    /// sign entry for this platform listing that language.
    bool IfPopupSigninSignup() const;

    // Navigation.
    void Dispatcher(DispatchArgs args);
    void Play(const Structs::Game::Scene& nextScene, DispatchPayload payload);
    void StopAll(const std::string& type);
    void InstallDb();
    void Subscribe(Models::AbstractBaseScene& sceneModel);

    /// For the host and tests.
    Models::Game* GameModel() const { return model.get(); }
    const std::vector<std::shared_ptr<Scenes::LumScene>>& Scenes() const { return scenes; }
    const std::vector<std::shared_ptr<Scenes::LumPlugin>>& Plugins() const { return plugins; }
    std::shared_ptr<Scenes::LumScene> PlayingScene() const { return sceneCanvas; }
    bool IsCgPlaying() const { return isCgPlaying; }
    /// How many scene models are kept: one for each scene (or uuid) still alive.
    size_t SceneModelCount() const { return _sceneModels.size(); }

    /// Scenes that hand control straight on, one after another within one frame, stop
    /// nesting here and go on in the next frame.
    static constexpr int kMaxNestedSwitches = 32;
    /// Switches without a scene mounting in between: past this, the story runs in a loop.
    static constexpr int kMaxPassThroughs = 5000;

private:
    void RunPluginJob(const Structs::Text& id, const Structs::Game::Job& job, const Structs::JsonMap& parameters);
    void Cg(const Structs::Text& key);
    void Screen(int type);
    void Language(const Structs::Text& action, const Structs::Text& code);
    void BeforeBeforeMountOf(const std::shared_ptr<Scenes::LumScene>& next,
                             const std::shared_ptr<Scenes::LumScene>& previous, const std::string& previousId,
                             bool stopPlugins, const std::string& argument);
    void OnMountedOf(const std::shared_ptr<Scenes::LumScene>& next, const std::string& argument);
    void Snapshot(const std::function<void(std::function<void()>)>& then);
    void Start(const std::shared_ptr<Scenes::LumScene>& next, const Structs::Game::Scene& record, bool stopPlugins);
    void Retire(std::shared_ptr<Scenes::LumScene> scene);
    /// Runs a teardown step of a scene that may outlast its place in the lists.
    void KeepRunning(Core::Task<void> step);
    /// Lets go of the models of scenes that are no longer alive.
    void ForgetSceneModels();
    void HandleFastForward(double deltaSeconds);
    void ArmPlayTimeTimer();
    Core::Task<void> RequestStoreConfig(int store);

    /// What components ask of the scene runtime, theirs while this instance lives; it goes last.
    Components::ComponentServices::Installation services_;
    std::shared_ptr<Platform::Storage::Package> bundle_;
    /// The package was looked through for sound and video, to have the media libraries loaded.
    bool mediaLooked_ = false;
    std::unique_ptr<Models::Game> model;
    std::vector<std::shared_ptr<Scenes::LumPlugin>> plugins;
    std::vector<std::shared_ptr<Scenes::LumScene>> scenes;
    std::shared_ptr<Scenes::LumScene> sceneCanvas;
    Structs::Game::Scene currentCg;
    Structs::Game::Scene currentScene;
    std::shared_ptr<Scenes::LumScene> currentLumScene;
    bool isCgPlaying = false;
    double _longPressTimer = 0;
    double _longPressStart = 0.5;
    double _longPressProgress = 0;
    double _longPressThreshold = 1;
    std::string _homeSceneUuid;
    int _basePluginSortingOrder = 10;
    std::vector<std::unique_ptr<Models::Plugin>> _pluginModels;
    /// The model of each running scene still alive, shared by the scenes of one uuid alive at
    /// the same time. A model goes with the last of its scenes: played again, a scene gets a new
    /// one, so memory does not grow with the story played.
    std::vector<std::pair<std::weak_ptr<Scenes::LumScene>, std::shared_ptr<Models::Scene>>> _sceneModels;
    bool dispatching = false;

    int nestedSwitches_ = 0;
    int passThroughs_ = 0;
    std::vector<std::shared_ptr<Scenes::LumScene>> retired_;
    std::vector<Core::Timer> deferred_;
    /// The main clock's time at the last Update; negative before the first.
    double updatedAt_ = -1;
    /// The next whole second of play time, armed at the end of each frame that leaves nothing to do.
    Core::Timer nextPlaySecond_;
    Core::Connection frameEnded_;
    Core::Owner teardowns_;
    Core::Owner requests_;
    std::map<int, Structs::Classify::StoreRender> storeConfig;
};

}  // namespace Render
