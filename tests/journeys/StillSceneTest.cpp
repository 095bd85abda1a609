// A scene that waits for the reader leaves the frame loop at rest, while the play
// time goes on second by second; what steps each frame keeps frames going.
#include "journeys/StoryFixture.h"

#include "Core/Clock.h"
#include "Platform/Scene/Input.h"

namespace {

using Platform::Scene::FrameLoop;
using Testing::Story;

/// One "stay" scene with `members`, whose watch adds one to n each time the play time's
/// whole seconds are written.
std::string StillStory(const std::string& members = "") {
    return R"({"app":{"uuid":"still","name":"Still","default_lang":"en"},
      "db":{"base":{"type":"array","items":{"type":"object","properties":{"n":{"type":"string"}}},
        "default":[{"id":1,"n":"0"}]}},
      "scenes":[{"uuid":"s1","type":"stay","seq":0,
        "watch":[{"_cid":"w","type":"if","ifs":[{"conds":[{"a":{"from":"$${sys.env.playtime}"},"b":{"from":"-1"},"op":"!="}],
          "jobs":[{"type":"db","to":"n","from":{"from":"=${n}+1"}}]}]}])" +
           members + "}]}";
}

class StillScene : public Story {
protected:
    /// A frame as the host runs it: the engine counts the clock's time since its last step.
    void Step(double seconds = 1.0 / 30) {
        app_->Update(app_->TimeSinceUpdate());
        FrameLoop::Main().Tick(seconds);
    }
    /// Plays `document` and lets its scene mount.
    void Settle(const std::string& document) {
        Play(document);
        for (int i = 0; i < 10; ++i) Step();
        ASSERT_EQ(SceneNow(), "s1");
    }
};

TEST_F(StillScene, RestsWhileThePlayTimeWatchStillFiresEachSecond) {
    Settle(StillStory());
    auto& loop = FrameLoop::Main();
    auto& clock = Core::Clock::Main();
    EXPECT_FALSE(app_->WantsFrames()) << "a still scene ticks frames";
    EXPECT_FALSE(loop.NeedsFrameNow());
    const int seconds = std::stoi(Value("sys.env.playtime.1"));
    const int runs = std::stoi(Value("n"));
    const int fromMs = std::stoi(Value("sys.env.playtimeMs.1"));
    const double from = clock.Now();
    for (int second = 1; second <= 3; ++second) {
        SCOPED_TRACE("second " + std::to_string(second));
        // As the loop at rest: it sleeps until the clock's next timer, steps by the time slept,
        // then ticks while a frame is asked for.
        const double due = clock.UntilNextDue();
        ASSERT_GT(due, 0);
        ASSERT_LE(due, 1.01);
        Step(due);
        for (int frame = 0; frame < 5 && loop.NeedsFrameNow(); ++frame) Step();
        EXPECT_FALSE(loop.NeedsFrameNow() || app_->WantsFrames());
        EXPECT_EQ(Value("sys.env.playtime.1"), std::to_string(seconds + second));
        EXPECT_EQ(Value("n"), std::to_string(runs + second));
    }
    // All the time slept is counted, less the dropped fractions of a millisecond (one frame each
    // end is counted by the step after it, in and out alike).
    const double counted = std::stoi(Value("sys.env.playtimeMs.1")) - fromMs;
    EXPECT_NEAR(counted, (clock.Now() - from) * 1000, 10);
}

struct BusyCase {
    const char* what;
    const char* members;
    bool autoplay;
};

TEST_F(StillScene, WhatStepsEachFrameKeepsFramesGoing) {
    const BusyCase cases[] = {
        {"an update hook", R"(,"before_update":[{"type":"db","to":"n","from":{"from":"=${n}+1"}}])", false},
        {"an element stepped each frame", R"(,"elements":[{"_cid":"g","type":"group","style":{"left":"0","top":"0"}}])",
         false},
        {"autoplay", "", true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        Render::Models::Db::Set("sys.env.autoplay.1", row.autoplay ? 1 : 0);
        Settle(StillStory(row.members));
        Render::Models::Db::Set("sys.env.autoplay.1", row.autoplay ? 1 : 0);
        Step();
        EXPECT_TRUE(app_->WantsFrames());
        app_.reset();
        FrameLoop::Main().Tick(1.0 / 30);
    }
}

TEST_F(StillScene, AHeldButtonKeepsFramesGoingForTheFastForwardHold) {
    Settle(StillStory());
    auto& input = Platform::Scene::Input::Main();
    input.PressMouse(0);
    Step();
    EXPECT_TRUE(app_->WantsFrames());
    input.ReleaseMouse(0);
    for (int i = 0; i < 3; ++i) Step();
    EXPECT_FALSE(app_->WantsFrames());
}

}  // namespace
