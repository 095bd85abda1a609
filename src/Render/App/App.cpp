/*
 * Runs one game from its package: the constructor reads and checks the document, Init opens the
 * saved data and starts the story, and Update then advances it frame by frame. A frame counts play
 * time, handles the fast-forward keys, and steps the audio, the plugins and the scenes. When
 * nothing needs frames, a timer wakes the loop for the next play second. The store's configuration
 * arrives later through a background task and decides which popups show. Plugins and scenes can
 * change the lists they are in, so the loops that step or notify them walk copies.
 */
#include "Render/App/App.h"

#include <QGuiApplication>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <limits>

#include "Platform/Device/Locale.h"
#include "Platform/Scene/FrameLoop.h"
#include "Platform/Scene/Input.h"
#include "Platform/Storage/Stores.h"
#include "Platform/Storage/Package.h"
#include "Render/Apis/Request.h"
#include "Render/App/LoadingCycle.h"
#include "Render/App/PopupLoading.h"
#include "Render/App/PopupSigninSignup.h"
#include "Render/Assets/Prediction.h"
#include "Render/Assets/Request.h"
#include "Render/Components/LumAudio.h"
#include "Render/Components/LumGameLog.h"
#include "Render/Database/LocalDb.h"
#include "Render/Models/Db.h"
#include "Render/Scenes/SceneHelper.h"
#include "Render/Models/I18n.h"
#include "Render/Utils/LogLog.h"
#include "Render/Utils/Number.h"

