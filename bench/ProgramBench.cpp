// The player's speed and memory, measured on the real program: each run starts
// the quillo executable on a generated story (tools/story-package) on the X
// server of the run, clicks and holds the pointer button through xdotool, reads what the
// window shows by probing one pixel of its top band, and reads the process's
// memory and processor time from /proc. Frames drawn are counted from the
// scene graph's own timing lines (QSG_RENDER_TIMING).
//
// Needs an X server: run it under tools/sandbox. The long fast-forward (10,000
// scenes, about a quarter of an hour at 30 frames a second) runs only when
// QUILLO_BENCH_LONG is set.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// The stand-alone window is 1280 x 720; the story is laid out on 1920 x 1080.
constexpr double kScale = 1280.0 / 1920.0;

double Seconds(Clock::duration duration) { return std::chrono::duration<double>(duration).count(); }

/// The median of some measurements, in milliseconds; the mean of the middle two for an even count.
double MedianMs(std::vector<double> seconds) {
    if (seconds.empty()) return 0;
    std::sort(seconds.begin(), seconds.end());
    const size_t middle = seconds.size() / 2;
    const double median = seconds.size() % 2 ? seconds[middle] : (seconds[middle - 1] + seconds[middle]) / 2;
    return median * 1000;
}

QGuiApplication* Gui() {
    static int argc = 1;
    static char name[] = "bench_Program";
    static char* argv[] = {name, nullptr};
    static auto* app = qEnvironmentVariableIsEmpty("DISPLAY") ? nullptr : new QGuiApplication(argc, argv);
    return app;
}

QString Xdotool(const QStringList& arguments) {
    QProcess process;
    process.start("xdotool", arguments);
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

/// The colour of the top band of a background; keep in step with tools/story-package.
QColor BandColour(int set) {
    const auto rgb = static_cast<uint32_t>((uint64_t(set) * 0x9e3779 + 0x2468ac) & 0xffffff);
    return QColor(int(rgb >> 16), int((rgb >> 8) & 0xff), int(rgb & 0xff));
}

// A picture drawn at full opacity keeps its colours; one unit allows for rounding.
bool Near(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) <= 1 && std::abs(a.green() - b.green()) <= 1 &&
           std::abs(a.blue() - b.blue()) <= 1;
}

/// Packages are made once per shape and kept for the whole run. With `jpeg` the backgrounds
/// are JPEG files, as a real story's photographs and paintings are.
std::string Package(int scenes, int sets, bool jpeg = false) {
    static QTemporaryDir folder;
    static std::map<std::tuple<int, int, bool>, std::string> made;
    auto& path = made[{scenes, sets, jpeg}];
    if (path.empty()) {
        const QString name = QString("story-%1-%2%3.ab").arg(scenes).arg(sets).arg(jpeg ? "-jpeg" : "");
        path = QDir(folder.path()).filePath(name).toStdString();
        QStringList arguments{QString::fromStdString(path), QString::number(scenes), QString::number(sets)};
        if (jpeg) arguments << "jpeg";
        QProcess tool;
        tool.start(QUILLO_STORY_PACKAGE, arguments);
        tool.waitForFinished(600000);
        if (tool.exitCode() != 0) path.clear();
    }
    return path;
}

/// The program measured: this build's, or the one QUILLO_BENCH_PROGRAM names (an earlier build,
/// to compare with).
QString ProgramPath() {
    const QString other = qEnvironmentVariable("QUILLO_BENCH_PROGRAM");
    return other.isEmpty() ? QString(QUILLO_PROGRAM) : other;
}

/// One run of the program on a package, in a fresh data folder.
class Program {
public:
    explicit Program(const std::string& package)
        : Program(ProgramPath(), {"--package", QString::fromStdString(package), "--size", "1280x720"}, true) {}
    /// Another program with a window of the same title, such as the reference window; the player
    /// is given its fresh data folder.
    Program(const QString& program, QStringList arguments, bool player = false) {
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QSG_RENDER_TIMING", "1");
        process_.setProcessEnvironment(environment);
        process_.setProcessChannelMode(QProcess::MergedChannels);
        if (player) arguments << "--data-dir" << data_.path();
        started_ = Clock::now();
        process_.start(program, arguments);
        process_.waitForStarted(10000);
    }
    ~Program() {
        process_.kill();
        process_.waitForFinished(5000);
    }

    Clock::time_point Started() const { return started_; }
    bool Running() const { return process_.state() == QProcess::Running; }

