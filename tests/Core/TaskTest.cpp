/*
 * Checks how coroutine tasks start, wait, fail and are cancelled. An Owner holds the spawned
 * tasks, and a Clock stepped by hand or a Promise wakes them. The traces record how far a task
 * got, so a task that resumes too early or after its cancellation shows up there.
 */
#include "Core/Task.h"

#include <gtest/gtest.h>

#include "Core/Clock.h"
#include "Support/LogCapture.h"

namespace {

using Core::Clock;
using Core::Owner;
using Core::Task;

// The clock and the trace are held by reference across the wait, so both must outlive the task.
// The tests declare them before the Owner for that reason.
Task<int> Wait(Clock& clock, double seconds, int value, std::vector<std::string>& trace) {
    trace.push_back("start " + std::to_string(value));
    co_await clock.Delay(seconds);
    trace.push_back("end " + std::to_string(value));
    co_return value;
}

Task<void> Outer(Clock& clock, std::vector<std::string>& trace, int& sum) {
    sum += co_await Wait(clock, 1, 1, trace);
    sum += co_await Wait(clock, 2, 2, trace);
}

TEST(Task, StartsAtOnceAndResumesByTheClock) {
    Clock clock;
    std::vector<std::string> trace;
    int sum = 0;
    Owner owner;
    owner.Spawn(Outer(clock, trace, sum));
    EXPECT_EQ(trace, (std::vector<std::string>{"start 1"}));
    clock.Step(0.5);
    EXPECT_EQ(sum, 0);
    // At time 1 the first wait ends and, within the same step, the second begins. That one is due
    // at time 3.
    clock.Step(0.5);
    EXPECT_EQ(trace, (std::vector<std::string>{"start 1", "end 1", "start 2"}));
    clock.Step(2);
    EXPECT_EQ(sum, 3);
    EXPECT_EQ(owner.Pending(), 0u);
    EXPECT_EQ(clock.PendingCount(), 0u);
}

TEST(Task, DestroyedOwnerCancelsEveryWait) {
    Clock clock;
    std::vector<std::string> trace;
    int sum = 0;
    {
        Owner owner;
        owner.Spawn(Outer(clock, trace, sum));
        owner.Spawn(Wait(clock, 5, 9, trace));
        // One wait belongs to the Wait inside Outer, the other to the task spawned directly.
        // Destroying the owner has to reach the nested one as well.
        EXPECT_EQ(clock.PendingCount(), 2u);
    }
    EXPECT_EQ(clock.PendingCount(), 0u);
    clock.Step(10);
    EXPECT_EQ(trace, (std::vector<std::string>{"start 1", "start 9"}));
    EXPECT_EQ(sum, 0);
}

Task<int> Throws(Clock& clock) {
    co_await clock.NextFrame();
    throw std::runtime_error("boom");
}

TEST(Task, ErrorsReachTheAwaiterOrTheLog) {
    Clock clock;
    Testing::LogCapture log;
    bool caught = false;
    // The coroutine uses the captures through this closure, so the closure needs a name and must
    // live longer than the task. A temporary would be gone at the first resume.
    auto catcher = [&]() -> Task<void> {
        try {
            co_await Throws(clock);
        } catch (const std::runtime_error& e) {
            caught = std::string(e.what()) == "boom";
        }
    };
    Owner owner;
    owner.Spawn(catcher());
    // Nobody awaits this one, so its error goes to the log. The first is caught by its awaiter and
    // must not be logged, hence one error.
    owner.Spawn(Throws(clock));
    clock.Step(0);
    EXPECT_TRUE(caught);
    EXPECT_EQ(log.Errors(), 1u);
    EXPECT_TRUE(log.Contains("boom"));
}

TEST(Task, FutureBridgesCallbacks) {
    Core::Promise<std::string> promise;
    std::string got;
    Owner owner;
    // The lambda captures nothing and takes parameters, which are kept in the coroutine's frame
    // after the temporary closure is gone.
    owner.Spawn([](Core::Future<std::string> future, std::string& out) -> Task<void> { out = co_await future; }(
                                                                           promise.GetFuture(), got));
    EXPECT_TRUE(got.empty());
    // The waiter resumes inside Resolve; no clock is involved.
    promise.Resolve(std::string("reply"));
    EXPECT_EQ(got, "reply");
}

TEST(Task, AbandonedPromiseFailsItsFuture) {
    auto promise = std::make_unique<Core::Promise<int>>();
    bool broken = false;
    Owner owner;
    owner.Spawn([](Core::Future<int> future, bool& out) -> Task<void> {
        try {
            co_await future;
        } catch (const Core::BrokenPromise&) {
            out = true;
        }
    }(promise->GetFuture(), broken));
    // Destroying the promise unresolved wakes the waiter with an exception, where it would
    // otherwise wait forever.
    promise.reset();
    EXPECT_TRUE(broken);
}

TEST(Task, CancelledWaiterIsNotResumedByALateResult) {
    Core::Promise<int> promise;
    int resumed = 0;
    {
        Owner owner;
        owner.Spawn([](Core::Future<int> future, int& out) -> Task<void> { out = co_await future; }(promise.GetFuture(),
                                                                                                    resumed));
    }
    promise.Resolve(7);
    // A waiter resumed by mistake would have stored 7 here.
    EXPECT_EQ(resumed, 0);
}

}  // namespace
