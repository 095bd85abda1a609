#pragma once
// The running instance of one scene of the game document (and, as LumPlugin,
// of one plugin overlay). The engine instance makes one for each scene it plays
// and each plugin it opens, sets its callbacks, starts it, calls its per-frame
// step, and tears it down when it navigates away or closes the plugin.
//
// A scene owns its view (the objects under its root), its stage objects, its
// timers and every task it starts; all of it goes with the scene. It is held
// by shared pointer: the engine instance keeps it while it is live, and a
// teardown step in progress keeps it alive until that step ends. Hook lists
// log their failures ("RunJobs failed : ...") and never fail the scene.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Clock.h"
#include "Core/Limits.h"
#include "Core/Task.h"
#include "Platform/Scene/Object.h"
#include "Platform/Tween/Handle.h"
#include "Render/Components/ElementCollection.h"
#include "Render/Components/IStageScene.h"
#include "Render/Models/AbstractBaseScene.h"
#include "Render/Structs/AppNavigation.h"
#include "Render/Structs/GameScene.h"

namespace Render {
class App;
}

namespace Render::Scenes::Jobs {
class LumAudioJob;
class LumDbJob;
class LumElementJob;
class LumPackJob;
}  // namespace Render::Scenes::Jobs

namespace Render::Components {
class Animation;
}

namespace Render::View::ViewObjects {
class LumSceneViewObject;
}

namespace Render::Scenes {

using Structs::JsonMap;
using Structs::Text;
using Structs::Game::Effect;
using Structs::Game::Element;
using Structs::Game::Job;
using JobList = Structs::List<Job>;

class LumScene : public Components::IStageScene, public std::enable_shared_from_this<LumScene> {
public:
    using GameObjectPtr = Components::GameObjectPtr;

    LumScene(App* app, Models::AbstractBaseScene* model, const Structs::App::DispatchPayload& config);
    virtual ~LumScene();
    LumScene(const LumScene&) = delete;
    LumScene& operator=(const LumScene&) = delete;

    // Start, per frame, teardown (the engine instance).
    /// Builds the scene and starts its lifecycle (a plugin's 10 ms later).
    void SetAndStart();
    /// The per-frame step; not awaited.
    void Update();
    /// Whether the step has work on every frame: until mounted, with update hooks, autoplay or
    /// fast-forward, or an element that is stepped each frame.
    bool WantsFrames() const;
    /// The destroy hooks, then `then`.
    Core::Task<void> Destroy(std::function<void()> then = {});
    /// The exit transition, then `then`.
    Core::Task<void> ExitTransition(std::function<void()> then = {});
    /// Final teardown, at most once: animations, timers, stage objects, view.
    void RecycleOrClear();

    // Queries.
    /// The model's uuid (a plugin: its id).
    std::string GetId() const override;
    const std::string& GetLumType() const { return _type; }
    std::string CurrentLifecycle() const override { return _lifecycle; }
    Platform::Scene::Object GetRootGameObject() const { return rootGameObject; }
    JsonMap GetProps() const override { return props; }
    JsonMap GetPropsT() const override { return propsT; }
    Components::IElementCollection& GetElements() override { return Elements; }
    /// The element factory: the stage object of a record, or none. While the scene has made
    /// Core::Limits::kStageObjectsPerScene objects that are still alive, none, with one error line.
    GameObjectPtr CreateGameObject(Element& element, std::vector<Element>& ownerElements) override;
    Models::AbstractBaseScene& Model() const { return *model; }
    /// Sets the sorting order of the view (plugins, exit transitions).
    void SetSortingOrder(int order);
    int SortingOrder() const;

    // Used by jobs.
    /// Runs a hook list: active jobs in order, then its scene entries. Never fails.
    Core::Task<void> RunJobsAsync(JobList jobs);
    /// Runs `action` after `ms` milliseconds, never inside this call. The engine keeps a scene it has
    /// left while such a step is pending (HasPendingSteps), so a save or a delayed request still happens.
    void DelayExecute(double ms, std::function<void()> action);
    bool HasPendingSteps() const;
    /// Keeps `task` running for as long as the scene lives.
    template <class T>
    void Spawn(Core::Task<T> task) {
        tasks_.Spawn(std::move(task));
    }
    /// Puts `action` on a timer of the scene: `loops` runs (0 counts as 1, below 0
    /// endless), each `seconds` after the one before. Killed at teardown.
    void AddTimer(std::function<void()> action, double seconds, int loops);
    size_t TimerCount() const;
    /// A copy whose object and array values are deep copies; none for none.
    static JsonMap GetMergedProps(const JsonMap& source);
    void SetProps(const Structs::Map<Structs::Game::Prop>& propsConfig, const JsonMap& parameters,
                  const Structs::List<Structs::Game::I18nConfig>& tConfig);