    /// Finds the mapped window; false when it never shows.
    bool FindWindow() {
        const auto deadline = Clock::now() + 60s;
        while (Clock::now() < deadline && Running()) {
            const QString found = Xdotool({"search", "--onlyvisible", "--name", "^Quillo$"});
            if (!found.isEmpty()) {
                window_ = found.split('\n').first();
                return true;
            }
            std::this_thread::sleep_for(2ms);
        }
        return false;
    }

    /// The colour the window shows at a design point.
    QColor Probe(double x = 200, double y = 100) {
        Drain();
        const QPixmap pixel =
            Gui()->primaryScreen()->grabWindow(window_.toULongLong(), int(x * kScale), int(y * kScale), 1, 1);
        return pixel.isNull() ? QColor() : pixel.toImage().pixelColor(0, 0);
    }
    /// Waits until the probe shows one of `colours`; the moment it was first seen, or none.
    std::optional<Clock::time_point> WaitFor(const std::vector<QColor>& colours, std::chrono::seconds limit) {
        const auto deadline = Clock::now() + limit;
        while (Clock::now() < deadline && Running()) {
            const QColor seen = Probe();
            const auto at = Clock::now();
            for (const QColor& colour : colours) {
                if (Near(seen, colour)) return at;
            }
            std::this_thread::sleep_for(1ms);
        }
        return std::nullopt;
    }

    void MoveTo(double x, double y) {
        Xdotool({"mousemove", "--window", window_, QString::number(int(x * kScale)), QString::number(int(y * kScale))});
    }
    /// Clicks where the pointer is without waiting for xdotool, which lingers after the click
    /// has been sent.
    void ClickNow() {
        clicker_ = std::make_unique<QProcess>();
        clicker_->start("xdotool", {"click", "1"});
    }
    void PressPointer() { Xdotool({"mousedown", "1"}); }
    void ReleasePointer() { Xdotool({"mouseup", "1"}); }

    /// Lets time pass while the program's output is read.
    void Idle(std::chrono::milliseconds time) {
        const auto until = Clock::now() + time;
        while (Clock::now() < until && Running()) {
            process_.waitForReadyRead(20);
            Drain();
        }
    }

    /// Frames the scene graph has drawn so far.
    long Frames() {
        Drain();
        return frames_;
    }
    /// The warnings "Cannot recycle view object" so far.
    long Unrecycled() {
        Drain();
        return unrecycled_;
    }
    /// The error lines so far.
    const std::vector<std::string>& Errors() {
        Drain();
        return errors_;
    }

    /// A field of /proc/PID/status in MiB ("VmRSS", "VmHWM").
    double MemoryMiB(const std::string& field) const {
        std::ifstream status("/proc/" + std::to_string(process_.processId()) + "/status");
        std::string line;
        while (std::getline(status, line)) {
            if (line.rfind(field + ":", 0) == 0) return std::stod(line.substr(field.size() + 1)) / 1024;
        }
        return 0;
    }
    /// User and system processor time of the whole process, in seconds.
    double CpuSeconds() const {
        std::ifstream stat("/proc/" + std::to_string(process_.processId()) + "/stat");
        std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
        std::istringstream fields(text.substr(text.rfind(')') + 2));
        std::string field;
        double ticks = 0;
        for (int i = 3; i <= 15 && fields >> field; ++i) {
            if (i == 14 || i == 15) ticks += std::stod(field);
        }
        return ticks / double(sysconf(_SC_CLK_TCK));
    }

private:
    // Reads what the program wrote; a pipe left full would stall it.
    void Drain() {
        while (process_.waitForReadyRead(0)) {
        }
        pending_ += process_.readAllStandardOutput().toStdString();
        for (size_t end; (end = pending_.find('\n')) != std::string::npos; pending_.erase(0, end + 1)) {
            const std::string line = pending_.substr(0, end);
            if (line.find("Frame rendered") != std::string::npos) ++frames_;
            if (line.find("Cannot recycle view object") != std::string::npos) ++unrecycled_;
            if (line.rfind("error: ", 0) == 0 || line.find("warning: ") != std::string::npos) {
                if (errors_.size() < 20) errors_.push_back(line);
            }
        }
    }

    QTemporaryDir data_;
    QProcess process_;
    std::unique_ptr<QProcess> clicker_;
    Clock::time_point started_;
    QString window_;
    std::string pending_;
    long frames_ = 0;
    long unrecycled_ = 0;
    std::vector<std::string> errors_;
};