namespace Render {

namespace {

constexpr std::string_view kDocument = "Assets/AssetBundleResources/game.json";

/// The whole text as a decimal 32-bit integer (blanks and a sign allowed), else 0.
int32_t StrictInt(const std::optional<Core::Json>& value) {
    if (!value) return 0;
    if (value->is_number_integer()) {
        const auto number = value->get<int64_t>();
        // A number outside the range becomes 0 instead of wrapping to some other count.
        return number > INT32_MAX || number < INT32_MIN ? 0 : int32_t(number);
    }
    // Fractions, booleans and other kinds of value count as 0 too.
    if (!value->is_string()) return 0;
    const std::string text = value->get<std::string>();
    try {
        size_t used = 0;
        // stoll skips leading blanks and sets `used` to the number of characters it read. The loop
        // then lets nothing but blanks follow: " 42 " gives 42, "42x" gives 0. Empty text and
        // numbers too long for 64 bits throw and end in the catch below.
        const long long number = std::stoll(text, &used);
        for (size_t i = used; i < text.size(); ++i) {
            if (!std::isspace(static_cast<unsigned char>(text[i]))) return 0;
        }
        return number > INT32_MAX || number < INT32_MIN ? 0 : int32_t(number);
    } catch (const std::exception&) {
        return 0;
    }
}

/// The language the player chose on the language page; empty until one is chosen.
std::string SelectedLanguage() {
    const auto selected = Models::Db::Get("sys.env.selectLanguage.1");
    return selected && selected->is_string() ? selected->get<std::string>() : "";
}

// Compares whole codes, case included: "en" does not match "en-US". An empty list supports no
// language.
bool Supports(const Structs::List<Structs::Text>& languages, const std::string& language) {
    for (const auto& code : Structs::Items(languages)) {
        if (code.Str() == language) return true;
    }
    return false;
}

}  // namespace

// Turns each failure on the way into a GameStartError, so the caller has one kind to handle. The
// pointer given to the lazy reader points at the text inside the asset but shares ownership of the
// asset itself, which therefore lives as long as the reader keeps that pointer.
Structs::Game::LazyRoot ReadGameDocument(Platform::Storage::Package& package) {
    std::shared_ptr<const Platform::Storage::TextAsset> text;
    try {
        text = package.LoadOnce<Platform::Storage::TextAsset>(kDocument);
    } catch (const std::exception& error) {
        throw GameStartError(LogLog::ToText(error));
    }
    // A load can also yield null without throwing; that is refused here, before the text is
    // touched.
    if (!text) throw GameStartError("the package has no " + std::string(kDocument));
    try {
        // The scenes are read from the text as the story reaches them, so the text stays with
        // the model rather than in the package's cache.
        return Structs::Game::ReadRootLazily(std::shared_ptr<const std::string>(text, &text->text));
    } catch (const std::exception& error) {
        throw GameStartError(std::string(kDocument) + ": " + LogLog::ToText(error));
    }
}

App::App(Structs::App::Config startConfig, std::shared_ptr<Platform::Storage::Package> bundle,
         const std::function<Structs::Game::LazyRoot(Platform::Storage::Package&)>& readDocument)
    : services_(Scenes::Helpers::LumSceneHelper::Services()), bundle_(std::move(bundle)) {
    config = startConfig;
    // Captures nothing, so this static hook stays valid after the instance is gone.
    Components::GameObjects::LumGameLog::HideQuickPlayRing = [] {
        if (auto* ring = View::LoadingView::LoadingCycle::Singleton()) ring->Display(false);
    };
    // Switched on only near the end, once the document, the model and the uuid have been accepted.
    // A game refused on the way leaves it off.
    Request::useBundle = false;
    Request::resourceBaseUrl = config.resourceBaseUrl.Str();
    if (!bundle_) {
        LogLog::Error("App can't start, because gameData and bundle are null");
        throw GameStartError("App can't start, because gameData and bundle are null");
    }
    Request::assetBundle = bundle_;
    auto document = readDocument(*bundle_);
    try {
        model = std::make_unique<Models::Game>(std::move(document), std::string(kDocument));
    } catch (const std::exception& error) {
        throw GameStartError(std::string(kDocument) + ": " + LogLog::ToText(error));
    }
    bundle_->FreeUnusedAssets();
    // Refused here, where the caller expects a refusal, rather than when Init opens the game's files.
    if (const auto uuid = Models::Game::StaticData().app.uuid.View(); !Database::LocalDb::NamesOneFile(uuid)) {
        throw GameStartError(std::string(kDocument) + ": the game's uuid \"" + std::string(uuid) +
                             "\" cannot name its files");
    }
    Request::useBundle = true;
    if (auto* popup = View::Popup::PopupSigninSignup::Singleton()) popup->Display(false, "default");
    if (auto* popup = View::Popup::PopupLoading::Singleton()) popup->Display(false);
    _cacheComp.clear();
}

// The loader's package is cleared only while it is still this instance's. If another App has set
// its own by now, that one stays.
App::~App() {
    // The asset loader reads this instance's package no longer.
    if (Request::assetBundle == bundle_) Request::assetBundle = nullptr;
    Assets::Prediction::Clear();
    // Scenes first: their tasks may still reach this instance's lists while they are cancelled.
    teardowns_.CancelAll();
    // The stage objects of the scenes still shown go back to their pools; left on the stage,
    // every game played would leave its last scene on the window, under every later click.
    for (const auto& plugin : plugins) plugin->RecycleOrClear();
    for (const auto& scene : scenes) scene->RecycleOrClear();
    // These two are held apart from the list. One that is also in it is recycled a second time
    // here, so RecycleOrClear has to bear a repeated call.
    for (const auto& scene : {sceneCanvas, currentLumScene}) {
        if (scene) scene->RecycleOrClear();
    }
    // References are dropped after everything has been recycled, so an object that reaches another
    // while being recycled still finds it.
    plugins.clear();
    scenes.clear();
    sceneCanvas.reset();
    currentLumScene.reset();
    retired_.clear();
    // The audio list is this instance's too: nothing of it plays on, or waits on the clock, once
    // the instance is gone.
    audios.clear();
}

void App::Init() {
    if (BeforeInit) BeforeInit();
    if (auto* ring = View::LoadingView::LoadingCycle::Singleton()) {
        // Takes over how far the ring is already filled, so a press held while the game opens goes
        // on from there instead of starting again.
        _longPressTimer = _longPressProgress = ring->CurrentPercentage();
    }
    // The audio of a previous game ends here.
    Components::GameObjects::LumAudio::ClearApp();
    const auto& document = Models::Game::StaticData();
    // The game's own files have to be open before the saved language is read below.
    Database::LocalDb::Init(document.app.uuid.View());
    Models::Db::InstallCg();
    auto language = Models::Db::GetLanguage().value_or("");
    // On a first run the document's default is stored. The second argument stays empty here, while
    // Language passes the player's code in both places.
    if (language.empty()) {
        language = document.app.default_lang.Str();
        Models::Db::SetLanguage(language, "");
    }
    Models::I18n::SetLocale(language);
    Models::I18n::SetConfig(document.app.meta.t);
    storeId = document.store.id;
    storeGamePackType = document.store.game_pack_type;
    // Asked at most once per store and engine instance; the empty entry stays on failure. Without
    // a platform nothing is asked, and nothing loads the network's status either.
    if (!Structs::IsBlank(platform) && !storeConfig.count(storeId) && Platform::Device::IsOnline()) {
        storeConfig[storeId] = {};
        // Init does not wait for the answer. The popups are checked again when it arrives.
        requests_.Spawn(RequestStoreConfig(storeId));
    }
    Dispatcher(DispatchArgs(DispatchAction::Init));
    // Screen acts on type 2 alone, so other stored values leave the window as it is.
    if (Utils::Number::FromString(Models::Db::Get("sys.env.resolutionType.1").value_or("").dump()) == 2) Screen(2);
    if (AfterInit) AfterInit();
}

Core::Task<void> App::RequestStoreConfig(int store) {
    Core::Json reply;
    try {
        // The report itself answers a failed request with an empty object. What is caught here
        // comes from around it, such as no client being installed; Init's empty entry then stays.
        reply = co_await Apis::Request::GetStoreConfig(store, "render");
    } catch (const std::exception& error) {
        LogLog::Error(error);
        co_return;
    }
    Structs::Classify::StoreRender render;
    try {
        // A reply that cannot be converted leaves `render` empty, and that empty configuration is
        // stored like any other.
        if (reply.is_object()) render = Structs::FromJson<Structs::Classify::StoreRender>(reply);
    } catch (const std::exception& error) {
        LogLog::Error(error);
    }
    // Filed under the store that was asked for, not the member storeId, which may have changed
    // during the wait.
    storeConfig[store] = render;
    if (render.advertisement) {
        // The model is tested because Destroy may have dropped it while the reply was on its way.
        if (auto found = render.advertisement->find(platform); found != render.advertisement->end() && model) {
            model->AddPlugin("advertisement", found->second.scene);
        }
    }
    // Checks made before the reply found an empty entry and showed neither popup, so they are
    // repeated now.
    CheckIfPopupSignAd();
}

// True for a player who has chosen a language and is not signed in, when the device is online and
// the store offers sign-in on this platform in that language. The entry Init puts in before asking
// has no sign part, so the answer is false until the configuration arrives.
bool App::IfPopupSigninSignup() const {
    const std::string language = SelectedLanguage();
    if (language.empty() || platform.empty()) return false;
    auto* stores = Platform::Storage::Stores::Current();
    // A stored user record marks the player as signed in. Without stores there is nothing to say
    // so, and the player counts as signed out.
    if (stores && !stores->preferences.GetString("user").empty()) return false;
    auto entry = storeConfig.find(storeId);
    if (entry == storeConfig.end() || !entry->second.sign || !Platform::Device::IsOnline()) return false;
    auto found = entry->second.sign->find(platform);
    if (found == entry->second.sign->end()) return false;
    return Supports(found->second.supportLanguages, language);
}

// The same tests as for the sign-in popup, except that a signed-in player still gets the
// advertisement.
bool App::IfPopupAdvertisement() const {
    const std::string language = SelectedLanguage();
    if (language.empty() || platform.empty()) return false;
    auto entry = storeConfig.find(storeId);
    if (entry == storeConfig.end() || !entry->second.advertisement || !Platform::Device::IsOnline()) return false;
    auto found = entry->second.advertisement->find(platform);
    if (found == entry->second.advertisement->end()) return false;
    return Supports(found->second.supportLanguages, language);
}

void App::CheckIfPopupSignAd() {
    if (!currentLumScene) return;
    Structs::Game::Job job;
    // Closed first in any case, so leaving the home scene removes the advertisement. It is opened
    // again below if it is still due.
    job.action = "close";
    RunPluginJob("advertisement", job, nullptr);
    // Past this point the scene is the home scene or has the "main" layout; elsewhere nothing is
    // opened.
    if (currentLumScene->GetId() != _homeSceneUuid && currentScene.layout != "main") return;
    const std::string language = SelectedLanguage();
    const bool signIn = IfPopupSigninSignup();
    auto* popup = View::Popup::PopupSigninSignup::Singleton();
    // The sign-in popup is built the first time it is wanted; most games never show it.
    if (!popup && signIn && View::Popup::PopupSigninSignup::Build())
        popup = View::Popup::PopupSigninSignup::Singleton();
    // An existing popup is told either way, so one that is no longer wanted gets hidden.
    if (popup) {
        popup->currentLumScene = currentLumScene;
        popup->Display(signIn, language);
    }
    job.action = "open";
    if (IfPopupAdvertisement()) RunPluginJob("advertisement", job, nullptr);
    // With no language chosen, both tests above are false, so the language page does not compete
    // with the other two.
    if (language.empty()) RunPluginJob("language", job, nullptr);
}

double App::TimeSinceUpdate() const {
    auto& clock = Core::Clock::Main();
    // A negative mark means no Update has run yet; the clock's own frame time stands in. A clock
    // behind the mark counts as no time passed.
    return updatedAt_ < 0 ? clock.DeltaTime() : std::max(0.0, clock.Now() - updatedAt_);
}

// True while something moves from frame to frame: a retired scene with steps left, audio, held
// input, a running long press, or a plugin or scene that asks for it.
bool App::WantsFrames() const {
    if (!retired_.empty() || Components::GameObjects::LumAudio::AnyWantsFrames()) return true;
    if (Platform::Scene::Input::Main().AnyHeld() || _longPressTimer > 0) return true;
    const auto stepping = [](const auto& scene) { return scene->WantsFrames(); };
    return std::any_of(plugins.begin(), plugins.end(), stepping) || std::any_of(scenes.begin(), scenes.end(), stepping);
}

// Runs at the end of each frame. While frames keep coming, Update counts the time by itself and a
// waiting timer is not needed.
void App::ArmPlayTimeTimer() {
    if (WantsFrames()) {
        nextPlaySecond_.Cancel();
        return;
    }
    const int32_t stored = StrictInt(Models::Db::Get("sys.env.playtimeMs.1"));
    // The count has reached its ceiling and no longer moves, so there is no next second to wake
    // for.
    if (stored == std::numeric_limits<int32_t>::max()) return;
    // A millisecond past the second, since each count drops the fraction of a millisecond.
    const double due = (1000 - stored % 1000 + 1) / 1000.0 - TimeSinceUpdate();
    // With 2300 ms stored and 0.1 s since the last update, the wait is 0.701 - 0.1 = 0.601 s. The
    // timer just requests a frame; the Update in that frame does the counting.
    nextPlaySecond_ = Core::Clock::Main().After(due, [] { Platform::Scene::FrameLoop::Main().RequestFrame(); });
}

void App::Update(double deltaSeconds) {
    updatedAt_ = Core::Clock::Main().Now();
    // Connected on the first frame and then kept, so the handler is not added again with each
    // Update.
    if (!frameEnded_.Connected()) {
        frameEnded_ = Platform::Scene::FrameLoop::Main().FrameEnded().Connect([this] { ArmPlayTimeTimer(); });
    }
    // A retired scene is let go once its last pending step is done.
    std::erase_if(retired_, [](const auto& scene) { return !scene->HasPendingSteps(); });
    ForgetSceneModels();
    IncreasePlayTime(deltaSeconds * 1000);
    HandleFastForward(deltaSeconds);
    Components::GameObjects::LumAudio::UpdateAll();
    // Steps may change the lists; walk copies.
    const auto openPlugins = plugins;
    const auto liveScenes = scenes;
    // A step that throws ends the stepping for this frame: later plugins, and the scenes if a
    // plugin threw, wait for the next frame. The game itself goes on.
    try {
        for (const auto& plugin : openPlugins) plugin->Update();
        for (const auto& scene : liveScenes) scene->Update();
    } catch (const std::exception& error) {
        Core::Log::Error(LogLog::ToText(error));
    }
}

void App::IncreasePlayTime(double deltaMs) {
    const int32_t seconds = StrictInt(Models::Db::Get("sys.env.playtime.1"));
    const int32_t stored = StrictInt(Models::Db::Get("sys.env.playtimeMs.1"));
    // The count stops at its largest value rather than wrapping.
    const int64_t sum = int64_t(stored) + int64_t(std::trunc(std::clamp(deltaMs, 0.0, 1e9)));
    // The sum is 64 bits wide, so it can pass the limit before it is cut back. Negative frame
    // times were clamped to 0, and the upper clamp keeps the conversion from double in range.
    const int32_t total = int32_t(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max()));
    // With 1990 ms and 1 s stored, a frame of 16.7 ms gives 2006 ms, so the seconds become 2 and
    // their watchers are told. Within a second this part is skipped.
    if (total / 1000 != seconds) {
        Models::Db::Set("sys.env.playtime.1", total / 1000);
        WatchHandler("sys.env.playtime.1");
    }
    // Stored after the watchers of the seconds have run, so one that reads the milliseconds still
    // sees the earlier count.
    Models::Db::Set("sys.env.playtimeMs.1", total);
    WatchHandler("sys.env.playtimeMs.1");
}

