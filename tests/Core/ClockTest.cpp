/*
 * Moves a clock forward by hand with Step, so timers, signals and a frame budget are checked
 * without real waiting. The handles that After and Connect return are kept in locals, because how
 * long a handle lives decides whether its callback can still run.
 */
#include "Core/Clock.h"

#include <gtest/gtest.h>

#include "Core/Signal.h"

namespace {

TEST(Clock, RunsDueCallbacksInOrderAndCarriesTime) {
    Core::Clock clock;
    std::vector<int> order;
    auto late = clock.After(0.3, [&] { order.push_back(3); });
    auto early = clock.After(0.1, [&] { order.push_back(1); });
    auto same = clock.After(0.1, [&] { order.push_back(2); });
    // The steps bring the time to 0.05, 0.25 and about 0.3. The first reaches no timer, the second
    // runs both 0.1 timers in the order they were made, and the third runs the last.
    clock.Step(0.05);
    EXPECT_TRUE(order.empty());
    clock.Step(0.2);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    clock.Step(0.05);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(late.Pending());
}

TEST(Clock, DroppedTimerNeverRuns) {
    Core::Clock clock;
    int runs = 0;
    {
        // A zero delay is due at the next step, but the handle dies at the brace before that step
        // comes.
        auto timer = clock.After(0, [&] { ++runs; });
    }
    clock.Step(1);
    EXPECT_EQ(runs, 0);
}

TEST(Clock, CallbackScheduledWhileSteppingWaitsForTheNextStep) {
    Core::Clock clock;
    int runs = 0;
    Core::Timer again;
    std::function<void()> tick = [&] {
        ++runs;
        // If a timer made during a step ran in that same step, this callback would keep
        // rescheduling itself and Step would not return.
        again = clock.After(0, tick);
    };
    auto first = clock.After(0, tick);
    clock.Step(0.1);
    EXPECT_EQ(runs, 1);
    clock.Step(0.1);
    EXPECT_EQ(runs, 2);
}

TEST(Signal, DisconnectsWithItsConnection) {
    Core::Signal<int> signal;
    int total = 0;
    auto keep = signal.Connect([&](int v) { total += v; });
    {
        auto gone = signal.Connect([&](int v) { total += 100 * v; });
        signal.Emit(1);
    }
    signal.Emit(1);
    // The first Emit adds 1 and 100, the second only 1.
    EXPECT_EQ(total, 102);
}

TEST(Signal, HandlerMayDisconnectAnotherDuringEmit) {
    Core::Signal<> signal;
    Core::Connection second;
    int calls = 0;
    auto first = signal.Connect([&] {
        ++calls;
        second.Disconnect();
    });
    // Connected after the first handler, so the first has already cut it off when its turn comes.
    second = signal.Connect([&] { calls += 10; });
    signal.Emit();
    EXPECT_EQ(calls, 1);
}

TEST(Signal, ConnectionOutlivingItsSignalIsHarmless) {
    Core::Connection connection;
    {
        Core::Signal<> signal;
        connection = signal.Connect([] {});
    }
    connection.Disconnect();
    SUCCEED();
}

TEST(FrameBudget, GivesItsUnitsOnceAFrameAndReportsARefusalOnce) {
    Core::Clock clock;
    Core::FrameBudget budget(2, clock);
    for (int frame = 0; frame < 2; ++frame) {
        EXPECT_TRUE(budget.Take());
        EXPECT_TRUE(budget.Take());
        EXPECT_FALSE(budget.Take());
        EXPECT_FALSE(budget.Take());
        EXPECT_TRUE(budget.FirstReport());
        EXPECT_FALSE(budget.FirstReport());
        // The step opens a new frame: the second round passes only if both the units and the one
        // report are given back.
        clock.Step(0.01);
    }
}

}  // namespace
