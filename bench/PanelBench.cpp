// The panel launcher on a window, against the local storefront with a catalogue of 200 games:
// how soon the sign-in screen is drawn (and whether the browser engine came with it), how
// long a frame of scrolling through 200 search results takes while their covers decode,
// and how many frames a screen at rest draws. Runs under an X server (tools/sandbox); with
// no display it falls back to Qt's offscreen platform.
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QCoreApplication>
#include <QImage>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "Core/Clock.h"
#include "Core/File.h"
#include "Core/Json.h"
#include "Launcher/Panel/PanelLauncher.h"
#include "Launcher/Panel/PanelManager.h"
#include "Launcher/Panel/SearchContent.h"
#include "Launcher/Panel/StoreEntry.h"
#include "Launcher/Shared/LauncherView.h"
#include "Launcher/Shared/Screen.h"
#include "Platform/Net/Client.h"
#include "Platform/Storage/Stores.h"
#include "Storefront/CommonUtilities.h"
#include "Storefront/MobileRequest.h"

namespace {

namespace fs = std::filesystem;
using Core::Json;

constexpr int kResults = 200;

bool RunUntil(const std::function<bool()>& done, int ms = 60'000) {
    QDeadlineTimer limit(ms);
    while (!done()) {
        if (limit.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
    return true;
}

std::string SourceRoot() {
    const char* root = std::getenv("QUILLO_SOURCE_DIR");
    return root && *root ? root : QUILLO_SOURCE_ROOT;
}

bool BrowserEngineLoaded() {
    const auto maps = Core::ReadFile("/proc/self/maps");
    return maps && maps->find("WebEngine") != std::string::npos;
}

/// The local storefront selling 200 games: the shipped catalogue's games, each repeated
/// under new ids and names.
class Storefront {
public:
    Storefront() : folder_(fs::temp_directory_path() / ("quillo-panel-bench-" + std::to_string(::getpid()))) {
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        Json catalogue = Core::ParseJson(*Core::ReadFile(SourceRoot() + "/tools/storefront/catalogue.json"));
        const Json shipped = catalogue["stores"];
        Json stores = Json::array();
        for (int i = 0; i < kResults; ++i) {
            Json store = shipped[static_cast<size_t>(i) % shipped.size()];
            store["id"] = i + 1;
            char uuid[40];
            std::snprintf(uuid, sizeof uuid, "0b7d3c1e-6a42-4f0e-8d51-7c1a%08d", i + 1);
            store["uuid"] = uuid;
            for (auto& [language, text] : store["texts"].items()) {
                text["name"] = text["name"].get<std::string>() + " " + std::to_string(i + 1);
            }
            stores.push_back(std::move(store));
        }
        catalogue["stores"] = std::move(stores);
        Core::WriteFileAtomic(folder_ / "catalogue.json", catalogue.dump());

        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("NODE_PATH", "/usr/share/nodejs");
        process_.setProcessEnvironment(environment);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const QString settings = QString::fromStdString((folder_ / "settings.json").string());
        process_.start("node", {QString::fromStdString(SourceRoot() + "/tools/storefront/server.js"), "--port", "0",
                                "--data", QString::fromStdString((folder_ / "data").string()), "--catalogue",
                                QString::fromStdString((folder_ / "catalogue.json").string()), "--write-settings",
                                settings, "--exit-with-stdin"});
        std::string line;
        while (line.find('\n') == std::string::npos && process_.waitForReadyRead(120'000)) {
            line += process_.readAllStandardOutput().toStdString();
        }
        if (line.find("http://") == std::string::npos) throw std::runtime_error("the storefront did not start");
        settings_ = Core::ParseJson(*Core::ReadFile(settings.toStdString()));
    }
    ~Storefront() {
        process_.terminate();
        process_.waitForFinished(10'000);
        fs::remove_all(folder_);
    }
    const Json& Settings() const { return settings_; }
    const fs::path& Folder() const { return folder_; }

private:
    fs::path folder_;
    QProcess process_;
    Json settings_;
};

/// The program's stores and clients, once for all benchmarks.
struct World {
    Storefront storefront;
    Platform::Net::Client http;
    std::unique_ptr<Platform::Storage::Stores> stores;

    World() {
        stores = std::make_unique<Platform::Storage::Stores>(storefront.Folder() / "client", "quillo-panel-bench");
        auto load = stores->Load();
        RunUntil([&] { return load.Done(); });
        Render::Apis::MobileRequest::Install(Render::Apis::StorefrontSettings::FromSettingsFile(storefront.Settings()),
                                             {&http, &stores->preferences, &Core::Clock::Main(), {}});
        Render::View::LauncherLanguages::AppendLanguageOptions();
    }
    static World& Main() {
        static World world;
        return world;
    }
};

/// The launcher scene on its own window.
struct Shown {
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<Launcher::Shared::LauncherView> view;
    int frames = 0;
    QMetaObject::Connection counting;

    Shown() {
        window.resize(585, 1040);
        counting = QObject::connect(&window, &QQuickWindow::frameSwapped, [this] { ++frames; });
        view = Launcher::Panel::ShowPanelLauncher(engine, window);
        window.show();
    }
    ~Shown() { QObject::disconnect(counting); }

    bool Settled() const {
        for (auto* screen : view->Root()->findChildren<Launcher::Shared::Screen*>()) {
            if (screen->PendingTasks() > 0) return false;
        }
        return true;
    }
    /// Waits for the next frame on the screen.
    template <class T>
    T* Find(const char* name) {
        return view->Root()->findChild<T*>(name);
    }
};

// From nothing to the first frame of the sign-in screen, as the program starts it.
void BM_SignInScreenUp(benchmark::State& state) {
    World::Main();
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        Shown shown;
        if (!RunUntil([&] { return shown.frames > 0; })) state.SkipWithError("the sign-in screen was never drawn");
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) * 1e-9);
        auto* login = shown.Find<QQuickItem>("LoginPanel");
        if (!login || !login->isVisible()) state.SkipWithError("the first screen is not the sign-in");
        RunUntil([&] { return shown.Settled(); });
    }
    state.counters["browserEngineLoaded"] = BrowserEngineLoaded() ? 1 : 0;
}
BENCHMARK(BM_SignInScreenUp)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

/// The list of the search screen holding 200 games: the search's rows, made from two pages
/// of the catalogue (the server answers a search with one page of 100), on a window at the
/// launcher's scale.
struct TwoHundredRows {
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> root;
    QQuickItem* list = nullptr;
    std::vector<std::unique_ptr<Launcher::Panel::SearchContent>> rows;
    int frames = 0;

    bool Make() {
        {
            // The launcher loads the service addresses (the covers' host among them) as it starts.
            Shown launcher;
            if (!RunUntil([&] { return launcher.frames > 0 && launcher.Settled(); })) return false;
        }
        Launcher::Panel::RegisterPanelTypes();
        Launcher::Shared::AddSceneImportPath(engine);
        for (int first : {1, 101}) {
            std::vector<int> ids;
            for (int id = first; id < first + 100; ++id) ids.push_back(id);
            auto page = Render::Apis::MobileRequest::FindStore(ids);
            if (!RunUntil([&] { return page.Done(); })) return false;
            for (const auto& element : page.Result()["data"]["findStore"]["list"]) {
                rows.push_back(std::make_unique<Launcher::Panel::SearchContent>(
                    Launcher::Panel::StoreEntry::FromJson(element), nullptr, "", false, nullptr));
                rows.back()->ShowCartBtn();
            }
        }
        if (rows.size() != kResults) return false;
        QQmlComponent component(&engine);
        // The search screen's list as it stands in the scene.
        component.setData(R"(
            import QtQuick
            import "qrc:/scenes/panel"
            import "qrc:/scenes/shared"
            Item {
                width: 1170; height: 2080
                property alias list: results
                property var rows: []
                Rectangle { anchors.fill: parent; color: Theme.background }
                ListView {
                    id: results
                    x: Theme.margin; y: 300
                    width: parent.width - Theme.margin * 2; height: parent.height - 300 - Theme.barHeight
                    spacing: Theme.gap; clip: true; cacheBuffer: 720; reuseItems: true
                    model: parent.rows
                    delegate: SearchContentRow { required property var modelData; width: ListView.view.width; entry: modelData }
                }
            })",
                          QUrl("qrc:/scenes/panel/BenchList.qml"));
        root.reset(qobject_cast<QQuickItem*>(component.create()));
        if (!root) {
            std::fprintf(stderr, "%s\n", component.errorString().toUtf8().constData());
            return false;
        }
        QVariantList model;
        for (auto& row : rows) model << QVariant::fromValue(static_cast<QObject*>(row.get()));
        root->setProperty("rows", model);
        list = root->property("list").value<QQuickItem*>();
        window.resize(585, 1040);
        root->setParentItem(window.contentItem());
        root->setTransformOrigin(QQuickItem::TopLeft);
        root->setScale(585.0 / 1170.0);
        QObject::connect(&window, &QQuickWindow::frameSwapped, [this] { ++frames; });
        window.show();
        return RunUntil([&] { return frames > 0 && list->property("count").toInt() == kResults; });
    }
    bool NextFrame() {
        const int before = frames;
        return RunUntil([&] { return frames > before; }, 5'000);
    }
};

// One frame of a steady fling down the 200 results and back, with the covers arriving
// and decoding on the way.
void BM_ScrollTwoHundredResults(benchmark::State& state) {
    World::Main();
    TwoHundredRows shown;
    if (!shown.Make()) {
        state.SkipWithError("the 200 rows were not made");
        return;
    }
    const double bottom = shown.list->property("contentHeight").toDouble() - shown.list->height();
    double y = 0, step = 60;  // scene units a frame: a brisk fling
    double slowest = 0;
    for (auto _ : state) {
        y += step;
        if (y > bottom || y < 0) {
            step = -step;
            y += 2 * step;
        }
        QElapsedTimer clock;
        clock.start();
        shown.list->setProperty("contentY", y);
        if (!shown.NextFrame()) state.SkipWithError("no frame was drawn for a scroll");
        const double seconds = static_cast<double>(clock.nsecsElapsed()) * 1e-9;
        slowest = std::max(slowest, seconds);
        state.SetIterationTime(seconds);
    }
    state.counters["slowestFrameMs"] = slowest * 1e3;
}
BENCHMARK(BM_ScrollTwoHundredResults)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(600);

// Lets the screen whose drawn frames `frames` counts settle for `settleMs`, then reports
// the frames it draws in each second of rest. Each iteration is one second.
void CountFramesAtRest(benchmark::State& state, const int& frames, int settleMs) {
    QDeadlineTimer settle(settleMs);
    while (!settle.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    int drawn = 0;
    for (auto _ : state) {
        const int before = frames;
        QDeadlineTimer second(1'000);
        while (!second.hasExpired()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        drawn += frames - before;
    }
    state.counters["framesDrawnPerSecond"] =
        static_cast<double>(drawn) / static_cast<double>(std::max<int64_t>(1, state.iterations()));
}

// A screen at rest: the frames drawn in a second with nothing happening, once the list has
// stopped and its covers are in. Each iteration is one second.
void BM_FramesAtRest(benchmark::State& state) {
    World::Main();
    TwoHundredRows shown;
    if (!shown.Make()) {
        state.SkipWithError("the 200 rows were not made");
        return;
    }
    CountFramesAtRest(state, shown.frames, 3'000);
}
BENCHMARK(BM_FramesAtRest)->Unit(benchmark::kMillisecond)->Iterations(3);

// The sign-in screen at rest, as the program shows it.
void BM_SignInScreenAtRest(benchmark::State& state) {
    World::Main();
    Shown shown;
    RunUntil([&] { return shown.frames > 0 && shown.Settled(); });
    CountFramesAtRest(state, shown.frames, 2'000);
}
BENCHMARK(BM_SignInScreenAtRest)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