// Treats the left mouse button, Control, Space and Z as one button. Holding it past a first delay
// fills the ring, and a full ring turns on quick autoplay until release.
void App::HandleFastForward(double deltaSeconds) {
    auto& input = Platform::Scene::Input::Main();
    const int keys[] = {Qt::Key_Control, Qt::Key_Space, Qt::Key_Z};
    bool down = input.GetMouseButtonDown(0), held = input.GetMouseButton(0), up = input.GetMouseButtonUp(0);
    bool keyUp = false;
    for (int key : keys) {
        down = down || input.GetKeyDown(key);
        held = held || input.GetKey(key);
        keyUp = keyUp || input.GetKeyUp(key);
    }
    up = up || keyUp;
    auto* ring = View::LoadingView::LoadingCycle::Singleton();
    // While the sign-in popup is up, presses and keys belong to it. It is looked for only
    // when there is input, since a stage without one is searched whole.
    auto* signin = down || held || up ? View::Popup::PopupSigninSignup::Singleton() : nullptr;
    const bool popupShown = signin && signin->isActive;
    // A new press starts from zero and lifts an earlier block on quick play.
    if (down && !popupShown) {
        preventQuickPlay = false;
        _longPressTimer = 0;
        _longPressProgress = 0;
    }
    // An open plugin stops the count, so holding a key in a menu does not fast-forward the story
    // behind it.
    if (held && plugins.empty() && !popupShown) {
        _longPressTimer += deltaSeconds;
        // Two stages: the timer has to reach the start delay before progress begins to grow, so a
        // short click never shows the ring filling. Progress then has its own threshold.
        if (_longPressTimer >= _longPressStart && !preventQuickPlay) {
            const std::string language = Models::Db::GetLanguage().value_or("");
            _longPressProgress += deltaSeconds;
            if (ring) {
                ring->SetFill(float(_longPressProgress), language);
                ring->FollowCursor();
            }
            if (_longPressProgress >= _longPressThreshold) {
                if (ring) ring->SetFill(1, language);
                if (sceneCanvas) sceneCanvas->isQuickAutoplay = true;
            }
        }
    }
    if (up) {
        // A released key counts as a click on the scene; a pointer click reaches it by itself.
        if (!input.GetMouseButtonUp(0) && sceneCanvas && plugins.empty() && !popupShown)
            sceneCanvas->OnClick(std::nullopt);
        // Done on any release, even with a popup or plugin open, so quick autoplay cannot stay on
        // after the button is let go.
        _longPressTimer = 0;
        _longPressProgress = 0;
        if (sceneCanvas) sceneCanvas->isQuickAutoplay = false;
        if (ring) ring->Display(false);
    }
}

