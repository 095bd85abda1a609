#include "Render/App/RenderScene.h"

#include <QCoreApplication>
#include <QLocale>
#include <QQuickWindow>

#include <cmath>
#include <cstdio>
#include <exception>
#include <future>
#include <optional>
#include <utility>
#include <vector>

#include "Platform/Device/Folders.h"
#include "Platform/Device/Notices.h"
#include "Platform/Net/Client.h"
#include "Platform/Scene/FrameLoop.h"
#include "Platform/Scene/Input.h"
#include "Platform/Scene/SceneManager.h"
#include "Platform/Scene/Stage.h"
#include "Platform/Storage/Package.h"
#include "Platform/Storage/Stores.h"
#include "Render/App/PopupLoading.h"
#include "Render/App/PopupSigninSignup.h"
#include "Render/Apis/Services.h"
#include "Render/App/UIManager.h"
#include "Render/Assets/Prediction.h"
#include "Render/Assets/Request.h"
#include "Render/Components/LumPictures.h"
#include "Render/Database/LocalDb.h"
#include "Render/Models/AppStatics.h"
#include "Render/Scenes/SceneCanvas.h"
#include "Render/Utils/LogLog.h"

std::filesystem::path RenderScene::assetBundleLocalPath;

namespace {

Platform::Storage::Preferences* Preferences() {
    auto* stores = Platform::Storage::Stores::Current();
    return stores ? &stores->preferences : nullptr;
}

/// A picture of the story's first scene, decoded at its own size while the window comes up.
struct OpeningPicture {
    std::string url;
    Render::Structs::Game::Element element;
    std::shared_ptr<const Platform::Storage::BytesAsset> entry;
    std::shared_future<QImage> picture;  // a null image when the entry is no picture
};

/// A package file opened, its game document read, and its first scene's pictures read, on a
/// thread of its own before the start; the pictures are decoded on it after the hand-over.
struct Ahead {
    std::filesystem::path path;
    std::shared_ptr<Platform::Storage::Package> package;
    std::exception_ptr openFailure;
    std::optional<Render::Structs::Game::LazyRoot> document;
    std::exception_ptr documentFailure;
    std::vector<OpeningPicture> pictures;
};

/// The scene a story opens with, when its first scene comes first in the story order or first in
/// folders that come first (as the dispatcher's start finds it then); none for any other start.
std::optional<size_t> OpeningScene(const Render::Structs::Game::SceneList& scenes) {
    std::optional<std::string_view> parent;  // none: the story's top level
    for (size_t depth = 0; depth < scenes.Size(); ++depth) {
        std::optional<size_t> first;
        for (size_t index = 0; index < scenes.Size() && !first; ++index) {
            const auto& head = scenes.HeadAt(index);
            const bool under = parent ? head.parent_uuid.View() == *parent : Render::Structs::IsBlank(head.parent_uuid);
            if (under && head.seq == 0 && !Render::Structs::IsBlank(head.uuid)) first = index;
        }
        if (!first || scenes.HeadAt(*first).type != "folder") return first;
        parent = scenes.HeadAt(*first).uuid.View();
    }
    return std::nullopt;
}

/// The package entries of the pictures of its first scene, to be decoded while the window comes
/// up so that the engine's start finds them decoded. A guess: a failure here only leaves them to
/// the loader, which reads them again and reports what is wrong.
std::vector<OpeningPicture> OpeningPictures(Platform::Storage::Package& package,
                                            const Render::Structs::Game::SceneList& scenes) {
    namespace Assets = Render::Assets;
    std::vector<OpeningPicture> pictures;
    try {
        const auto opening = OpeningScene(scenes);
        if (!opening) return pictures;
        const auto scene = scenes.Read(*opening);
        for (const auto& element : Render::Structs::Items(scene.elements)) {
            if ((element.type != "bg" && element.type != "img") || !element.url.HasValue()) continue;
            const std::string url = element.url.Str();
            if (Assets::IsBlankUrl(url) || Assets::IsBase64String(url) || Assets::IsAbsoluteUrl(url) ||
                Assets::IsUnresolvedTemplate(url)) {
                continue;
            }
            if (auto entry = package.LoadOnce<Platform::Storage::BytesAsset>(Assets::ArchivePath(url))) {
                pictures.push_back({url, element, std::move(entry), {}});
            }
        }
    } catch (const std::exception&) {
        pictures.clear();
    }
    return pictures;
}

/// Hands the pictures decoded ahead, or still decoding, to the prediction, now that the engine
/// instance has set the stage's size, which a background is shown at.
void AdoptOpeningPictures(std::vector<OpeningPicture> pictures) {
    // The canvas is fitted to the window as the first scene is built; its pictures are held at
    // the window pixels they will cover then, as the scene's loader asks for them.
    const double scale = Render::Scenes::SceneCanvas::PixelsPerUnit(int(Render::EngineConfig::StageWidth()),
                                                                    int(Render::EngineConfig::StageHeight()));
    std::vector<Render::Assets::Prediction::EarlyPicture> decoded;
    for (auto& [url, element, entry, picture] : pictures) {
        try {
            decoded.push_back({std::move(url), Render::Components::GameObjects::PictureFittedSize(element, scale),
                               Render::Assets::Prediction::DeclaredSize(*entry), std::move(picture)});
        } catch (const std::exception&) {
            // An element whose size does not read is reported when its scene shows it.
        }
    }
    Render::Assets::Prediction::Adopt(std::move(decoded));
}

/// The opening under way, handed over by the thread once the package and its document are read.
std::future<Ahead>& Opening() {
    static std::future<Ahead> opening;
    return opening;
}

/// The thread of the opening; the destructor waits for it, so none outlives the program.
std::future<void>& OpeningThread() {
    static std::future<void> thread;
    return thread;
}

/// The package held was opened ahead, and this is its document, until the engine instance takes it.
std::optional<Ahead>& Opened() {
    static std::optional<Ahead> opened;
    return opened;
}

}  // namespace

