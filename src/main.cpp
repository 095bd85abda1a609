// Quillo: the storefront of illustrated story games, and their player.
// This file reads the command line and the settings file and wires the floors together.
#include <QCommandLineParser>
#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QThread>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "Core/File.h"
#include "Core/Json.h"
#include "Core/Log.h"
#include "Core/Task.h"
#include "Launcher/Panel/PanelLauncher.h"
#include "Launcher/Shared/Downloads.h"
#include "Launcher/Shared/GameLaunch.h"
#include "Launcher/Shared/PayPage.h"
#include "Launcher/Vel/VelLauncher.h"
#include "Platform/Device/Folders.h"
#include "Platform/Device/Notices.h"
#include "Platform/Media/Mixer.h"
#include "Platform/Net/Client.h"
#include "Platform/Scene/FrameLoop.h"
#include "Platform/Scene/Inspector.h"
#include "Platform/Scene/SceneManager.h"
#include "Platform/Scene/Stage.h"
#include "Platform/Storage/Stores.h"
#include "Platform/Tween/Service.h"
#include "Render/Apis/Request.h"
#include "Render/App/RenderScene.h"
#include "Render/Assets/Request.h"
#include "Render/Database/LocalDb.h"
#include "Render/Utils/LogLog.h"
#include "Settings.h"
#include "Storefront/Language.h"
#include "Storefront/MobileRequest.h"

namespace {

struct Options {
    QString launcher = "panel";
    std::filesystem::path settingsFile;
    std::filesystem::path dataDir;
    QSize size;
    QStringList packages;
    Settings settings;
};

[[noreturn]] void Fail(const QString& line) {
    std::fprintf(stderr, "quillo: %s\n", qPrintable(line));
    std::exit(2);
}

Options ReadOptions(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription("Quillo: a storefront of illustrated story games, and their player.");
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption launcher("launcher", "Screen family of the launcher: panel or vel.", "panel|vel", "panel");
    const QCommandLineOption settings("settings", "JSON settings file (endpoints, platform, environment).", "FILE");
    const QCommandLineOption dataDir("data-dir", "Folder for downloads, saves and preferences.", "DIR");
    const QCommandLineOption size("size", "Window size in pixels.", "WxH");
    const QCommandLineOption package("package", "Play FILE stand-alone, in place of android.ab.", "FILE");
    parser.addOptions({launcher, settings, dataDir, size, package});
    if (!parser.parse(arguments)) Fail(parser.errorText());
    if (parser.isSet("help")) {
        // Read before the application exists, so the program's name is put in by hand.
        std::fputs(qPrintable(parser.helpText().replace("<executable_name>", "quillo")), stdout);
        std::exit(0);
    }
    if (parser.isSet("version")) parser.showVersion();
    if (!parser.positionalArguments().isEmpty()) {
        Fail("unexpected argument '" + parser.positionalArguments().first() + "'");
    }

    Options options;
    options.launcher = parser.value(launcher);
    if (options.launcher != "panel" && options.launcher != "vel") {
        Fail("--launcher takes panel or vel, not '" + options.launcher + "'");
    }
    if (parser.isSet(settings)) {
        options.settingsFile = parser.value(settings).toStdString();
        const auto text = Core::ReadFile(options.settingsFile);
        if (!text) Fail("cannot read the settings file " + parser.value(settings));
        try {
            options.settings = Settings::FromJson(Core::ParseJson(*text));
        } catch (const Core::JsonError& e) {
            Fail("the settings file " + parser.value(settings) + " is not JSON: " + e.what());
        } catch (const std::invalid_argument& e) {
            Fail("the settings file " + parser.value(settings) + ": " + e.what());
        }
    }
    if (parser.isSet(dataDir)) options.dataDir = parser.value(dataDir).toStdString();
    if (parser.isSet(size)) {
        const QStringList parts = parser.value(size).split('x');
        bool okW = false;
        bool okH = false;
        if (parts.size() == 2) options.size = QSize(parts[0].toInt(&okW), parts[1].toInt(&okH));
        if (!okW || !okH || options.size.width() <= 0 || options.size.height() <= 0) {
            Fail("--size takes WIDTHxHEIGHT, such as 585x1040, not '" + parser.value(size) + "'");
        }
    }
    options.packages = parser.values(package);
    return options;
}

/// Points both storefront clients at the endpoints of the settings. Without endpoints
/// the launcher cannot reach a store; a game still plays.
void InstallClients(const Settings& settings, Platform::Storage::Stores& stores) {
    try {
        auto storefront = Render::Apis::StorefrontSettings::FromSettingsFile(settings.raw);
        // The network client, and with it the TLS library, is made for a store to talk to, or
        // else once a game asks for it: a story played stand-alone starts sooner without.
        if (storefront.endpoints.main.empty() && storefront.endpoints.fallbacks.empty()) {
            Core::Log::Warning("no storefront: the settings name no GraphQL endpoint");
            return;
        }
        const Render::Apis::Services services{
            &Platform::Net::Client::Main(), &stores.preferences, &Core::Clock::Main(), {}};
        Render::Apis::Request::Install(storefront.endpoints, services);
        Render::Apis::MobileRequest::Install(std::move(storefront), services);
    } catch (const std::exception& e) {
        Core::Log::Warning(std::string("no storefront: ") + e.what());
    }
}

/// The launcher and the engine take turns on one window: the launcher's screens are the
/// scene "Mobile", the engine's host is the scene "Render". A game is played in landscape,
/// the store in portrait.
void RegisterLauncherScenes(Platform::Scene::Stage& stage, Launcher::Shared::LauncherView& launcher) {
    auto turn = [&stage](bool landscape) {
        auto& window = stage.Window();
        if ((window.width() > window.height()) != landscape) window.resize(window.height(), window.width());
    };
    stage.Scenes().Register("Mobile", [&launcher, turn](Platform::Scene::Scene&) {
        turn(false);
        launcher.SetShown(true);
        launcher.Fit();
    });
    stage.Scenes().Register("Render", [&launcher, turn](Platform::Scene::Scene&) {
        launcher.SetShown(false);
        turn(true);
        ::RenderScene::BuildHost()->isPlatform = true;
    });
    Launcher::Shared::SetGameLauncher([&stage](Launcher::Shared::GameHandOver game) {
        if (::RenderScene::Playing()) {
            // Loading the engine scene again would pull the stage from under the running game.
            Core::Log::Warning("a game plays already; the next one waits until it has ended");
            return;
        }
        ::RenderScene::Init(std::move(game.options), std::move(game.game), std::move(game.bundle));
        stage.Scenes().Load("Render");
    });
    stage.Scenes().Load("Mobile");
}

}  // namespace