void App::WatchHandler(const std::string& dbPath) {
    // The copies also hold a share of each object, so one that is closed by a handler stays valid
    // until the loop is over.
    const auto openPlugins = plugins;
    const auto liveScenes = scenes;
    for (const auto& plugin : openPlugins) plugin->WatchHandler(dbPath);
    for (const auto& scene : liveScenes) scene->WatchHandler(dbPath);
}

void App::OnKeypressEscape() {
    if (!sceneCanvas) return;
    Structs::Game::Job job;
    // The key toggles the menu: an open one is found by its id and closed.
    job.action = FindPluginByUuid("menu") ? "close" : "open";
    RunPluginJob("menu", job, nullptr);
}

// Leaves the plugin and scene lists to the destructor. The model is null afterwards, which
// RequestStoreConfig tests for.
void App::Destroy() {
    audios.clear();
    Database::LocalDb::Instance().Destroy();
    if (model) model->Destroy();
    model.reset();
    _cacheComp.clear();
}

void App::OnLongPress(bool enable) {
    if (sceneCanvas) sceneCanvas->isQuickAutoplay = enable;
}

void App::OnExit() {
    if (Exit) Exit();
}

std::shared_ptr<Scenes::LumPlugin> App::FindPluginByUuid(const std::string& uuid) const {
    for (const auto& plugin : plugins) {
        if (plugin->GetId() == uuid) return plugin;
    }
    return nullptr;
}