    // Navigation (scene entries, clicks, autoplay).
    void RunSceneJobs(const JobList& jobs, const std::string& scope);
    void NextScene(const std::string& eventName, const Text& delayString, Structs::App::DispatchArgs args);
    /// A click on the stage; `elementName` is the selected object's name, if any.
    void OnClick(const std::optional<std::string>& elementName);
    void StartAutoplay();
    bool IsAllAnimationCompleted() const;
    bool IsAllTypewritingAnimationCompleted() const { return IsAllAnimationCompleted(); }
    bool IsAllVoicePlayComplete() const;
    void StopAllAnimations(bool kill);

    // Stage objects.
    /// Builds (or takes over by handoff key) the stage object of a record; visual objects join
    /// the stage and Elements, audio objects the engine's audio list. None for no object.
    GameObjectPtr AddGameObject(const Element& record);
    /// The effect list of an element with its packs expanded and dry runs left out, as an
    /// animation of `object`; none when nothing is left. With `play` it starts at once.
    void PrepareElementEffects(const GameObjectPtr& object, const Structs::List<Effect>& effects, bool play);
    /// The effects PrepareElementEffects plays: "animate" ones, and those of "effects" packs.
    static std::vector<Effect> ExpandEffects(const Structs::List<Effect>& effects);
    /// Starts every element animation prepared while mounting.
    void RunElementEffects();

    // Watches, scene effects, re-rendering.
    void SetWatch();
    void WatchHandler(const std::string& dbPath);
    Core::Task<void> RunEffects(Structs::List<Effect> effects);
    void RerenderAll(bool needTranslate);
    /// The element jobs of the before_mount and mounted lists (one level into "if" jobs).
    std::vector<Job> GetCurrElementJobs();

    // Screenshots.
    /// The Base64 JPEG of the capture file `fileName`, a fifth of the screen size; none when unreadable.
    /// Read once a frame: saves made together share it.
    std::optional<std::string> GetCaptureScreenshot(const std::string& fileName) const;
    static std::optional<std::string> ImgToBase64String(const std::string& bytes);
    /// Captures the window to `fileName` of the data folder; false when it cannot. A second
    /// capture to the same file within one frame is the first one.
    bool CaptureScreenshot(const std::string& fileName) const;

    // Used by jobs and system commands.
    /// The request the scene was started with; once the scene has taken it in, only its size is left.
    const Structs::App::DispatchPayload& Config() const { return config; }
    /// The object under the root that scene effects move (a shake) and the menu joins.
    Platform::Scene::Object SubGameObject() const { return subGameObject; }
    /// Whether mounting has ended: the enter transition and the mounted hooks are done.
    bool IsMountingDone() const { return isMountingDone; }
    /// The scene that the prepared navigation goes to; none before one is prepared.
    Text PreparedTarget() const { return _nextScenePrepared ? _dispatchArgs.payload.to : Text(); }
    /// Sets a prop to `text`, raw and translated alike, and renders the stage again.
    void SetProp(const std::string& name, const std::string& text);
    /// Renders every stage object again at the next step.
    void RequestRenderAll() { needRenderAll = true; }
    /// Whether clicks and scene entries are ignored (a request is on its way, or a CG is open).
    bool EventsStopped() const { return stopAllEvents; }
    void SetEventsStopped(bool stopped) { stopAllEvents = stopped; }
    /// Takes one of this frame's saves; false when the frame has none left.
    bool TakeSaveStep() { return saveSteps.Take(); }
    /// The autoplay settings of an autoplay job; a blank type or a delay below 0 is read from
    /// the system table when the scene mounts.
    void SetAutoplay(Text byType, int additionalDelay);
    /// Tells every running scene that the database value at `path` changed.
    void NotifyWatchers(const std::string& path) { FireWatchHandler(path); }
    /// The save command's screenshot: `then` runs with the plugins hidden and gets an action that
    /// shows them again. Nothing happens when the engine instance takes no screenshots.
    void Snapshot(std::function<void(std::function<void()>)> then);

protected:
    virtual void BeforeInit();
    void Init();

    /// "scene", or "plugin" for an overlay.
    std::string _type = "scene";

private:
    friend class Render::App;
    friend class Jobs::LumPackJob;
    friend class Jobs::LumDbJob;
    // Element and audio jobs change the element records while the scene mounts.
    friend class Jobs::LumElementJob;
    friend class Jobs::LumAudioJob;
    struct SceneTimer;

    Core::Task<void> Lifecycle();
    Core::Task<void> BeforeCreate();
    Core::Task<void> Created();
    Core::Task<void> BeforeMount();
    Core::Task<void> EnterTransition();
    Core::Task<void> CreatedBind();
    Core::Task<void> Mounted();
    Core::Task<void> UpdateHooks();
    Core::Task<void> BeforeDestroy();
    Core::Task<void> Destroyed();
    static void FireTimer(const std::weak_ptr<SceneTimer>& weak);
    void ClearTimers();
    // Stage objects (LumSceneMount.cpp).
    void ResetElements();
    void UpdateElements();
    void DestroyElements();
    void RenderAllForTranslate();
    void InitElement();
    void ExitCgRule();
    std::optional<std::string> ShrinkCapture(const std::string& fileName) const;