bool Ready(benchmark::State& state) {
    if (!Gui()) {
        state.SkipWithError("needs an X server (run under tools/sandbox)");
        return false;
    }
    return true;
}

/// Waits for a started program's first picture; false when it never shows.
bool FirstPicture(benchmark::State& state, Program& program, double* seconds) {
    if (!program.FindWindow()) {
        state.SkipWithError("the window never showed");
        return false;
    }
    const auto shown = program.WaitFor({BandColour(0)}, 60s);
    if (!shown) {
        state.SkipWithError("the first scene's picture never showed");
        return false;
    }
    if (seconds) *seconds = Seconds(*shown - program.Started());
    return true;
}

/// Starts the program and waits for the first scene's picture; none when it never shows.
std::unique_ptr<Program> Start(benchmark::State& state, const std::string& package, double* seconds = nullptr) {
    if (package.empty()) {
        state.SkipWithError("tools/story-package failed");
        return nullptr;
    }
    auto program = std::make_unique<Program>(package);
    if (!FirstPicture(state, *program, seconds)) return nullptr;
    return program;
}

/// Runs each iteration's start and counts, over them all, the peak memory, the best, median and
/// worst time to the first picture, and the least processor time up to it.
void MeasureStarts(benchmark::State& state, const std::function<std::unique_ptr<Program>(double*)>& start) {
    double peak = 0;
    double leastCpu = 1e9;
    std::vector<double> times;
    for (auto _ : state) {
        double seconds = 0;
        auto program = start(&seconds);
        if (!program) return;
        state.SetIterationTime(seconds);
        times.push_back(seconds);
        leastCpu = std::min(leastCpu, program->CpuSeconds());
        program->Idle(2s);
        peak = std::max(peak, program->MemoryMiB("VmHWM"));
    }
    state.counters["peak_MiB"] = peak;
    // The machine may be busy with other work; the best run is the one to compare.
    state.counters["best_ms"] = *std::min_element(times.begin(), times.end()) * 1000;
    state.counters["median_ms"] = MedianMs(times);
    state.counters["worst_ms"] = *std::max_element(times.begin(), times.end()) * 1000;
    // Processor time of all the program's threads up to the picture: less affected by a busy machine.
    state.counters["cpu_ms"] = leastCpu * 1000;
}

// JPEG stories cycle through this many backgrounds: ImageMagick makes about 20 a second, and
// a cycle this long still shows a picture at each click that no cache holds.
constexpr int kJpegSets = 100;

// From the start of the process to the first scene's picture on the window, and the
// memory peak on the way there and in the first seconds of play, in a story of state.range(0)
// scenes, whose backgrounds are JPEG files when state.range(1) is 1.
void BM_FirstPicture(benchmark::State& state) {
    if (!Ready(state)) return;
    const int scenes = int(state.range(0));
    const bool jpeg = state.range(1) != 0;
    const std::string package = Package(scenes, jpeg ? std::min(scenes, kJpegSets) : scenes, jpeg);
    MeasureStarts(state, [&](double* seconds) { return Start(state, package, seconds); });
}
BENCHMARK(BM_FirstPicture)
    ->Args({100, 0})
    ->Args({10000, 0})
    ->Args({100, 1})
    ->Args({10000, 1})
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The same measure for an almost empty Qt Quick window that shows the first scene's colour:
// the least that a start of the player can cost on this machine.
void BM_EmptyWindowFirstPicture(benchmark::State& state) {
    if (!Ready(state)) return;
    MeasureStarts(state, [&](double* seconds) -> std::unique_ptr<Program> {
        auto program = std::make_unique<Program>(QUILLO_EMPTY_WINDOW, QStringList{BandColour(0).name(), "1280x720"});
        if (!FirstPicture(state, *program, seconds)) return nullptr;
        return program;
    });
}
BENCHMARK(BM_EmptyWindowFirstPicture)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

