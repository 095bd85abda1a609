/*
 * Takes one scene from start to teardown, running its hook lists as coroutines that the scene
 * itself owns. SetAndStart reaches Init, which takes in the request, borrows a pooled view and
 * spawns Lifecycle for the stages up to createdBind. Update is then called per frame and starts
 * the mounted hooks once mounting and animations are done, then the update hooks. Stages
 * communicate through flags: stopAllEvents ends the sequence early, isMountingDone opens the way
 * to Mounted, and isDestroyed turns later calls into no-ops. Destroy runs the closing hooks, while
 * RecycleOrClear gives back the view and stage objects.
 */
#include "Render/Scenes/LumScene.h"

#include <QColor>

#include <algorithm>

#include "Platform/Scene/EventSystem.h"
#include "Platform/Scene/Stage.h"
#include "Render/Components/EffectFactory.h"
#include "Render/Models/Db.h"
#include "Render/Scenes/Job.h"
#include "Render/Scenes/SceneHelper.h"
#include "Render/Scenes/SceneCanvas.h"
#include "Render/View/ViewObjectManager.h"
#include "Render/View/ViewObjects.h"
#include "Render/Utils/LogLog.h"

namespace Render::Scenes {

namespace {

/// The jobs of a list whose type is (or, with `keep` false, is not) "sceneTransition".
JobList Transitions(const JobList& jobs, bool keep) {
    auto out = Structs::MakeList<Job>();
    for (const auto& job : Structs::Items(jobs)) {
        if ((job.type == "sceneTransition") == keep) out->push_back(job);
    }
    return out;
}

}  // namespace

// One AddTimer entry. _timers owns the record and the clock callbacks hold only weak pointers, so
// dropping it from the list ends its loop.
struct LumScene::SceneTimer {
    std::function<void()> action;
    double seconds = 0;
    int loopsLeft = 1;  // below 0: endless
    double origin = 0;  // clock time at scheduling
    // Completed firings, counted so that each due time is computed from origin and lateness does
    // not add up.
    int64_t runs = 0;
    Core::Timer timer;
};

LumScene::LumScene(App* owner, Models::AbstractBaseScene* sceneModel, const Structs::App::DispatchPayload& payload)
    : app(owner),
      model(sceneModel),
      config(payload),
      props(Structs::MakeMap<Core::Json>()),
      propsT(Structs::MakeMap<Core::Json>()) {}

LumScene::~LumScene() {
    // Tasks first: a cancelled task may still hold a timer of this scene.
    tasks_.CancelAll();
    _timers.clear();
    delayed_.clear();
}

std::string LumScene::GetId() const { return model ? model->Uuid().Str() : std::string(); }

// Kept apart from the constructor because weak_from_this is still empty there and a virtual call
// would not reach LumPlugin's override.
void LumScene::SetAndStart() { BeforeInit(); }

void LumScene::BeforeInit() {
    try {
        Init();
    } catch (const std::exception& error) {
        LogLog::Error(error);
    }
}

void LumPlugin::BeforeInit() {
    // Must come before Init, which branches on _type for the delayed start and for the snapshot.
    _type = "plugin";
    Init();
}

void LumScene::Init() {
    const int width = config.width;
    const int height = config.height;
    modelElements.clear();
    for (const auto& element : Structs::Items(model->Elements())) modelElements.push_back(element);
    ResetElements();

    // Everything needed from the request is copied out before config.Reset() below, which leaves
    // only the size.
    exitTransitionSceneUuid = config.exitTransitionSceneUuid.Str();
    isLoadByRecord = config.isLoadByRecord;
    stopAllPlugin = config.stopAllPlugin;
    skipDBJob = config.skipDbJob;
    auto sounds = config.sounds;
    config.Reset();

    isMounted = false;
    stopAllEvents = false;
    needRenderAll = false;
    isQuickAutoplay = false;
    props = Structs::MakeMap<Core::Json>();
    propsT = Structs::MakeMap<Core::Json>();
    externalSounds.clear();
    _dispatchArgs = Structs::App::DispatchArgs(Structs::App::DispatchAction::Init);
    _nextSceneType.clear();
    _nextSceneJob = Job();
    _nextSceneDelay = 0;
    for (const auto& sound : Structs::Items(sounds)) {
        if (sound.type == "music") externalSounds.push_back(sound);
    }

    // The view: a pooled scene canvas placed under the shared canvas.
    SceneCanvas::Shared();
    _sceneViewObj = View::ViewObjectManager::Get<View::ViewObjects::LumSceneViewObject>();
    _sceneViewObj->ResetView();
    _sceneViewObj->SetTitle(model->Uuid().Str());
    rootGameObject = _sceneViewObj->GetContainer();
    rootGameObject.SetActive(true);
    rootGameObject.SetParent(SceneCanvas::Shared());
    rootGameObject.SetAnchors({0, 0}, {1, 1});
    rootGameObject.SetSizeDelta({0, 0});
    rootGameObject.SetAnchoredPosition({0, 0});
    rootGameObject.SetScale({1, 1});
    subGameObject = _sceneViewObj->GetSubGo();
    try {
        // Leftovers of an earlier use of the pooled view.
        for (auto child : subGameObject.Children()) child.SetActive(false);
    } catch (const std::exception& error) {
        LogLog::Error(error);
    }
    std::weak_ptr<LumScene> weak = weak_from_this();
    if (auto* button = _sceneViewObj->GetUIButton()) {
        // The view is pooled and can outlast this scene, so the listener holds a weak pointer. The
        // isDestroyed test covers a scene that is torn down but still referenced elsewhere.
        button->AddListener([weak] {
            auto self = weak.lock();
            if (!self || self->isDestroyed) return;
            LogLog::Debug([&] { return self->GetId() + " root onClick"; });
            std::optional<std::string> selected;
            if (auto* stage = Platform::Scene::Stage::Current()) selected = stage->Events().SelectedName();
            self->OnClick(selected);
        });
    }
    if (auto* backdrop = _sceneViewObj->GetUIImage()) {
        // Alpha 10 of 255 keeps the backdrop nearly clear; ExitTransition later turns it opaque
        // black.
        backdrop->SetColor(QColor(0, 0, 0, 10));
        backdrop->SetRaycastTarget(model->Uuid() != "advertisement");
    }
    SceneCanvas::Fit(width, height);
    subGameObject.SetScale({1, 1});
    _sceneViewObj->SetVisible(true);

    for (const auto& job : Structs::Items(model->BeforeDestroy())) {
        if (job.type == "sceneTransition") exitTransitionJobs.push_back(job);
    }
    // A scene with exit transitions sits at order 10 instead of 1, and a "scene" type rises to 11
    // when it leaves, so its number is then above either starting order.
    SetSortingOrder(exitTransitionJobs.empty() ? 1 : 10);
    if (_type == "scene") Models::Db::SetCurrentSnapshot("");

    if (_type == "plugin") {
        // A plugin closed within these 10 ms never starts.
        DelayExecute(10, [this] {
            // Both Lifecycle and Destroy write _lifecycle through their first stage, so an empty
            // value means that neither has begun.
            if (_lifecycle.empty()) Spawn(Lifecycle());
        });
    } else {
        Spawn(Lifecycle());
    }
}

void LumScene::SetSortingOrder(int order) {
    if (_sceneViewObj) _sceneViewObj->SetSortingOrder(order);
}

int LumScene::SortingOrder() const { return rootGameObject ? rootGameObject.SortingOrder() : 0; }

// A hook may stop the scene, for instance by requesting another one, hence the stopAllEvents tests
// between stages. An exception that reaches this level is logged and the remaining stages are
// skipped.
Core::Task<void> LumScene::Lifecycle() {
    try {
        co_await BeforeCreate();
        if (stopAllEvents) co_return;
        co_await Created();
        InitElement();
        if (stopAllEvents) co_return;
        propsT = Helpers::LumSceneHelper::SetProps(props, model->Props(), model->Parameters, model->Job.t);
        // SetProp writes through propsT without a test, so it must not stay null.
        if (!propsT) propsT = Structs::MakeMap<Core::Json>();
        SetWatch();
        co_await BeforeMount();
        if (stopAllEvents) co_return;
        co_await CreatedBind();
    } catch (const std::exception& error) {
        LogLog::Error(error);
    }
}

Core::Task<void> LumScene::BeforeCreate() {
    _lifecycle = "beforeCreate";
    co_await RunJobsAsync(model->BeforeCreate());
    // Called even when a hook has stopped the scene; the argument tells the callback which case it
    // is.
    BeforeCreateAction(stopAllEvents);
}

Core::Task<void> LumScene::Created() {
    _lifecycle = "created";
    co_await RunJobsAsync(model->Created());
}

Core::Task<void> LumScene::EnterTransition() {
    auto transitions = Transitions(model->BeforeMount(), true);
    if (!transitions->empty()) co_await RunJobsAsync(transitions);
}

Core::Task<void> LumScene::CreatedBind() {
    _lifecycle = "createdBind";
    co_await RunJobsAsync(model->CreatedBind());
}

Core::Task<void> LumScene::BeforeDestroy() {
    _lifecycle = "beforeDestroy";
    // The transitions are left out here because Init gathered them into exitTransitionJobs, which
    // ExitTransition runs.
    co_await RunJobsAsync(Transitions(model->BeforeDestroy(), false));
}

Core::Task<void> LumScene::Destroyed() {
    _lifecycle = "destroyed";
    co_await RunJobsAsync(model->Destroyed());
}

void LumScene::InitElement() {
    const auto language = Models::Db::GetLanguage();
    if (!language || language->empty()) return;
    for (auto& element : modelElements) Helpers::LumSceneHelper::TranslateElement(element);
}

// The list is taken by value so that the coroutine keeps it alive across suspensions. Jobs run one
// at a time; if one throws, the rest of the list and its scene entries are skipped, yet the caller
// continues normally.
Core::Task<void> LumScene::RunJobsAsync(JobList jobs) {
    if (!jobs || jobs->empty()) co_return;
    try {
        for (const auto& job : *jobs) {
            if (job.IsActive()) co_await Jobs::LumJobFactory::RunJobAsync(*this, job);
        }
        RunSceneJobs(jobs, "scene");
    } catch (const std::exception& error) {
        LogLog::Error("RunJobs failed : " + LogLog::ToText(error));
    }
}

void LumScene::Update() {
    if (isDestroyed) return;
    if (isMountingDone) {
        UpdateElements();
        AutoplayStep();
    }
    if (isMounted) {
        // A hook list that spans frames is not started again while it runs.
        if (!updateRunning_) Spawn(UpdateHooks());
    } else if (!mountedRunning_) {
        // Mounted returns at once while its conditions are unmet, so it is spawned again on later
        // frames until it gets through. mountedRunning_ then blocks a second start.
        Spawn(Mounted());
    }
}

Core::Task<void> LumScene::UpdateHooks() {
    updateRunning_ = true;
    co_await RunJobsAsync(model->BeforeUpdate());
    co_await RunJobsAsync(model->Updated());
    // This line is reached after a failed job too, because RunJobsAsync catches the exception;
    // otherwise the update hooks would never start again.
    updateRunning_ = false;
}

Core::Task<void> LumScene::Mounted() {
    if (stopAllEvents || !isMountingDone || !IsAllAnimationCompleted()) co_return;
    mountedRunning_ = true;
    _lifecycle = "mounted";
    co_await RunJobsAsync(model->Mounted());
    isMounted = true;
    // Cleared only after the mounted hooks, so the setting holds for all hook lists up to and
    // including that one.
    skipDBJob = false;
    mountedRunning_ = false;
    OnMounted(exitTransitionSceneUuid);
    ExitCgRule();
}

void LumScene::ExitCgRule() {
    // A "stay" scene in a CG replay is left by the next click: its request ends the replay.
    if (!isCgPlaying || model->Type() != "stay" || _nextScenePrepared) return;
    _dispatchArgs = Structs::App::DispatchArgs(Structs::App::DispatchAction::ExitCgPlayback, config);
    _dispatchArgs.payload.Reset();
    // Set after the Reset above, which would otherwise discard it.
    _dispatchArgs.payload.force = true;
    _nextSceneType = "stay";
    _nextSceneDelay = 0;
    _nextScenePrepared = true;
}

Core::Task<void> LumScene::Destroy(std::function<void()> then) {
    co_await BeforeDestroy();
    _lifecycle = "destroy";
    co_await Destroyed();
    if (then) then();
}

// Without transition jobs the scene is already torn down when `then` runs. With them, this method
// leaves the teardown to a separate RecycleOrClear call.
Core::Task<void> LumScene::ExitTransition(std::function<void()> then) {
    if (auto* backdrop = _sceneViewObj ? _sceneViewObj->GetUIImage() : nullptr)
        backdrop->SetColor(QColor(0, 0, 0, 255));
    if (exitTransitionJobs.empty()) {
        RecycleOrClear();
    } else {
        if (_type == "scene") SetSortingOrder(11);
        co_await RunJobsAsync(Structs::MakeList(exitTransitionJobs));
    }
    if (then) then();
}

// Animations and timers stop first so that they cannot act on stage objects being destroyed. The
// view pointer and both object handles are cleared because the pool may lend the view to another
// scene. Steps in delayed_ and running tasks are not cancelled here; they last until the
// destructor.
void LumScene::RecycleOrClear() {
    if (isDestroyed) return;
    StopAllAnimations(true);
    ClearTimers();
    DestroyElements();
    // The scene's effect objects were lent from its own pools; idle ones would never be lent again.
    Components::Effects::EffectFactory::ReleaseScene(GetId());
    if (_sceneViewObj) View::ViewObjectManager::Recycle(_sceneViewObj);
    _sceneViewObj = nullptr;
    rootGameObject = {};
    subGameObject = {};
    isDestroyed = true;
}

void LumScene::FireTimer(const std::weak_ptr<SceneTimer>& weak) {
    auto self = weak.lock();
    if (!self) return;
    // The timer is re-armed before the run, so a run that clears the timers also ends the loop.
    if (self->loopsLeft > 0) --self->loopsLeft;
    ++self->runs;
    if (self->loopsLeft != 0) {
        // Runs keep to their times after the start (d, 2d, ...), whatever the frames.
        auto& clock = Core::Clock::Main();
        // With origin 10 and seconds 2, the first run makes runs 1 and due 10 + 2 * 2 = 14. If it
        // fired late at 12.3, the next wait is 1.7 seconds, not 2.
        const double due = self->origin + double(self->runs + 1) * self->seconds;
        self->timer = clock.After(due - clock.Now(), [weak] { FireTimer(weak); });
    }
    auto action = self->action;
    // The locked pointer keeps the record alive through this call, even if the action clears the
    // timers.
    action();
}

void LumScene::AddTimer(std::function<void()> action, double seconds, int loops) {
    auto timer = std::make_shared<SceneTimer>();
    timer->action = std::move(action);
    timer->seconds = seconds;
    timer->loopsLeft = loops == 0 ? 1 : loops;
    timer->origin = Core::Clock::Main().Now();
    std::weak_ptr<SceneTimer> weak = timer;
    timer->timer = Core::Clock::Main().After(seconds, [weak] { FireTimer(weak); });
    _timers.push_back(std::move(timer));
}

size_t LumScene::TimerCount() const {
    // Finished timers stay in _timers until ClearTimers, so only those still armed are counted.
    return size_t(std::count_if(_timers.begin(), _timers.end(), [](const auto& t) { return t->timer.Pending(); }));
}

void LumScene::ClearTimers() {
    // The list is moved out first, so the member is already empty while the timers are being
    // cancelled.
    auto timers = std::move(_timers);
    _timers.clear();
    for (auto& timer : timers) timer->timer.Cancel();
}

// Needs a scene held by shared pointer; otherwise the weak pointer is empty and the action never
// runs. Negative delays count as 0, and 10 ms becomes 0.01 seconds.
void LumScene::DelayExecute(double ms, std::function<void()> action) {
    std::weak_ptr<LumScene> weak = weak_from_this();
    // Finished delays are dropped as new ones come, so the list stays short.
    std::erase_if(delayed_, [](const Core::Timer& timer) { return !timer.Pending(); });
    delayed_.push_back(Core::Clock::Main().After(ms > 0 ? ms / 1000.0 : 0, [weak, action = std::move(action)] {
        // The lock keeps the scene alive while the action runs, which lets callers such as Init
        // capture `this`.
        if (auto self = weak.lock()) action();
    }));
}

bool LumScene::HasPendingSteps() const {
    return std::any_of(delayed_.begin(), delayed_.end(), [](const Core::Timer& timer) { return timer.Pending(); });
}

JsonMap LumScene::GetMergedProps(const JsonMap& source) {
    if (!source) return nullptr;
    // Json copies are deep already; the copy is the dictionary's own.
    return std::make_shared<nlohmann::ordered_map<std::string, Core::Json>>(*source);
}

void LumScene::SetProps(const Structs::Map<Structs::Game::Prop>& propsConfig, const JsonMap& parameters,
                        const Structs::List<Structs::Game::I18nConfig>& tConfig) {
    auto resolved = Helpers::LumSceneHelper::SetProps(props, propsConfig, parameters, tConfig);
    // A null result keeps the previous translated props, so propsT never becomes null here.
    if (resolved) propsT = resolved;
}

void LumScene::SetProp(const std::string& name, const std::string& text) {
    (*props)[name] = text;
    (*propsT)[name] = text;
    needRenderAll = true;
}

void LumScene::SetAutoplay(Text byType, int additionalDelay) {
    autoplayByType = std::move(byType);
    autoplayAdditionalDelay = additionalDelay;
}

void LumScene::Snapshot(std::function<void(std::function<void()>)> then) {
    if (OnSnapshot) OnSnapshot(std::move(then));
}

}  // namespace Render::Scenes
