// The Vel home list with a catalogue of 500 games, on a window that is asked for a frame
// after every frame: how long the list takes to fill, the longest time between two frames
// while it fills (the window must keep drawing), the frames drawn, and the peak resident
// memory of the whole process. The local storefront (tools/storefront) serves the
// sign-in and the first page of the catalogue; the other 400 games are given to the list
// as a second reply would. Run it inside tools/sandbox.
#include <sys/resource.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QCoreApplication>
#include <QProcess>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "Core/Clock.h"
#include "Core/File.h"
#include "Core/Json.h"
#include "Launcher/Shared/LauncherView.h"
#include "Launcher/Shared/Screen.h"
#include "Launcher/Vel/VelHomePanel.h"
#include "Launcher/Vel/VelLauncher.h"
#include "Launcher/Vel/VelLoginPanel.h"
#include "Launcher/Vel/VelPanelManager.h"
#include "Platform/Net/Client.h"
#include "Platform/Storage/Stores.h"
#include "Render/Utils/Json.h"
#include "Storefront/CommonUtilities.h"
#include "Storefront/MobileRequest.h"

namespace {

namespace fs = std::filesystem;
using Core::Json;

constexpr int kGames = 500;

bool RunUntil(const std::function<bool()>& done, int milliseconds = 60'000) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > milliseconds) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        Core::Clock::Main().Step(1.0 / 60);
    }
    return true;
}

/// The seed catalogue with its stores repeated, under new ids, up to `count`.
fs::path WriteCatalogue(const fs::path& folder, int count) {
    const fs::path seed = fs::path(QUILLO_SOURCE_ROOT) / "tools/storefront/catalogue.json";
    Json catalogue = Json::parse(Core::ReadFile(seed).value());
    const Json originals = catalogue["stores"];
    Json stores = Json::array();
    for (int id = 1; id <= count; ++id) {
        Json store = originals[static_cast<size_t>(id - 1) % originals.size()];
        store["id"] = id;
        char uuid[40];
        std::snprintf(uuid, sizeof uuid, "0b7d3c1e-6a42-4f0e-8d51-%012d", id);
        store["uuid"] = uuid;
        stores.push_back(std::move(store));
    }
    catalogue["stores"] = std::move(stores);
    const fs::path file = folder / "catalogue.json";
    Core::WriteFileAtomic(file, catalogue.dump());
    return file;
}