int App::GetPluginSortOrderMax(int specSortOrder) const {
    int highest = _basePluginSortingOrder;
    for (const auto& plugin : plugins) {
        const int order = plugin->SortingOrder();
        // Orders from 30001 up count as the base, so a plugin in that top range does not lift the
        // others above it. With a base below 120, orders 120 and 30001 and an argument of 1 give
        // 121.
        highest = std::max(highest, order >= 30001 ? _basePluginSortingOrder : order);
    }
    return specSortOrder + highest;
}

// The callbacks hold a bare pointer to this instance, so the scene model must not call them once
// the App is gone.
void App::Subscribe(Models::AbstractBaseScene& sceneModel) {
    sceneModel.RunPluginJob = [this](const Structs::Text& id, const Structs::Game::Job& job,
                                     const Structs::JsonMap& parameters) { RunPluginJob(id, job, parameters); };
    sceneModel.Next = [this](const DispatchArgs& args) { Dispatcher(args); };
    sceneModel.Cg = [this](const Structs::Text& key) { Cg(key); };
    sceneModel.Screen = [this](int type, int, int) { Screen(type); };
    sceneModel.Language = [this](const Structs::Text& action, const Structs::Text& code) { Language(action, code); };
    sceneModel.Exit = [this] { OnExit(); };
    sceneModel.Error = [] { LogLog::Debug("Error"); };
}

