/*
 * Runs one coroutine to each of its three ends and checks that its guard acts exactly once. The
 * guard lives in the coroutine's frame, so returning, throwing and being destroyed while waiting
 * all pass through its destructor.
 */
#include "Core/ScopeExit.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "Core/Clock.h"
#include "Core/Task.h"
#include "Support/LogCapture.h"

namespace {

using Core::Clock;
using Core::Task;

// A step that holds a busy flag across a wait, as the screens' steps do.
Task<void> BusyStep(Clock& clock, bool& busy, int& cleared, bool fail) {
    busy = true;
    Core::ScopeExit idle{[&] {
        busy = false;
        ++cleared;
    }};
    co_await clock.NextFrame();
    if (fail) throw std::runtime_error("the step failed");
}

enum class End { Finishes, Throws, IsDropped };

class ScopeExitEnd : public testing::TestWithParam<End> {};

TEST_P(ScopeExitEnd, ClearsTheFlagOnceHoweverTheStepEnds) {
    Testing::LogCapture log;
    Clock clock;
    bool busy = false;
    int cleared = 0;
    {
        Core::Owner owner;
        owner.Spawn(BusyStep(clock, busy, cleared, GetParam() == End::Throws));
        EXPECT_TRUE(busy);
        EXPECT_EQ(cleared, 0);
        // A dropped step gets no clock step, so it is still waiting when the owner goes out of
        // scope.
        if (GetParam() != End::IsDropped) clock.Step(0);
    }
    // A dropped step must not wake now and clear the flag a second time.
    clock.Step(0);
    EXPECT_FALSE(busy);
    EXPECT_EQ(cleared, 1);
}

INSTANTIATE_TEST_SUITE_P(Ends, ScopeExitEnd, testing::Values(End::Finishes, End::Throws, End::IsDropped));

}  // namespace