class Storefront {
public:
    Storefront(const fs::path& folder, const fs::path& catalogue) {
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("NODE_PATH", "/usr/share/nodejs");
        process_.setProcessEnvironment(environment);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start("node", {QString::fromStdString(std::string(QUILLO_SOURCE_ROOT) + "/tools/storefront/server.js"),
                                "--port", "0", "--data", QString::fromStdString((folder / "server").string()),
                                "--catalogue", QString::fromStdString(catalogue.string()), "--exit-with-stdin"});
        // With 500 games the storefront makes 500 packages first, which takes a while.
        std::string line;
        while (line.find('\n') == std::string::npos && process_.waitForReadyRead(180'000)) {
            line += process_.readAllStandardOutput().toStdString();
        }
        const auto at = line.find("http://");
        if (at == std::string::npos) throw std::runtime_error("the local storefront did not start: " + line);
        base_ = line.substr(at, line.find_first_of("\r\n", at) - at);
    }
    ~Storefront() {
        process_.terminate();
        process_.waitForFinished(10'000);
    }

    Render::Apis::StorefrontSettings Settings() const {
        Render::Apis::StorefrontSettings settings;
        settings.endpoints.main = base_ + "/graphql";
        settings.webDomain = "shop.quillo.test";
        settings.devDomain = "dev.quillo.test";
        settings.countryListUrl = base_ + "/cdn/static/json/restcountries.v2.all.json";
        return settings;
    }

    void MakeUser(const std::string& email, const std::string& password) {
        Platform::Net::Request request;
        request.method = "POST";
        request.url = base_ + "/__control/user";
        request.headers.Set("Content-Type", "application/json");
        request.body = Json{{"email", email}, {"password", password}, {"balance", 0}, {"verified", true}}.dump();
        auto sent = http_.Send(std::move(request));
        if (!RunUntil([&] { return sent.Done(); })) throw std::runtime_error("the storefront did not answer");
    }

private:
    QProcess process_;
    std::string base_;
    Platform::Net::Client http_;
};

long PeakResidentMB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

void BM_VelHomeFill(benchmark::State& state) {
    const fs::path folder = fs::temp_directory_path() / ("quillo-bench-vel-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    double fillMs = 0, longestGapMs = 0, frames = 0, cards = 0, setupMs = 0;
    {
        Storefront server(folder, WriteCatalogue(folder, kGames));
        Platform::Net::Client http;
        Core::Clock clock;
        Platform::Storage::Stores stores(folder / "data", "quillo-bench-" + std::to_string(::getpid()));
        auto load = stores.Load();
        RunUntil([&] { return load.Done(); });
        Render::Apis::MobileRequest::Install(
            server.Settings(), {&http, &stores.preferences, &clock, [] { return int64_t{1'800'000'000}; }});
        const std::string email = "bench@example.com", password = "quill-and-ink-42";
        server.MakeUser(email, password);

        QQmlEngine engine;
        QQuickWindow window;
        window.resize(585, 1040);
        auto view = Launcher::Vel::ShowVelLauncher(engine, window);
        window.show();
        auto* root = view->Root();
        auto settled = [&] {
            for (auto* screen : root->findChildren<Launcher::Shared::Screen*>()) {
                if (screen->PendingTasks() > 0) return false;
            }
            return true;
        };
        RunUntil(settled);

        // A frame is asked for after every frame, so a gap is time the main thread was busy.
        QElapsedTimer since;
        since.start();
        qint64 last = -1;
        bool measuring = false;
        QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] {
            const qint64 now = since.elapsed();
            if (measuring && last >= 0) {
                longestGapMs = std::max(longestGapMs, double(now - last));
                ++frames;
            }
            last = now;
            window.requestUpdate();
        });
        window.requestUpdate();

        auto* login = root->findChild<Launcher::Vel::VelLoginPanel*>("LoginPanel");
        auto* home = root->findChild<Launcher::Vel::VelHomePanel*>("HomePanel");
        if (!login || !home) throw std::runtime_error("the Vel scene has no login or home panel");
        login->property("usernameInput").value<QQuickItem*>()->setProperty("text", QString::fromStdString(email));
        login->property("passwordInput").value<QQuickItem*>()->setProperty("text", QString::fromStdString(password));

        for (auto _ : state) {
            // The first page, from the sign-in on: the storefront's reply and its cards.
            QElapsedTimer fill;
            fill.start();
            measuring = true;
            login->SignIn();
            RunUntil([&] { return settled() && !home->Loading() && !home->Pool().empty(); });
            double elapsed = double(fill.elapsed());

            // The rest of the catalogue, as the second page of a paging storefront gives it;
            // only the list's own work is timed, not the bench's fetch of its stores.
            measuring = false;
            last = -1;
            const Json reply = [&] {
                auto task = Render::Apis::MobileRequest::FindStore();
                RunUntil([&] { return task.Done(); });
                return task.Result();
            }();
            const Json& page = Render::Utils::JSON::JArrayGet(reply, "data.findStore.list");
            Json rest = Json::array();
            for (int id = static_cast<int>(page.size()) + 1; id <= kGames; ++id) {
                Json store = page[static_cast<size_t>(id - 1) % page.size()];
                store["id"] = id;
                rest.push_back(std::move(store));
            }
            QElapsedTimer setup;
            setup.start();
            measuring = true;
            home->Spawn(home->SetupStores(std::move(rest), Json::array()), "the rest of the catalogue");
            RunUntil(settled);
            emit home->cardsChanged();
            RunUntil([&] { return frames > 0; });
            measuring = false;
            setupMs = double(setup.elapsed());
            fillMs = elapsed + setupMs;
            cards = double(home->Pool().size());
        }
        Render::Apis::MobileRequest::Uninstall();
    }
    fs::remove_all(folder);
    state.counters["cards"] = cards;
    state.counters["fill_ms"] = fillMs;
    state.counters["last_400_cards_ms"] = setupMs;  // made over several frames
    state.counters["longest_frame_gap_ms"] = longestGapMs;
    state.counters["frames"] = frames;
    state.counters["peak_rss_MB"] = double(PeakResidentMB());
}
BENCHMARK(BM_VelHomeFill)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

// The application lives on main's stack: made as a static, it would be destroyed after the
// Quick controls' own statics, and its end would crash the run.