RenderScene* RenderScene::BuildHost() {
    // The loading popup is hidden by the host when it wakes; the sign-in popup is built when a
    // scene first wants it.
    Render::View::Popup::PopupLoading::Build();
    auto* scene = Platform::Scene::Object::Create("RenderScene").AddComponent<RenderScene>();
    scene->platform = Render::Apis::EnginePlatform::platform;
    return scene;
}

void RenderScene::Init(Core::Json launcherOptions, std::optional<Core::Json> game,
                       std::shared_ptr<Platform::Storage::Package> package) {
    if (playing) return;
    // The assets already loaded from the old package stay with their holders.
    if (bundle) bundle->Unload(false);
    app.reset();
    options = std::move(launcherOptions);
    gameData = std::move(game);
    bundle = std::move(package);
}

std::string RenderScene::ProgressText(float progress) {
    // Two decimals, ties to even, in the shortest form with "." whatever the locale.
    const double scaled = std::nearbyint(double(progress) * 100 * 100) / 100;
    return QLocale::c().toString(scaled, 'g', 15).toStdString() + "%";
}

void RenderScene::SetLoadingProgress(float progress) {
    loadingValue = progress;
    loadingText = ProgressText(progress);
    loading_.SetProgress(progress, loadingText);
}

void RenderScene::LoadLocalAssetBundle() {
    Opened().reset();
    try {
        if (Opening().valid()) {
            // Opened ahead: what the thread found stands as if it had been found here.
            if (Ahead ahead = Opening().get(); ahead.path == assetBundleLocalPath) {
                if (ahead.openFailure) std::rethrow_exception(ahead.openFailure);
                bundle = ahead.package;
                Opened() = std::move(ahead);
                return;
            }
        }
        bundle = Platform::Storage::Package::OpenFile(assetBundleLocalPath);
    } catch (const std::exception& error) {
        Core::Log::Warning(Render::LogLog::ToText(error));
        bundle = nullptr;
    }
}