void App::Screen(int type) {
    if (type != 2) return;
    for (auto* window : QGuiApplication::topLevelWindows()) window->showFullScreen();
}

void App::Language(const Structs::Text& action, const Structs::Text& code) {
    if (action != "change") return;
    Models::Db::SetLanguage(code.Str(), code.Str());
    for (const auto& plugin : std::vector(plugins)) {
        // Plugins are given their own properties, parameters and texts again before they are drawn
        // anew; for scenes the redraw alone is done.
        plugin->SetProps(plugin->Model().Props(), plugin->Model().Parameters, plugin->Model().Job.t);
        plugin->needRenderAll = true;
        plugin->RerenderAll(true);
    }
    for (const auto& scene : std::vector(scenes)) {
        scene->needRenderAll = true;
        scene->RerenderAll(true);
    }
    // The popups depend on the chosen language, so a change can make one due or end it.
    CheckIfPopupSignAd();
}

// Hides the plugins whose id does not contain "option", then hands `then` a function that shows
// them again. Without `then` they stay hidden. The function shows whatever plugins are open when
// it is called, and it must run while this instance exists.
void App::Snapshot(const std::function<void(std::function<void()>)>& then) {
    for (const auto& plugin : plugins) {
        if (plugin->GetId().find("option") == std::string::npos) plugin->GetRootGameObject().SetActive(false);
    }
    if (!then) return;
    then([this] {
        for (const auto& plugin : plugins) plugin->GetRootGameObject().SetActive(true);
    });
}

// Keeps a scene that has left the stage until its pending steps are done. Update lets it go, and
// WantsFrames keeps frames coming until then.
void App::Retire(std::shared_ptr<Scenes::LumScene> scene) {
    if (scene) retired_.push_back(std::move(scene));
}

// The task belongs to this instance: the destructor cancels what is still running before it
// touches the scenes.
void App::KeepRunning(Core::Task<void> step) { teardowns_.Spawn(std::move(step)); }

// The key only watches its owner, so an entry stays behind when the owner goes; Update clears such
// entries each frame.
void App::ForgetSceneModels() {
    std::erase_if(_sceneModels, [](const auto& kept) { return kept.first.expired(); });
}

}  // namespace Render
