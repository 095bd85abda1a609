// The frame loop: the order of a frame, and no drawing while nothing changes.
#include <QElapsedTimer>
#include <QTimer>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "Core/Clock.h"
#include "Platform/Scene/Component.h"
#include "StageFixture.h"

namespace Testing {
namespace {

using namespace Platform::Scene;

/// Asks for `frames` updates, changing nothing on stage, then stops asking.
class Ticker : public Component {
public:
    explicit Ticker(int frames) : left_(frames) { SetUpdating(true); }
    int done = 0;

protected:
    void Update() override {
        ++done;
        if (--left_ <= 0) SetUpdating(false);
    }

private:
    int left_;
};

TEST_F(StageTest, AFrameRunsUpdatesThenTheClockThenDestruction) {
    std::vector<std::string> log;
    class Step : public Component {
    public:
        explicit Step(std::vector<std::string>& log) : log_(log) { SetUpdating(true); }
        Core::Timer timer;

    protected:
        void Update() override {
            log_.push_back("update");
            timer = Core::Clock::Main().After(0, [this] { log_.push_back("zero delay"); });
            GetObject().Destroy();
        }
        void OnDestroy() override { log_.push_back("destroy"); }

    private:
        std::vector<std::string>& log_;
    };
    Object::Create("step", canvas_).AddComponent<Step>(log);
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"update", "zero delay", "destroy"}));
}

TEST_F(StageTest, OnlyWhatAsksForFramesKeepsTheLoopAwake) {
    auto& loop = FrameLoop::Main();
    Frame();
    EXPECT_FALSE(loop.HasWork());
    {
        auto listening = Core::Clock::Main().Stepped().Connect([](double) {});
        EXPECT_FALSE(loop.HasWork()) << "listening to the clock asks for nothing";
        auto busy = loop.AddWorkCheck([] { return true; });
        EXPECT_TRUE(loop.HasWork());
    }
    EXPECT_FALSE(loop.HasWork());
    auto* ticker = canvas_.AddComponent<Ticker>(1);
    EXPECT_TRUE(loop.HasWork());
    Frame();
    EXPECT_EQ(ticker->done, 1);
    EXPECT_FALSE(loop.HasWork());
}

TEST_F(StageTest, AnUpdatingComponentWithoutWorkNowLetsTheLoopRestYetStepsWithOtherFrames) {
    class Quiet : public Component {
    public:
        Quiet() { SetUpdating(true); }
        bool busy = false;
        int done = 0;
        bool WantsFrames() const override { return busy; }

    protected:
        void Update() override { ++done; }
    };
    auto& loop = FrameLoop::Main();
    auto* quiet = canvas_.AddComponent<Quiet>();
    Frame();  // its start
    EXPECT_FALSE(loop.NeedsFrameNow());
    quiet->busy = true;
    EXPECT_TRUE(loop.NeedsFrameNow());
    quiet->busy = false;
    // A frame that another asks for steps it too.
    auto* ticker = canvas_.AddComponent<Ticker>(2);
    Frame();
    Frame();
    EXPECT_EQ(ticker->done, 2);
    EXPECT_EQ(quiet->done, 3);
    EXPECT_FALSE(loop.NeedsFrameNow());
}

