/*
 * Checks how tweens, sequences and timers advance when a clock is stepped by hand. Each test
 * builds timelines through a Service bound to a Clock, keeps the returned Handle, steps the clock
 * and then reads what the setters and callbacks left behind. The Handle has to be kept in a
 * variable, because a timeline is killed when its last handle goes. Expected halfway values follow
 * the ease-out 1 - (1 - t)^2, so a tween from 0 to 1 reads 0.75 at half its time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Clock.h"
#include "Platform/Tween/Service.h"

namespace Platform::Tween {
namespace {

// A value to tween, with a log of what happened to it.
struct Box {
    double value = 0;
    std::vector<std::string> events;
    // Getter and setter capture this box's address, so the box must stay in place while the track
    // can run. The address is also the target that KillAll matches.
    Track To(double to, double duration) {
        return Platform::Tween::To(
            this, [this] { return value; }, [this](double v) { value = v; }, to, duration);
    }
};

class Timelines : public testing::Test {
protected:
    Core::Clock clock;
    // Built from the clock, so it must be declared after it; reverse destruction then takes the
    // service down first.
    Service service{clock};
    Box box;
};

TEST_F(Timelines, ATweenEasesOutToItsEndAndCompletesOnce) {
    int completed = 0;
    Handle tween = service.Play(box.To(1, 1)).OnComplete([&] { ++completed; });
    clock.Step(0.5);
    EXPECT_DOUBLE_EQ(box.value, Ease(0.5));
    EXPECT_DOUBLE_EQ(Ease(0.5), 0.75);
    clock.Step(0.5);
    EXPECT_DOUBLE_EQ(box.value, 1);
    EXPECT_TRUE(tween.IsComplete());
    // Time past the end must not call OnComplete again.
    clock.Step(1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(service.ActiveCount(), 0u);
}

TEST_F(Timelines, TimeLeftInAStepCarriesIntoTheNextTween) {
    Box second;
    Handle tween = service.Sequence().Append(box.To(1, 0.1)).Append(second.To(1, 0.1));
    // The first tween uses 0.1 of the step; the 0.05 left over is half of the second tween.
    clock.Step(0.15);
    EXPECT_DOUBLE_EQ(box.value, 1);
    EXPECT_DOUBLE_EQ(second.value, Ease(0.5));
}

TEST_F(Timelines, JoinedTracksRunTogetherAndIntervalsPause) {
    Box other;
    int completed = 0;
    // Join starts both tracks together, and the interval follows the longer one: tracks from 0 to
    // 1, pause from 1 to 1.5. The steps below stop at 0.5, 1.4 and 1.51.
    Handle tween = service.Sequence().Append(box.To(1, 1)).Join(other.To(2, 0.5)).AppendInterval(0.5).OnComplete([&] {
        ++completed;
    });
    clock.Step(0.5);
    EXPECT_DOUBLE_EQ(box.value, 0.75);
    EXPECT_DOUBLE_EQ(other.value, 2);
    clock.Step(0.9);
    EXPECT_EQ(completed, 0);  // in the pause
    clock.Step(0.11);
    EXPECT_EQ(completed, 1);
}

TEST_F(Timelines, StartDelayThenStartCallbackBeforeTheFirstValue) {
    Handle tween = service.Play(box.To(1, 1)).SetDelay(0.5).OnStart([&] { box.events.push_back("start"); });
    clock.Step(0.4);
    EXPECT_TRUE(box.events.empty());
    EXPECT_EQ(box.value, 0);
    clock.Step(0.6);  // 0.5 into the tween
    EXPECT_EQ(box.events, std::vector<std::string>{"start"});
    EXPECT_DOUBLE_EQ(box.value, 0.75);
}

TEST_F(Timelines, LoopsRestartOrGoBackAndForth) {
    struct Row {
        int loops;
        LoopMode mode;
        double at;
        double value;
        bool complete;
    };
    // A yoyo's way back runs the same ease in reverse: at 1.5 it reads Ease(0.5) = 0.75, where a
    // fresh ease from 1 to 0 would read 0.25.
    const Row rows[] = {
        {3, LoopMode::Restart, 1.5, 0.75, false},  // second loop starts again from 0
        {3, LoopMode::Restart, 3.0, 1, true},      //
        {2, LoopMode::Yoyo, 1.5, 0.75, false},     // on the way back
        {2, LoopMode::Yoyo, 2.0, 0, true},         // there and back ends where it began
        {3, LoopMode::Yoyo, 3.0, 1, true},         //
        {-1, LoopMode::Yoyo, 101.5, 0.75, false},  // endless
        {0, LoopMode::Restart, 1.0, 1, true},      // 0 plays once
    };
    for (const Row& row : rows) {
        Core::Clock rowClock;
        Service rowService(rowClock);
        Box rowBox;
        Handle tween = rowService.Play(rowBox.To(1, 1)).SetLoops(row.loops, row.mode);
        // Steps that do not divide a loop: the loop boundaries must not depend on them.
        while (rowClock.Now() + 0.375 < row.at) rowClock.Step(0.375);
        // Lands on the row's time whatever the loop left over: for 1.5 the loop stops at 1.125,
        // and this step adds the last 0.375.
        rowClock.Step(row.at - rowClock.Now());
        EXPECT_NEAR(rowBox.value, row.value, 1e-9) << row.loops << " at " << row.at;
        EXPECT_EQ(tween.IsComplete(), row.complete) << row.loops << " at " << row.at;
    }
}

TEST_F(Timelines, ABigStepRunsEveryLoopsActionsInOrder) {
    std::vector<int> runs;
    int loop = 0;
    Handle tween = service.Sequence()
                       .AppendInterval(0.1)
                       .AppendCallback([&] { runs.push_back(++loop); })
                       .SetLoops(4)
                       .OnComplete([&] { runs.push_back(0); });
    // The four loops need only 0.4, so this one step must run all four callbacks and then the
    // completion, which adds the 0.
    clock.Step(1);
    EXPECT_EQ(runs, (std::vector<int>{1, 2, 3, 4, 0}));
}

TEST_F(Timelines, CompleteJumpsToTheEndWithoutThePendingActions) {
    Box second;
    int actions = 0;
    Handle tween = service.Sequence()
                       .Append(box.To(1, 1))
                       .AppendCallback([&] { ++actions; })
                       .Append(second.To(5, 1))
                       .SetDelay(2)
                       .OnStart([&] { box.events.push_back("start"); })
                       .OnComplete([&] { box.events.push_back("complete"); });
    clock.Step(0.5);
    // At 0.5 the timeline is still in its delay of 2, so Complete itself has to fire the start
    // callback. Both tracks go to their ends, but the appended callback is skipped.
    tween.Complete();
    EXPECT_EQ(box.value, 1);
    EXPECT_EQ(second.value, 5);
    EXPECT_EQ(actions, 0);
    EXPECT_EQ(box.events, (std::vector<std::string>{"start", "complete"}));
    // A second Complete on a finished timeline must add no events.
    tween.Complete();
    clock.Step(5);
    EXPECT_EQ(box.events.size(), 2u);

    // The tween above left the box at 1, so the four legs run 1 to 3, back to 1, to 3 and back to
    // 1.
    Handle yoyo = service.Play(box.To(3, 1)).SetLoops(4, LoopMode::Yoyo);
    clock.Step(0.5);
    yoyo.Complete();
    EXPECT_EQ(box.value, 1);  // an even number of legs ends at the start
}

TEST_F(Timelines, CompletingAWaitingTimelineStartsWhatItsCompletionBuilds) {
    // An effect with a start delay: an empty timeline whose completion builds the real one.
    Handle main;
    Handle waiting = service.Sequence().SetDelay(1).OnComplete([&] {
        main = service.Play(box.To(1, 1));
        main.Complete();
    });
    // Runs the completion callback before returning, so the service is re-entered: a second
    // timeline is played and completed inside this call.
    waiting.Complete();
    EXPECT_EQ(box.value, 1);
    EXPECT_TRUE(main.IsComplete());
}

TEST_F(Timelines, KillStopsWithoutCallbacksAndTheLastHandleKills) {
    int callbacks = 0;
    Handle tween = service.Play(box.To(1, 1)).OnComplete([&] { ++callbacks; });
    clock.Step(0.5);
    // The value stays where the last step put it, and a killed timeline counts as neither active
    // nor complete.
    tween.Kill();
    clock.Step(1);
    EXPECT_EQ(box.value, 0.75);
    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(tween.IsComplete());

    Box held;
    Handle copy;
    {
        Handle first = service.Play(held.To(1, 1));
        copy = first;
    }
    clock.Step(0.5);
    EXPECT_EQ(held.value, 0.75);  // a copy still holds it
    // Drops the last handle, which kills the tween: the next step must not move the value.
    copy = Handle();
    clock.Step(0.5);
    EXPECT_EQ(held.value, 0.75);
    EXPECT_EQ(service.ActiveCount(), 0u);
}

TEST_F(Timelines, KillAllStopsEveryTimelineOnATarget) {
    Box other;
    int completed = 0;
    Handle a = service.Play(box.To(1, 1));
    // The track on box is not due until 1, but one track on the target is enough for KillAll to
    // stop the whole sequence.
    Handle b = service.Sequence().Append(other.To(1, 1)).Append(box.To(2, 1)).OnComplete([&] { ++completed; });
    Handle c = service.Play(other.To(1, 1));
    Handle d = service.Timer(
        1, 1, [] {}, &other);
    clock.Step(0.5);
    service.KillAll(&box);
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    EXPECT_TRUE(c.IsActive());
    EXPECT_EQ(completed, 0);

    // With true the timelines are completed instead of killed. The timer has no track, so it is
    // matched by the target given as its last argument.
    service.KillAll(&other, true);
    EXPECT_TRUE(c.IsComplete());
    EXPECT_TRUE(d.IsComplete());
    EXPECT_EQ(other.value, 1);
}

TEST_F(Timelines, ATimelineMadeDuringAStepWaitsForTheNext) {
    Handle later;
    // Fires in the first step and plays a tween from inside it. That tween takes none of the 0.5
    // already being spent, so it reaches 0.75 only after the second step.
    Handle first = service.Timer(0, 1, [&] { later = service.Play(box.To(1, 1)); });
    clock.Step(0.5);
    EXPECT_EQ(box.value, 0);
    EXPECT_TRUE(later.IsActive());
    clock.Step(0.5);
    EXPECT_EQ(box.value, 0.75);
}

TEST_F(Timelines, CallbacksMayKillOrDropTheirOwnTimeline) {
    Handle self;
    // Drops the timeline's only handle while its own callback is running; the service must still
    // get through the step.
    self = service.Play(box.To(1, 1)).OnComplete([&] { self = Handle(); });
    Handle killer;
    Box other;
    killer = service.Play(Platform::Tween::To(
        &other, [&] { return other.value; },
        [&](double v) {
            other.value = v;
            // Kills the timeline from its own setter, in the middle of the step that writes the
            // value.
            killer.Kill();
        },
        1, 1));
    clock.Step(2);
    EXPECT_FALSE(self.IsValid());
    EXPECT_EQ(box.value, 1);
    EXPECT_FALSE(killer.IsActive());
    clock.Step(1);
}

TEST_F(Timelines, RestartPlaysAgainWithTheDelay) {
    Handle tween = service.Play(box.To(1, 1)).SetDelay(0.5);
    clock.Step(1);
    EXPECT_EQ(box.value, 0.75);
    // The steps after this reach 0.4, inside the delay, and then 0.75, which is 0.25 into the
    // tween. Starting again from 0 gives 0.4375; reading the getter anew would have started from
    // 0.75.
    tween.Restart();
    clock.Step(0.4);
    EXPECT_EQ(box.value, 0.75);  // waiting again
    clock.Step(0.35);
    EXPECT_DOUBLE_EQ(box.value, Ease(0.25));  // from the value it first started from
}

TEST(TweenOwnership, ATweenOfADestroyedOwnerNeverRunsAgain) {
    Core::Clock clock;
    Service service(clock);
    struct Sprite {
        double alpha = 0;
        Handle fade;
    };
    auto sprite = std::make_unique<Sprite>();
    Sprite* raw = sprite.get();
    // The raw pointer does not keep the sprite alive. The handle is a member of the sprite, so
    // destroying the sprite kills the tween before the setter can write to freed memory.
    sprite->fade = service.Play(To(
        raw, [raw] { return raw->alpha; }, [raw](double a) { raw->alpha = a; }, 1, 1));
    clock.Step(0.25);
    sprite.reset();  // the handle goes with its owner
    clock.Step(0.25);
    clock.Step(1);
    EXPECT_EQ(service.ActiveCount(), 0u);

    // Handles stay safe after the service is gone.
    Handle orphan;
    {
        // Destroyed at the end of this block while orphan lives on, so the calls below use a
        // handle whose service no longer exists.
        Service shortLived(clock);
        orphan = shortLived.Play(To(
            nullptr, [] { return 0.0; }, [](double) {}, 1, 1));
    }
    clock.Step(1);
    EXPECT_FALSE(orphan.IsActive());
    orphan.Complete();
    orphan.Kill();
}

}  // namespace
}  // namespace Platform::Tween
