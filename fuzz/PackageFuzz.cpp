// A game package as a download delivers it, started and played headless: some
// frames, clicks over the stage, the menu key, then the teardown that a return to
// the store makes. An input that starts like a ZIP archive is the package itself;
// any other input is the text of its game document, packed alone, which is where
// most of the package's meaning lies. A package that cannot open, or a document
// that cannot start a game, is refused as the program refuses it; anything else
// that leaves, crashes or hangs is a fault.
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTest>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unistd.h>

#include "Core/Log.h"
#include "Platform/Device/Folders.h"
#include "Platform/Scene/FrameLoop.h"
#include "Platform/Scene/Stage.h"
#include "Platform/Storage/Package.h"
#include "Platform/Ui/Sprite.h"
#include "Render/App/App.h"
#include "Render/Database/LocalDb.h"
#include "Support/Zip.h"

namespace fs = std::filesystem;

namespace {

constexpr int kWidth = 480, kHeight = 270;
constexpr std::string_view kDocument = "Assets/AssetBundleResources/game.json";

/// The program around a game: application, window, stage and a data folder of its own.
struct World {
    World(int* argc, char*** argv)
        : application(*argc, *argv),
          data(fs::temp_directory_path() / ("quillo-fuzz-package-" + std::to_string(::getpid()))) {
        fs::create_directories(data);
        Platform::Device::SetDataFolder(data);
        Render::Database::LocalDb::SetDataFolder(data);
        window.resize(kWidth, kHeight);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) {
            std::fprintf(stderr, "no window: run this inside tools/sandbox\n");
            std::exit(2);
        }
        stage = std::make_unique<Platform::Scene::Stage>(window);
    }
    /// Saves and preferences of one input must not change how the next one plays.
    void Forget() {
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(data, ec)) fs::remove_all(entry.path(), ec);
    }

    QGuiApplication application;
    fs::path data;
    QQuickWindow window;
    std::unique_ptr<Platform::Scene::Stage> stage;
};

World* world = nullptr;

void Frame(Render::App* app, double seconds) {
    if (app) app->Update(seconds);
    Platform::Scene::FrameLoop::Main().Tick(seconds);
}

/// Takes the program around a game down before the statics at exit, as a real program's
/// main does. Registered once a game has drawn, so that it runs before the GL driver's own
/// statics (loaded with the first frame) are destroyed.
void TearDown() {
    const fs::path data = world->data;
    delete world;
    std::error_code ec;
    fs::remove_all(data, ec);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static Core::Log::ScopedSink quiet([](Core::LogLevel, std::string_view) {});
    // Frames are drawn on this thread: a render thread of its own would still be compiling
    // shaders in the GL driver while the process exits and the driver's statics go.
    qputenv("QSG_RENDER_LOOP", "basic");
    // The texture registry is made before the teardown, so that it is still there when the
    // window's nodes leave it.
    Platform::Ui::SharedTextureCount(nullptr);
    world = new World(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(bytes), size);
    std::shared_ptr<Platform::Storage::Package> package;
    try {
        package = Platform::Storage::Package::OpenBytes(
            input.starts_with("PK\x03\x04") ? std::string(input)
                                            : Testing::ZipArchive({{std::string(kDocument), std::string(input)}}),
            "fuzz.ab");
    } catch (const Platform::Storage::PackageError&) {
        return 0;
    }
    std::unique_ptr<Render::App> app;
    try {
        app = std::make_unique<Render::App>(Render::Structs::App::Config(1920, 1080, ""), package);
    } catch (const Render::GameStartError&) {
        return 0;
    }
    app->Init();
    Frame(app.get(), 1.0 / 30);

    // Clicks walk a grid over the stage, a frame or two apart, with the menu key halfway.
    for (int step = 0; step < 24; ++step) {
        const int column = (step * 7) % 5, row = (step * 3) % 4;
        QTest::mouseClick(&world->window, Qt::LeftButton, {},
                          QPoint(kWidth * (2 * column + 1) / 10, kHeight * (2 * row + 1) / 8));
        Frame(app.get(), 1.0 / 30);
        Frame(app.get(), step < 12 ? 1.0 / 30 : 0.5);
        if (step == 12) app->OnKeypressEscape();
    }
    app.reset();
    Frame(nullptr, 1.0 / 30);
    package.reset();
    world->Forget();
    static const bool tornDownAtExit = std::atexit(TearDown) == 0;
    (void)tornDownAtExit;
    return 0;
}