    void RunSceneUserIfJob(const std::vector<Job>& entries);
    void RunSceneIfJob(const std::vector<Job>& entries);
    void RunSceneToJob(const std::vector<Job>& entries);
    void RunSceneDefaultOrFolderJob(const std::string& sceneType, const std::vector<Job>& entries);
    void RunSceneUnknownJob(const std::string& sceneType);
    void Fire(Structs::App::DispatchArgs args);
    void AutoplayStep();

    // Callbacks set by the engine instance.
    std::function<void(bool)> BeforeCreateAction = [](bool) {};
    std::function<void(const std::string&)> BeforeBeforeMount = [](const std::string&) {};
    std::function<void(const std::string&)> OnMounted = [](const std::string&) {};
    std::function<void(const std::string&)> FireWatchHandler = [](const std::string&) {};
    std::function<void(std::function<void(std::function<void()>)>)> OnSnapshot;

    App* app;
    Models::AbstractBaseScene* model;
    Structs::App::DispatchPayload config;
    Platform::Scene::Object subGameObject;
    bool isMountingDone = false;
    // The element records of the model, as mounting merges and renders them.
    std::vector<Element> modelElements;
    Components::ElementCollection Elements;
    std::vector<std::shared_ptr<Components::Animation>> animations;
    JsonMap props;
    JsonMap propsT;
    bool stopAllEvents = false;
    bool needRenderAll = false;
    // The request the next navigation sends, once one is prepared.
    Structs::App::DispatchArgs _dispatchArgs{Structs::App::DispatchAction::Init};
    bool _nextScenePrepared = false;
    /// Saves written this frame; the save command leaves the rest for later frames.
    Core::FrameBudget saveSteps{Core::Limits::kSavesPerFrame};
    Text autoplayByType;
    int autoplayAdditionalDelay = -1;
    // State of the scene's own hooks, which nothing outside the scene reads.
    bool isLoadByRecord = false;
    std::string exitTransitionSceneUuid;
    // Read by the pack job: how often one pack may run in a short time.
    static constexpr int maximumCallStackSizeRateLimitMax = 10;
    static constexpr int maximumCallStackSizeRateLimitTimeMs = 100;
    std::map<std::string, std::vector<int64_t>> maximumCallStackSizeCount;
    // Read by the database job: the scene's record skips database jobs.
    bool skipDBJob = false;
    // Set by the engine instance as it changes scenes.
    Components::ElementCollection HandoffElements;
    bool stopAllPlugin = false;
    bool isQuickAutoplay = false;
    bool isCgPlaying = false;
    Platform::Scene::Object rootGameObject;
    bool isMounted = false;
    bool isDestroyed = false;
    std::map<std::string, std::vector<Job>> watch;
    std::string _lifecycle;
    std::vector<Element> externalSounds;
    std::vector<Job> exitTransitionJobs;
    std::string _nextSceneType;
    float _nextSceneDelay = 0;
    Job _nextSceneJob;
    bool isStartingAutoplay = false;
    View::ViewObjects::LumSceneViewObject* _sceneViewObj = nullptr;
    std::vector<GameObjectPtr> strays_;
    std::vector<std::shared_ptr<SceneTimer>> _timers;
    std::vector<Core::Timer> delayed_;
    std::vector<Platform::Tween::Handle> effectTweens_;
    bool mountedRunning_ = false;
    bool updateRunning_ = false;
    // The watch lists on the call stack now, and those this frame may still start.
    int watchDepth_ = 0;
    Core::FrameBudget watchRuns_{Core::Limits::kWatchRunsPerFrame};
    struct Capture {
        uint64_t frame;
        std::string fileName;
        bool made;
    };
    mutable std::optional<Capture> lastCapture_;
    struct Shrunk {
        uint64_t frame;
        std::string fileName;
        std::optional<std::string> picture;
    };
    mutable std::optional<Shrunk> lastShrunk_;
    // The stage objects this scene made, so it makes no more than its bound alive at once.
    std::vector<std::weak_ptr<Components::GameObjects::LumGameObject>> objectsMade_;
    Core::FrameBudget objectsCounted_{1};
    bool objectsRefused_ = false;
    Core::Owner tasks_;
};

/// A plugin overlay: the same scene, addressed by its id, started 10 ms late.
class LumPlugin : public LumScene {
public:
    using LumScene::LumScene;

protected:
    void BeforeInit() override;
};

}  // namespace Render::Scenes