void RenderScene::Reset() {
    if (playing) return;
    Opened().reset();
    app.reset();
    bundle = nullptr;
    gameData.reset();
    options = nullptr;
}

void RenderScene::Shutdown() {
    if (playing && inLauncher) {
        if (auto* preferences = Preferences()) preferences->SetInt("Platform.restore-view", 1);
    }
    SaveWhilePlaying();
    playing = false;
    Reset();
}

void RenderScene::OnLowMemory() { Platform::Storage::Package::FreeAllUnusedAssets(); }

void RenderScene::SaveWhilePlaying() {
    if (!playing) return;
    try {
        Render::Database::LocalDb::Instance().Save("sys");
    } catch (const std::exception& error) {
        Core::Log::Error("Saving the system file failed: " + Render::LogLog::ToText(error));
    }
}

void RenderScene::Awake() {
    // Numbers read and write with "." from here on, whatever the device's language.
    QLocale::setDefault(QLocale::c());
    if (auto* popup = Render::View::Popup::PopupSigninSignup::Singleton()) popup->Display(false, "default");
    if (auto* popup = Render::View::Popup::PopupLoading::Singleton()) popup->Display(false);
    SetUpdating(true);
}

void RenderScene::Start() {
    Platform::Scene::FrameLoop::Main().SetTargetFrameRate(30);
    auto& notices = Platform::Device::Notices::Main();
    lowMemory_ = notices.LowMemory().Connect([] { OnLowMemory(); });
    paused_ = notices.Paused().Connect([] { SaveWhilePlaying(); });
    resumed_ = notices.Resumed().Connect([] { SaveWhilePlaying(); });
    quit_ = notices.Quit().Connect([](Platform::Device::QuitReason) { SaveWhilePlaying(); });
    if (playing) return;
    loadingShown = true;
    loading_.Build();
    SetLoadingProgress(0);
    if (isPlatform) {
        // After a hand-over the engine scene plays the package itself, on its first frame.
        runAfterStart_ = true;
        return;
    }
    if (!AssetBundleUrl.empty()) {
        downloads_.Spawn(DownloadAndUseAssetBundle(AssetBundleUrl));
        return;
    }
    if (!bundle) {
        LoadLocalAssetBundle();
        if (!bundle) {
            StartFailed("Failed to load AssetBundle: " + assetBundleLocalPath.string());
            return;
        }
    }
    RunApp();
}

Core::Task<void> RenderScene::DownloadAndUseAssetBundle(std::string url) {
    Platform::Net::Request request;
    request.url = std::move(url);
    const auto response = co_await Platform::Net::Client::Main().Send(std::move(request));
    if (!response.Ok() || response.status < 200 || response.status >= 300) {
        StartFailed("Failed to download AssetBundle: " +
                    (response.errorText.empty() ? "status " + std::to_string(response.status) : response.errorText));
        co_return;
    }
    std::shared_ptr<Platform::Storage::Package> downloaded;
    try {
        downloaded = Platform::Storage::Package::OpenBytes(response.body, "downloaded.ab");
    } catch (const std::exception& error) {
        StartFailed("Failed to download AssetBundle: " + Render::LogLog::ToText(error));
        co_return;
    }
    if (bundle) bundle->Unload(false);
    bundle = std::move(downloaded);
    RunApp();
}