int main(int argc, char** argv) {
    // Without TZ the C library looks for the zone file again at every local-time conversion,
    // and opening a package converts two times per entry. Set before any thread starts.
    if (!std::getenv("TZ")) ::setenv("TZ", ":/etc/localtime", 0);
#ifdef M_MMAP_THRESHOLD
    // Big blocks (decoded pictures, their texture copies) go back to the system when freed. Left
    // to itself, the C library raises this threshold at the first such free and keeps later
    // pictures in heaps it seldom returns, so memory would climb with every new picture shown.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    // The command line is read before the display is opened, so --help, --version and
    // a mistyped option work anywhere.
    QCoreApplication::setApplicationName("quillo");
    QCoreApplication::setApplicationVersion(QUILLO_VERSION);
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const Options options = ReadOptions(arguments);
    // A long story's package takes a while to open and its document to check; that happens
    // while the window comes up, on a thread of its own. Qt takes the first thread that uses it
    // for its main thread, so this one claims that first: else a slow start would find the GUI
    // made on a thread that Qt calls foreign.
    QThread::currentThread();
    if (!options.packages.isEmpty() && options.settings.standaloneUrl.empty()) {
        Render::OpenPackageAhead(options.packages.first().toStdString());
    }

    // A window that something on it changed asks for a frame, and the platform holds that
    // request for 5 ms to gather more changes. The scene graph gathers the changes of a pass
    // of the event loop anyway, so the frame of a click's next picture starts at once.
    if (!qEnvironmentVariableIsSet("QT_QPA_UPDATE_IDLE_TIME")) qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    // The launcher's pay page is a web view, which shares the window's graphics context. That
    // context is made with the application object; a game played stand-alone has no launcher
    // and shows no web view, so it does without and starts sooner.
    if (options.packages.isEmpty()) QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationDisplayName("Quillo");

    if (!options.dataDir.empty()) Platform::Device::SetDataFolder(options.dataDir);
    if (!options.settings.trustedCertificate.empty()) {
        try {
            const auto& certificate = options.settings.trustedCertificate;
            if (certificate.find("-----BEGIN") != std::string::npos) {
                Platform::Net::Client::Main().Trust(certificate);
            } else {
                Platform::Net::Client::Main().TrustFile(certificate);
            }
        } catch (const std::invalid_argument& e) {
            Fail(QString("the trusted certificate of the settings file: ") + e.what());
        }
    }

    Render::Database::LocalDb::SetDataFolder(Platform::Device::DataFolder());
    Platform::Storage::Stores stores(Platform::Device::DataFolder());
    Core::Owner tasks;
    tasks.Spawn(stores.Load());
    // The platform string picks the store's configuration entries and the "steam" endpoint rule.
    Render::Apis::EnginePlatform::platform = options.settings.platform;
    // "dev" turns the engine's debug lines on, and the launcher's (the replies it was sent).
    Render::EngineEnvironment::env = options.settings.environment;
    if (options.settings.environment == "dev") Core::Log::SetMinimumLevel(Core::LogLevel::Debug);
    // The system-information overlay names this build: its version, and the time the program was linked.
    ::RenderScene::programVersion = QUILLO_VERSION;
    ::RenderScene::programTime =
        QFileInfo(QCoreApplication::applicationFilePath()).lastModified().toString(Qt::ISODate).toStdString();
    InstallClients(options.settings, stores);

    QQuickWindow window;
    window.setTitle("Quillo");
    window.resize(options.size.isValid() ? options.size : QSize(585, 1040));
    // Off unless QUILLO_INSPECT names a socket: then tests read the window's items there.
    const auto inspector = Platform::Scene::Inspector::FromEnvironment(window);

    // Closing the window, SIGINT and SIGTERM all end here: save, then leave.
    auto& notices = Platform::Device::Notices::Main();
    notices.CatchTerminationSignals();
    notices.WatchWindow(window);
    auto quitting = notices.Quit().Connect([&](Platform::Device::QuitReason) {
        tasks.Spawn([](Platform::Storage::Stores& stores) -> Core::Task<void> {
            // A game that plays is saved and its engine instance torn down while Qt and the
            // stage still exist; what it leaves in the preferences is flushed below.
            ::RenderScene::Shutdown();
            // Transfers must end while Qt still runs, and the clients' background work
            // holds on to the stores; both go first.
            Launcher::Shared::CancelPackageDownloads();
            Render::Apis::MobileRequest::Uninstall();
            Render::Apis::Request::Uninstall();
            co_await stores.Flush();
            QGuiApplication::quit();
        }(stores));
    });

    // One stage on the window; the frame loop steps the one clock, and runs while tweens play.
    Platform::Scene::Stage stage(window);
    auto& frames = Platform::Scene::FrameLoop::Main();
    auto tweening = frames.AddWorkCheck([] { return Platform::Tween::Service::Main().ActiveCount() > 0; });
    auto sounding = frames.AddWorkCheck([] { return Platform::Media::Mixer::Main().Busy(); });
    frames.Start();

    // The launcher's screens are QML; a game played stand-alone has none.
    std::optional<QQmlEngine> qml;
    std::unique_ptr<Launcher::Shared::LauncherView> launcher;
    if (!options.packages.isEmpty()) {
        // Stand-alone: the package takes the place of the built-in "android.ab".
        window.resize(options.size.isValid() ? options.size : QSize(1280, 720));
        const std::string package = options.packages.first().toStdString();
        if (!Render::PlayPackageStandalone(package, options.settings.standaloneUrl)) return 1;
    } else {
        Render::View::LauncherLanguages::AppendLanguageOptions();
        Launcher::Shared::SetWebRoot(options.settings.webRoot);
        try {
            qml.emplace();
            launcher = options.launcher == "vel" ? Launcher::Vel::ShowVelLauncher(*qml, window)
                                                 : Launcher::Panel::ShowPanelLauncher(*qml, window);
        } catch (const std::runtime_error& e) {
            Fail(QString("the launcher cannot be shown: ") + e.what());
        }
        RegisterLauncherScenes(stage, *launcher);
    }

    window.show();
    const int status = QGuiApplication::exec();
    // However the event loop ended, no engine instance is left for the exit handlers.
    ::RenderScene::Shutdown();
    // Picture cache files still being written are finished while the log can take their errors.
    Render::Request::FinishCacheWrites();
    return status;
}