// From a click to the next scene's picture, in a story of state.range(0) scenes whose every
// scene shows pictures of its own (state.range(1) == 0), or cycles through state.range(1)
// sets of pictures: with 2, every picture was shown two scenes before. The backgrounds are
// JPEG files when state.range(2) is 1.
void BM_ClickToPicture(benchmark::State& state) {
    if (!Ready(state)) return;
    const int scenes = int(state.range(0));
    const int sets = state.range(1) ? int(state.range(1)) : scenes;
    auto program = Start(state, Package(scenes, sets, state.range(2) != 0));
    if (!program) return;
    int scene = 0;
    std::vector<double> times;
    for (auto _ : state) {
        program->MoveTo(960, 400);
        program->Idle(1500ms);  // the figure has faded in and the line is typed
        const auto clicked = Clock::now();
        program->ClickNow();
        const auto shown = program->WaitFor({BandColour((scene + 1) % sets)}, 10s);
        if (!shown) {
            state.SkipWithError("the next scene's picture never showed");
            return;
        }
        ++scene;
        const double seconds = Seconds(*shown - clicked);
        state.SetIterationTime(seconds);
        times.push_back(seconds);
    }
    state.counters["median_ms"] = MedianMs(times);
    state.counters["worst_ms"] = times.empty() ? 0 : *std::max_element(times.begin(), times.end()) * 1000;
    // What a click costs without any program: starting xdotool itself.
    const auto before = Clock::now();
    Xdotool({"version"});
    state.counters["xdotool_ms"] = Seconds(Clock::now() - before) * 1000;
}
BENCHMARK(BM_ClickToPicture)
    ->Args({100, 0, 0})
    ->Args({10000, 0, 0})
    ->Args({100, kJpegSets, 1})
    ->Args({10000, kJpegSets, 1})
    ->Args({60, 2, 0})
    ->Iterations(12)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// A scene that stands still, once its figure has faded in and its line is typed: frames
// drawn and the share of one core used over five seconds, in a story of state.range(0) scenes.
void BM_StillScene(benchmark::State& state) {
    if (!Ready(state)) return;
    const int scenes = int(state.range(0));
    auto program = Start(state, Package(scenes, scenes));
    if (!program) return;
    program->Idle(3s);
    for (auto _ : state) {
        const long frames = program->Frames();
        const double cpu = program->CpuSeconds();
        const auto from = Clock::now();
        program->Idle(5s);
        const double wall = Seconds(Clock::now() - from);
        state.SetIterationTime(wall);
        state.counters["frames"] = double(program->Frames() - frames);
        state.counters["core_percent"] = (program->CpuSeconds() - cpu) / wall * 100;
    }
}
BENCHMARK(BM_StillScene)->Arg(100)->Arg(10000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Holding the pointer button down through a story whose every scene has pictures of its own and effects:
// first through a tenth of it, then to its last scene. The memory is read at both stops, once the program
// has settled, so that the two figures differ only by the scenes played.
void BM_FastForward(benchmark::State& state) {
    if (!Ready(state)) return;
    const int scenes = int(state.range(0));
    const std::string package = Package(scenes, scenes);
    for (auto _ : state) {
        auto program = Start(state, package);
        if (!program) return;
        program->MoveTo(960, 400);
        const auto from = Clock::now();
        // A scene shows for a frame or two while fast-forwarding: any of a few past the stop will do.
        std::vector<QColor> tenth;
        for (int scene = scenes / 10; scene < scenes / 10 + 40 && scene < scenes; ++scene) {
            tenth.push_back(BandColour(scene));
        }
        program->PressPointer();
        const auto stopped = program->WaitFor(tenth, std::chrono::seconds(scenes));
        program->ReleasePointer();
        program->Idle(3s);
        const double early = program->MemoryMiB("VmRSS");
        const auto resumed = Clock::now();
        program->PressPointer();
        const auto last = program->WaitFor({BandColour(scenes - 1)}, std::chrono::seconds(scenes));
        program->ReleasePointer();
        program->Idle(1s);
        if (!stopped || !last || !Near(program->Probe(), BandColour(scenes - 1))) {
            state.SkipWithError("fast-forward never reached its stops");
            return;
        }
        const double holding = Seconds(*stopped - from) + Seconds(*last - resumed);
        state.SetIterationTime(holding);
        program->Idle(2s);
        const double late = program->MemoryMiB("VmRSS");
        state.counters["rss_tenth_MiB"] = early;
        state.counters["rss_end_MiB"] = late;
        state.counters["growth_percent"] = (late / early - 1) * 100;
        state.counters["peak_MiB"] = program->MemoryMiB("VmHWM");
        state.counters["scenes_per_s"] = scenes / holding;
        state.counters["unrecycled"] = double(program->Unrecycled());
        for (const auto& line : program->Errors()) std::fprintf(stderr, "quillo: %s\n", line.c_str());
    }
}
BENCHMARK(BM_FastForward)->Arg(2000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
const bool kLongFastForward = [] {
    if (std::getenv("QUILLO_BENCH_LONG")) {
        benchmark::RegisterBenchmark("BM_FastForward", BM_FastForward)
            ->Arg(10000)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