void RenderScene::RunApp() {
    if (!bundle) return;
    playing = true;
    inLauncher = isPlatform;
    try {
        // The document read ahead with this package, and its first scene's pictures, or read now.
        std::vector<OpeningPicture> opening;
        auto readDocument = [&opening](Platform::Storage::Package& package) {
            auto ahead = std::exchange(Opened(), std::nullopt);
            if (!ahead || ahead->package.get() != &package) return Render::ReadGameDocument(package);
            if (ahead->documentFailure) std::rethrow_exception(ahead->documentFailure);
            opening = std::move(ahead->pictures);
            return std::move(*ahead->document);
        };
        app = std::make_unique<Render::App>(Render::Structs::App::Config(1920, 1080, ""), bundle, readDocument);
        AdoptOpeningPictures(std::move(opening));
        app->BeforeInit = [] {};
        app->AfterInit = [this] { SetLoadingProgress(1); };
        app->Mounted = [this] {
            loadingShown = false;
            loading_.Show(false);
        };
        app->Exit = [this] { ExitSequence(); };
        Render::App::platform = platform;
        app->Init();
    } catch (const Render::GameStartError& error) {
        StartFailed(std::string("The game cannot start: ") + error.what());
    } catch (const std::exception& error) {
        StartFailed("The game cannot start: " + Render::LogLog::ToText(error));
    }
}

void RenderScene::StartFailed(const std::string& reason) {
    Core::Log::Error(reason);
    // Nothing plays: the launcher may hand over the next game.
    playing = false;
    if (app) app->Destroy();
    app.reset();
    failure_ = reason;
    loadingShown = true;
    loading_.ShowFailure(reason,
                         isPlatform ? "Press any key or click to go back." : "Press any key or click to close.");
}

bool RenderScene::WantsFrames() const {
    if (!playing || !app || runAfterStart_ || !failure_.empty() || systemInfo_.Shown()) return true;
    return app->WantsFrames();
}

void RenderScene::Update() {
    Render::SystemInfo::Facts facts{version, platform, updatedAt, buildTime, "", ""};
    if (app) {
        const auto& document = Render::Models::Game::StaticData().app;
        facts.appUpdatedAt = document.updated_at.Str();
        facts.appName = document.name.Str();
    }
    systemInfo_.Step(Core::Clock::Main().DeltaTime(), facts);
    if (!failure_.empty()) {
        if (!Platform::Scene::Input::Main().AnyDown()) return;
        failure_.clear();
        if (isPlatform) {
            ReturnToLauncher();
        } else {
            quitApplication(1);
        }
        return;
    }
    if (std::exchange(runAfterStart_, false) && !playing && bundle) RunApp();
    if (!playing || !app) return;
    if (Platform::Scene::Input::Main().EscapePressed()) app->OnKeypressEscape();
    // The clock's time rather than the last step: what the loop moved on while it slept counts too.
    app->Update(app->TimeSinceUpdate());
}

void RenderScene::ExitSequence() {
    Core::Log::Info("Exit");
    try {
        Render::Database::LocalDb::Instance().Save("sys");
    } catch (const std::exception& error) {
        // A failed write must not keep the player in the game.
        Core::Log::Error("Saving the system file failed: " + Render::LogLog::ToText(error));
    }
    playing = false;
    if (!isPlatform) {
        Core::Log::Info("Quit, is not platform");
        quitApplication(0);
        return;
    }
    ReturnToLauncher();
}

void RenderScene::ReturnToLauncher() {
    // The engine instance is torn down between frames, outside the step that asked for the
    // exit and while the objects of the engine scene still stand; only then does the
    // launcher scene replace them. Nothing of the engine runs in between.
    Render::Request::assetBundle = nullptr;
    auto& frames = Platform::Scene::FrameLoop::Main();
    frames.RequestFrame();  // reached between frames (a reply that ended the game), one more comes
    teardown_ = frames.FrameEnded().Connect([this] {
        teardown_.Disconnect();
        if (bundle) bundle->Unload(true);
        bundle = nullptr;
        if (app) app->Destroy();
        app.reset();
        Platform::Storage::Package::FreeAllUnusedAssets();
        LoadLauncherScene();
    });
}