TEST_F(StageTest, NoFrameIsDrawnWhileNothingChanges) {
    auto box = Box("box", canvas_, Qt::white, {100, 100}, {200, 150});
    std::atomic<int> swaps{0};
    QObject::connect(
        window_.get(), &QQuickWindow::frameSwapped, window_.get(), [&] { ++swaps; }, Qt::DirectConnection);
    auto& loop = FrameLoop::Main();
    struct StopAfter {
        ~StopAfter() { FrameLoop::Main().Stop(); }
    } stop;
    loop.SetTargetFrameRate(30);
    auto* ticker = canvas_.AddComponent<Ticker>(20);
    loop.Start();

    // The new window's first frames go out while the first ticks run.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticker->done >= 5 && swaps > 0; }, 10000));
    const int before = swaps;
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticker->done >= 20; }, 10000));
    EXPECT_EQ(swaps, before) << "frames that change nothing draw nothing";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !loop.Ticking(); }, 10000)) << "the loop sleeps when nothing asks";
    EXPECT_FALSE(loop.HasWork());
    EXPECT_EQ(swaps, before);

    // A timer due on the clock wakes the loop; its change is drawn; then all sleeps again.
    const uint64_t frame = loop.FrameCount();
    auto timer = Core::Clock::Main().After(0.1, [&] { SwatchOf(box)->SetColor(Qt::red); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return swaps > before; }, 10000));
    EXPECT_GT(loop.FrameCount(), frame);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !loop.Ticking(); }, 10000));
    EXPECT_EQ(Pixel(200, 150), QColor(Qt::red));
}

/// The main frame loop started at 30 frames a second for one test, and stopped after it.
struct RunningLoop {
    RunningLoop() {
        FrameLoop::Main().SetTargetFrameRate(30);
        FrameLoop::Main().Start();
    }
    ~RunningLoop() { FrameLoop::Main().Stop(); }
    /// Waits until nothing asks for frames.
    bool AtRest() const {
        return QTest::qWaitFor([] { return !FrameLoop::Main().HasWork(); }, 10000);
    }
};

TEST_F(StageTest, AWaitOnTheClockSleepsUntilItIsDueAndKeepsWallTime) {
    auto& loop = FrameLoop::Main();
    const RunningLoop running;
    ASSERT_TRUE(running.AtRest());

    // Nothing else asks for frames: the loop sleeps through the wait instead of ticking
    // thirty times a second, and the clock still arrives at the due time.
    auto& clock = Core::Clock::Main();
    const double start = clock.Now();
    const uint64_t frame = loop.FrameCount();
    bool fired = false;
    auto timer = clock.After(1.5, [&] { fired = true; });
    QTest::qWait(300);
    EXPECT_FALSE(loop.Ticking()) << "a wait ticks frames";
    ASSERT_TRUE(QTest::qWaitFor([&] { return fired; }, 10000)) << "the clock stopped while it waited";
    EXPECT_GE(clock.Now() - start, 1.5 - 1e-6);
    EXPECT_LE(loop.FrameCount() - frame, 3u);

    // A sooner timer that comes in during a long wait is not held up by it.
    bool soon = false;
    auto later = clock.After(60, [] {});
    QTest::qWait(100);
    auto sooner = clock.After(0.3, [&] { soon = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return soon; }, 5000));
}

TEST_F(StageTest, WorkThatAnEventBeginsDuringASleepCountsFromTheEvent) {
    auto& loop = FrameLoop::Main();
    const RunningLoop running;
    ASSERT_TRUE(running.AtRest());

    // A far timer keeps the loop asleep; then an event, well into the sleep, starts a
    // half-second wait and an animation. Neither may be handed the time slept before it.
    auto& clock = Core::Clock::Main();
    auto far = clock.After(60, [] {});
    QTest::qWait(700);
    QElapsedTimer wall;
    qint64 firedAfterMs = -1;
    Core::Timer wait;
    double firstStep = -1;
    auto stepped = clock.Stepped().Connect([&](double seconds) {
        if (firstStep < 0 && wait.Pending()) firstStep = seconds;
    });
    QTimer::singleShot(0, [&] {
        wall.start();
        wait = clock.After(0.5, [&] { firedAfterMs = wall.elapsed(); });
        loop.RequestFrame();
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return firedAfterMs >= 0; }, 10000));
    EXPECT_GE(firedAfterMs, 450) << "the wait was handed the time slept before it began";
    EXPECT_LT(firstStep, 0.3) << "the first frame after the event stepped over the sleep";
}

}  // namespace
}  // namespace Testing
