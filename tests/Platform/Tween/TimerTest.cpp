/*
 * Checks when repeating timers fire and when they stop. Each test makes timers with a delay and a
 * loop count, steps a clock by hand, and counts the runs or notes their times.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Core/Clock.h"
#include "Platform/Tween/Service.h"

namespace Platform::Tween {
namespace {

class Timers : public testing::Test {
protected:
    // Steps the clock by `step` until `until`, noting the time of every run.
    std::vector<double> RunTimes(double delay, int loops, double step, double until) {
        std::vector<double> times;
        // The handle keeps the timer alive until this function returns, and goes before the vector
        // that the callback writes to.
        Handle timer = service.Timer(delay, loops, [&] { times.push_back(clock.Now()); });
        while (clock.Now() < until - 1e-9) clock.Step(step);
        return times;
    }
    Core::Clock clock;
    Service service{clock};
};

TEST_F(Timers, EachLoopWaitsItsDelayThenRuns) {
    auto times = RunTimes(0.5, 3, 0.25, 3);
    ASSERT_EQ(times.size(), 3u);
    EXPECT_DOUBLE_EQ(times[0], 0.5);
    EXPECT_DOUBLE_EQ(times[1], 1.0);
    EXPECT_DOUBLE_EQ(times[2], 1.5);
}

TEST_F(Timers, ZeroDelayRunsOncePerStepAfterTheCallThatMadeIt) {
    std::vector<double> times;
    Handle timer = service.Timer(0, 10, [&] { times.push_back(clock.Now()); });
    EXPECT_TRUE(times.empty());
    // One run per step even with no delay; the two steps beyond the ten loops must add none.
    for (int i = 0; i < 12; ++i) clock.Step(0.01);
    EXPECT_EQ(times.size(), 10u);
    EXPECT_TRUE(timer.IsComplete());
}

TEST_F(Timers, NegativeLoopsRunUntilKilled) {
    int runs = 0;
    Handle timer = service.Timer(0.1, -1, [&] { ++runs; });
    for (int i = 0; i < 100; ++i) clock.Step(0.1);
    EXPECT_EQ(runs, 100);
    timer.Kill();
    clock.Step(1);
    EXPECT_EQ(runs, 100);

    int once = 0;
    // A loop count of 0 still runs once.
    Handle single = service.Timer(0.1, 0, [&] { ++once; });
    clock.Step(1);
    EXPECT_EQ(once, 1);
}

TEST_F(Timers, KilledInTheCompletedStateWithoutPendingRuns) {
    int runs = 0;
    Handle timer = service.Timer(0.1, 5, [&] { ++runs; });
    // Runs at 0.1 and 0.2 make the two. Restart makes all five loops pending again, and Complete
    // ends the timer without running them.
    clock.Step(0.25);
    timer.Restart();
    timer.Complete();
    clock.Step(1);
    EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace Platform::Tween