void RenderScene::LoadLauncherScene() {
    std::string previous = "Mobile";
    if (auto* preferences = Preferences()) {
        preferences->SetInt("Platform.restore-view", 1);
        previous = preferences->GetString("PreviousSceneForRender", "Mobile");
    }
    Core::Log::Info("Previous Scene: " + previous);
    if (auto* stage = Platform::Scene::Stage::Current()) {
        // The handler goes with the component when the launcher scene replaces this one; it keeps itself.
        auto connection = std::make_shared<Core::Connection>();
        *connection = stage->Scenes().SceneLoaded().Connect([connection](Platform::Scene::Scene& scene) {
            auto* preferences = Preferences();
            const std::string wanted = preferences ? preferences->GetString("PreviousSceneForRender") : "";
            if (scene.Name() == wanted && UIManager::Instance) {
                UIManager::Instance->ShowPanel(preferences->GetString("ActivePanelName", "HomePanel"));
                UIManager::Instance->EnableHUD();
            }
            connection->Disconnect();
        });
        stage->Scenes().Load(previous);
    }
}

void EmptyScene::Update() {
    deltaTime += Core::Clock::Main().DeltaTime();
    if (deltaTime > 3) Platform::Storage::Package::FreeAllUnusedAssets();
}

namespace Render {

void OpenPackageAhead(const std::filesystem::path& package) {
    auto handed = std::make_shared<std::promise<Ahead>>();
    Opening() = handed->get_future();
    OpeningThread() = std::async(std::launch::async, [package, handed] {
        Ahead ahead{package, {}, {}, {}, {}, {}};
        try {
            ahead.package = Platform::Storage::Package::OpenFile(package);
        } catch (...) {
            ahead.openFailure = std::current_exception();
            handed->set_value(std::move(ahead));
            return;
        }
        try {
            ahead.document = ReadGameDocument(*ahead.package);
        } catch (...) {
            ahead.documentFailure = std::current_exception();
            handed->set_value(std::move(ahead));
            return;
        }
        // The entries are read while the package and document are this thread's; the pictures
        // are decoded after they are handed over, and the start waits only for those it shows.
        ahead.pictures = OpeningPictures(*ahead.package, ahead.document->scenes);
        std::vector<std::pair<std::shared_ptr<const Platform::Storage::BytesAsset>, std::promise<QImage>>> decodings;
        for (auto& picture : ahead.pictures) {
            auto& decoding = decodings.emplace_back(picture.entry, std::promise<QImage>());
            picture.picture = decoding.second.get_future().share();
        }
        handed->set_value(std::move(ahead));
        for (auto& [entry, decoded] : decodings) {
            QImage picture;
            try {
                picture = Render::Assets::Prediction::DecodeWhole(*entry);
            } catch (const std::exception&) {
                // Left to the loader, which decodes it again and reports what is wrong.
            }
            decoded.set_value(std::move(picture));
        }
    });
}

bool PlayPackageStandalone(const std::filesystem::path& package, const std::string& downloadUrl) {
    auto* stage = Platform::Scene::Stage::Current();
    if (!stage) {
        Core::Log::Error("No stage to play " + package.string() + " on");
        return false;
    }
    if (!Platform::Device::DataFolder().empty())
        Render::Database::LocalDb::SetDataFolder(Platform::Device::DataFolder());
    // A game is laid out in landscape.
    auto& window = stage->Window();
    if (window.height() > window.width()) window.resize(window.height(), window.width());
    static bool watchingQuit = false;
    if (auto* application = QCoreApplication::instance(); application && !std::exchange(watchingQuit, true)) {
        QObject::connect(application, &QCoreApplication::aboutToQuit, application, [] { RenderScene::Shutdown(); });
    }
    stage->Scenes().Register("Render", [package, downloadUrl](Platform::Scene::Scene&) {
        RenderScene::assetBundleLocalPath = package;
        RenderScene::BuildHost()->AssetBundleUrl = downloadUrl;
    });
    return stage->Scenes().Load("Render");
}

}  // namespace Render
