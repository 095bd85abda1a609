/*
 * Checks that effects are created by name, read their settings from JSON records, and play out
 * over simulated time on a stage. Make borrows an effect from the factory, configures it and
 * counts its completions; the Effects fixture then starts it on a probe and holds the tween
 * handles while Run or Step moves time on. Typewriters adds real text objects to that fixture,
 * since typing needs a text to act on. Pools inside the factory are shared by all these tests, so
 * those that count pooled objects use scene names of their own and release them.
 */
#include <algorithm>
#include <stdexcept>

#include "Render/Components/EffectFactory.h"
#include "Render/Components/Effects.h"
#include "Render/Components/EffectStage.h"
#include "Render/Components/LumText.h"
#include "Render/Structs/Binding.h"
#include "Support/LogCapture.h"

namespace Testing {
namespace {

using namespace Render::Components::Effects;
using Render::Structs::Game::Effect;

Effect Record(const std::string& json) { return Render::Structs::FromJson<Effect>(Core::Json::parse(json)); }

/// An effect of `name` configured from `json`, with a counter of its completions.
struct Configured {
    EffectPtr effect;
    int completed = 0;
};

// The result lives on the heap because the completion handler keeps a raw pointer to it: the
// address must not change when the object is handed to the caller. The caller has to keep it alive
// as long as the effect may still complete.
std::unique_ptr<Configured> Make(const std::string& name, const std::string& json) {
    auto made = std::make_unique<Configured>();
    made->effect = EffectFactory::Get("effects-test", "el", name);
    made->effect->SetConfig(Record(json));
    made->effect->AddOnEffectCompleted(MakeEffectHandler([counter = made.get()] { ++counter->completed; }));
    return made;
}

// The cast to a reference throws std::bad_cast for an effect that is not a LumEffect, so a wrong
// class fails the test instead of reading foreign memory.
LumEffect& Fields(const EffectPtr& effect) { return dynamic_cast<LumEffect&>(*effect); }

TEST(EffectFactory, FindsClassesByNameInAnyCase) {
    struct Row {
        const char* name;
        const char* type;  // nullptr: no class
    };
    // The type is the effect's own spelling, whatever case was asked for: FADEIN still reports
    // fadeIn. The plain name typewriter reports typewriter1, and unknown or empty names give null
    // instead of throwing.
    for (const Row& row :
         {Row{"fadein", "fadeIn"}, Row{"FADEIN", "fadeIn"}, Row{"FadeIn", "fadeIn"}, Row{"fadeOut", "fadeOut"},
          Row{"Move", "move"}, Row{"rotate", "rotate"}, Row{"scale", "scale"}, Row{"shake", "shake"},
          Row{"typewriter", "typewriter1"}, Row{"typewriter1", "typewriter1"}, Row{"typewriter2", "typewriter2"},
          Row{"blur", nullptr}, Row{"", nullptr}}) {
        SCOPED_TRACE(row.name);
        auto effect = EffectFactory::Get("names", "el", row.name);
        if (!row.type) {
            EXPECT_EQ(effect, nullptr);
            continue;
        }
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->GetLumType(), row.type);
    }
    // Both names report the same type string but are served by different classes, which only the
    // dynamic type reveals.
    EXPECT_NE(typeid(*EffectFactory::Get("names", "el", "typewriter")),
              typeid(*EffectFactory::Get("names", "el", "typewriter1")));
}

TEST(EffectFactory, RetiredObjectsAreNeitherLentAgainNorKept) {
    auto effect = EffectFactory::Get("retire-scene", "el", "move");
    ASSERT_NE(effect, nullptr);
    EffectFactory::Retire(effect);
    std::vector<EffectPtr> lent;  // more than one growth of the pool
    // Every borrowed object stays in the vector, so none can come back to the pool and be counted
    // twice during the loop.
    for (int i = 0; i < 20; ++i) lent.push_back(EffectFactory::Get("retire-scene", "el", "move"));
    EXPECT_EQ(std::count(lent.begin(), lent.end(), effect), 0);

    LogCapture log;
    // Retiring the same object a second time logs one error and carries on, while a null pointer
    // is treated as a caller's mistake and throws.
    EffectFactory::Retire(effect);
    EXPECT_EQ(log.Texts(Core::LogLevel::Error), std::vector<std::string>{"Duplicate item in pool."});
    EXPECT_THROW(EffectFactory::Retire(nullptr), std::invalid_argument);
    // Once its sequence lets go, the retired object is gone.
    std::weak_ptr<IEffect> watched = effect;
    // This was the last strong reference in the test, so an expired weak pointer proves that the
    // pool remembers a retired object without owning it.
    effect.reset();
    EXPECT_TRUE(watched.expired());
    EffectFactory::ReleaseScene("retire-scene");
}

TEST(EffectFactory, WhatItHoldsDoesNotGrowWithTheScenesPlayed) {
    // The count is compared with this baseline and not with zero, because pools of other scenes,
    // such as effects-test, may still hold idle objects from earlier tests.
    const size_t before = EffectFactory::IdleCount();
    for (int scene = 0; scene < 200; ++scene) {
        const std::string id = "played-" + std::to_string(scene);
        for (const char* name : {"fadeIn", "typewriter", "move"}) {
            auto effect = EffectFactory::Get(id, "figure", name);
            ASSERT_NE(effect, nullptr);
            EffectFactory::Retire(effect);
        }
        // Borrowing fills the scene's pools with spare objects, so the count must rise before the
        // release. Without this check the final comparison would also pass if nothing had ever
        // been pooled.
        EXPECT_GT(EffectFactory::IdleCount(), before);
        EffectFactory::ReleaseScene(id);
    }
    EXPECT_EQ(EffectFactory::IdleCount(), before);
    // A scene played again borrows from fresh pools.
    EXPECT_NE(EffectFactory::Get("played-0", "figure", "fadeIn"), nullptr);
    EffectFactory::ReleaseScene("played-0");
    EXPECT_EQ(EffectFactory::IdleCount(), before);
}

TEST(LumEffect, ReadsTimesCountsAndOffsets) {
    struct Row {
        const char* tween;
        int loops;
    };
    // The repeat setting counts extra runs, so "2" gives 3 loops, and yoyo doubles them to 6
    // because each way is a loop. A repeat of -1 stays -1 even with yoyo. "1.5" is not accepted as
    // a whole number and counts as 0, giving 1 loop, and only "true" in any case turns yoyo on.
    for (const Row& row :
         {Row{R"({"repeat":"2"})", 3}, Row{R"({"repeat":"2","yoyo":"true"})", 6}, Row{R"({"repeat":"-1"})", -1},
          Row{R"({"repeat":"-1","yoyo":"TRUE"})", -1}, Row{R"({"repeat":"0","yoyo":"true"})", 2},
          Row{R"({"repeat":"1.5"})", 1}, Row{R"({"yoyo":"yes"})", 1}, Row{"{}", 1}}) {
        SCOPED_TRACE(row.tween);
        auto made = Make("move", std::string(R"({"tweenConfig":)") + row.tween + "}");
        EXPECT_EQ(Fields(made->effect).loops, row.loops);
    }

    // Times are given in milliseconds and kept in seconds, so 1500 reads as 1.5. Spaces around a
    // number are tolerated, text that is no number reads as 0, and the angle changes its sign.
    auto made = Make("shake", R"({"intensity":"0.01","tweenConfig":{"duration":"1500","delay":" 500 ",
        "repeatDelay":"abc","props":{"x":"12.5","y":"-40","angle":"90","scaleX":"1.5","alpha":"0.25"}},
        "fromAlpha":"-1"})");
    const LumEffect& read = Fields(made->effect);
    EXPECT_FLOAT_EQ(read.intensity, 20);
    EXPECT_FLOAT_EQ(read.duration, 1.5f);
    EXPECT_FLOAT_EQ(read.delay, 0.5f);
    EXPECT_FLOAT_EQ(read.repeatDelay, 0);
    EXPECT_EQ(read.x, 12);
    EXPECT_EQ(read.y, -40);
    EXPECT_FLOAT_EQ(read.angle, -90);
    EXPECT_FLOAT_EQ(read.scaleX, 1.5f);
    EXPECT_FLOAT_EQ(read.toAlpha, 0.25f);
    EXPECT_FLOAT_EQ(read.fromAlpha, -1);
    // Offsets are cut towards zero, not rounded down: -7.9 becomes -7, where flooring would give
    // -8.
    EXPECT_EQ(Fields(Make("move", R"({"tweenConfig":{"props":{"x":"-7.9"}}})")->effect).x, -7);
}

// Fixture that owns the handles of all started tweens. An effect may hand over tweens through the
// callback as well as by its return value, and both kinds end up in the same list.
class Effects : public EffectStage {
protected:
    /// Starts `made` on `probe`, keeping every tween it makes.
    void Start(Configured& made, LumGameObject& probe) {
        auto returned =
            made.effect->Start(probe, [this](const Platform::Tween::Handle& tween) { kept_.push_back(tween); });
        // An effect that finishes at once may have no tween to return, so only a valid handle is
        // kept.
        if (returned.IsValid()) kept_.push_back(returned);
    }
    // Dropping these handles stops the tweens, so they must be held for as long as an effect is
    // meant to play.
    std::vector<Platform::Tween::Handle> kept_;
};

TEST_F(Effects, AFadeWaitsItsDelayThenRunsItsDuration) {
    auto probe = MakeProbe("fading", R"({"style":{"alpha":"0.8"}})");
    auto made = Make("fadeIn", R"({"fromAlpha":"0.2","tweenConfig":{"duration":"1500","delay":"500",
        "props":{"alpha":"1"}}})");
    Start(*made, *probe);
    auto view = probe->GetGameObject();
    // The delay ends at 0.5 s and the fade at 2.0 s. The checks fall at 0.45 s, where the probe
    // still shows its own 0.8, at 0.55 s, just after the jump to 0.2, at 1.9 s, shortly before the
    // end, and at 2.1 s.
    Run(0.45);
    EXPECT_NEAR(view.Alpha(), 0.8, 1e-6) << "still waiting";
    Run(0.1);
    EXPECT_GE(view.Alpha(), 0.2);
    EXPECT_LT(view.Alpha(), 0.3) << "starts from fromAlpha";
    Run(1.35);
    EXPECT_LT(view.Alpha(), 1);
    EXPECT_EQ(made->completed, 0);
    Run(0.2);
    EXPECT_DOUBLE_EQ(view.Alpha(), 1);
    EXPECT_EQ(made->completed, 1);
}

TEST_F(Effects, AFadeStartsFromZeroUnlessFromAlphaIsNegative) {
    struct Row {
        const char* record;
        double shownAtStart;
    };
    // A missing fromAlpha counts as 0, so the first fade runs from 0 to 0 and the probe vanishes
    // at its start. A negative value means that the fade begins at the alpha the probe has, here
    // 0.6.
    for (const Row& row : {Row{R"({"tweenConfig":{"duration":"1000"}})", 0},
                           Row{R"({"fromAlpha":"-1","tweenConfig":{"duration":"1000"}})", 0.6}}) {
        SCOPED_TRACE(row.record);
        auto probe = MakeProbe("fade-out", R"({"style":{"alpha":"0.6"}})");
        auto made = Make("fadeOut", row.record);
        Start(*made, *probe);
        // The tiny step makes the tween write its first value while progress over one second stays
        // far below the tolerance of 1e-3.
        Step(1e-6);
        EXPECT_NEAR(probe->GetGameObject().Alpha(), row.shownAtStart, 1e-3);
        Run(1.05);
        EXPECT_DOUBLE_EQ(probe->GetGameObject().Alpha(), 0) << "no alpha prop fades to 0";
        EXPECT_EQ(made->completed, 1);
        probe->Destroy();
    }
}

TEST_F(Effects, AMoveGoesByWholeUnitsFromWhereItIs) {
    auto probe = MakeProbe("mover");
    auto made = Make("move", R"({"tweenConfig":{"duration":"200","props":{"x":"12.5","y":"-40"}}})");
    Start(*made, *probe);
    Run(0.25);
    EXPECT_TRUE(Platform::Scene::Near(probe->GetGameObject().AnchoredPosition(), {12, -40}));
    EXPECT_EQ(made->completed, 1);
}

TEST_F(Effects, LoopsRepeatAndGoBackAndForth) {
    struct Row {
        const char* tween;
        double endsAfter;  // seconds
        Platform::Scene::Vec2 endsAt;
    };
    // Three runs of 100 ms end after 0.3 s. With yoyo and no repeat there are two runs, out and
    // back, ending at 0 after 0.2 s. The repeat delay counts once for every run, so two runs take
    // 2 x (100 + 100) ms = 0.4 s.
    for (const Row& row :
         {Row{R"({"duration":"100","repeat":"2","props":{"x":"10"}})", 0.3, {10, 0}},
          Row{R"({"duration":"100","repeat":"0","yoyo":"true","props":{"x":"10"}})", 0.2, {0, 0}},
          Row{R"({"duration":"100","repeatDelay":"100","repeat":"1","props":{"x":"10"}})", 0.4, {10, 0}}}) {
        SCOPED_TRACE(row.tween);
        auto probe = MakeProbe("looper");
        auto made = Make("move", std::string(R"({"tweenConfig":)") + row.tween + "}");
        Start(*made, *probe);
        // Looks 40 ms before the expected end and then 20 ms after it, so a loop too many or too
        // few is caught.
        Run(row.endsAfter - 0.04);
        EXPECT_EQ(made->completed, 0);
        Run(0.06);
        EXPECT_EQ(made->completed, 1);
        EXPECT_TRUE(Platform::Scene::Near(probe->GetGameObject().AnchoredPosition(), row.endsAt, 1e-6));
        probe->Destroy();
    }
}

TEST_F(Effects, RotateScaleAndShakeReachTheirEnds) {
    auto probe = MakeProbe("turner", R"({"style":{"angle":"30"}})");
    auto rotate = Make("rotate", R"({"tweenConfig":{"duration":"100","props":{"angle":"90"}}})");
    auto scale = Make("scale", R"({"tweenConfig":{"duration":"100","props":{"scaleX":"2","scaleY":"0.5"}}})");
    auto shake = Make("shake", R"({"intensity":"0.01","tweenConfig":{"duration":"300"}})");
    // The three effects run together without disturbing one another, as each changes a different
    // part of the transform: rotation, scale and position.
    Start(*rotate, *probe);
    Start(*scale, *probe);
    Start(*shake, *probe);
    double furthest = 0;
    // 24 frames of 1/60 s make 0.4 s, enough for the longest effect of 0.3 s. The position is
    // sampled in every frame because the shake ends where it began and leaves no trace afterwards.
    for (int frame = 0; frame < 24; ++frame) {
        Step(1.0 / 60);
        const auto at = probe->GetGameObject().AnchoredPosition();
        furthest = std::max(furthest, std::abs(at.x));
        EXPECT_DOUBLE_EQ(at.y, 0) << "a shake is sideways only";
    }
    auto view = probe->GetGameObject();
    // An angle of 90 in the record becomes a rotation of -90. It is a target and not an addition
    // to the 30 the probe starts with. fmod keeps the sign of its first argument, so 720 is added
    // first: -90 + 720 = 630, which leaves 270.
    EXPECT_NEAR(std::fmod(view.Rotation() + 720, 360), 270, 1e-6);
    EXPECT_TRUE(Platform::Scene::Near(view.Scale(), {2, 0.5}));
    EXPECT_GT(furthest, 1);
    EXPECT_LE(furthest, 20 + 1e-6);
    EXPECT_TRUE(Platform::Scene::Near(view.AnchoredPosition(), {0, 0}));
    EXPECT_EQ(rotate->completed + scale->completed + shake->completed, 3);
}

TEST_F(Effects, AnObjectWithoutAViewCompletesAtOnce) {
    auto probe = MakeProbe("silent", "{}", false);
    for (const char* name : {"fadeIn", "move", "rotate", "scale", "shake", "typewriter", "typewriter2"}) {
        SCOPED_TRACE(name);
        auto made = Make(name, R"({"tweenConfig":{"duration":"1000","delay":"500"}})");
        Start(*made, *probe);
        // No time is advanced here: completion has to come from within Start, in spite of the
        // delay and duration, so that whoever waits for the effect is not held up by an object
        // nobody can see.
        EXPECT_EQ(made->completed, 1);
    }
}

TEST_F(Effects, DroppingTheTweensStopsTheEffectWithoutCompletion) {
    auto probe = MakeProbe("dropped");
    auto made = Make("move", R"({"tweenConfig":{"duration":"500","delay":"100","props":{"x":"100"}}})");
    Start(*made, *probe);
    Run(0.3);
    const auto halfway = probe->GetGameObject().AnchoredPosition();
    EXPECT_GT(halfway.x, 0);
    // At 0.3 s the move is 0.2 s into its 0.5 s. The second that follows would be ample to finish
    // it, so an unchanged position shows that it really stopped.
    kept_.clear();
    Run(1);
    EXPECT_EQ(probe->GetGameObject().AnchoredPosition(), halfway);
    EXPECT_EQ(made->completed, 0);
}

}  // namespace
}  // namespace Testing

namespace Testing {
namespace {

// Adds text objects to the effects fixture and destroys them before the stage underneath is taken
// down.
class Typewriters : public Effects {
protected:
    std::shared_ptr<Render::Components::GameObjects::LumText> Line(const std::string& text) {
        Element element = Render::Structs::FromJson<Element>(
            Core::Json{{"_cid", "line"}, {"type", "text"}, {"text", text}, {"style", {{"width", "600"}}}});
        auto line = std::make_shared<Render::Components::GameObjects::LumText>(scene_, element);
        line->GetGameObject().SetParent(parent_);
        texts_.push_back(line);
        return line;
    }
    // The outer call gives the view's text component and the inner one its string. The result is
    // UTF-8, so sizes are counted in bytes.
    static std::string Shown(const Render::Components::GameObjects::LumText& line) {
        return line.GetText()->GetText().toStdString();
    }
    void TearDown() override {
        // Lines that a test has destroyed itself are still in this list and get a second Destroy,
        // which therefore has to be harmless.
        for (auto& line : texts_) line->Destroy();
        Effects::TearDown();
    }
    std::vector<std::shared_ptr<Render::Components::GameObjects::LumText>> texts_;
};

TEST_F(Typewriters, TypeTheLastShownTextBackInTime) {
    struct Row {
        const char* name;
        const char* record;
        double seconds;
    };
    // 18 characters and one outside the basic plane: 20 UTF-16 code units.
    const std::string text = "The harbour waits \U0001F6A2";
    // For typewriter1 and typewriter the delay is the time per UTF-16 code unit: 20 x 50 ms = 1 s,
    // and the duration of 9000 has no effect. For typewriter2 the duration sets the whole time, 2
    // s.
    for (const Row& row : {Row{"typewriter1", R"({"tweenConfig":{"delay":"50"}})", 1.0},
                           Row{"typewriter", R"({"tweenConfig":{"delay":"50","duration":"9000"}})", 1.0},
                           Row{"typewriter2", R"({"tweenConfig":{"duration":"2000","delay":"50"}})", 2.0}}) {
        SCOPED_TRACE(row.name);
        auto line = Line(text);
        ASSERT_EQ(Shown(*line), text);
        auto made = Make(row.name, row.record);
        // Prepare blanks the line before Start, so the full text does not flash up before it is
        // typed. The effect must remember the text at this point, because the line itself no
        // longer has it.
        made->effect->Prepare(*line);
        EXPECT_EQ(Shown(*line), "") << "blank until typing starts";
        Start(*made, *line);
        Run(row.seconds / 2);
        const std::string half = Shown(*line);
        EXPECT_FALSE(half.empty());
        EXPECT_LT(half.size(), text.size());
        // The half-typed text must be a true beginning of the whole one, not just something
        // shorter.
        EXPECT_EQ(text.compare(0, half.size(), half), 0);
        Run(row.seconds / 2 - 0.05);
        EXPECT_EQ(made->completed, 0);
        Run(0.1);
        EXPECT_EQ(Shown(*line), text);
        EXPECT_EQ(made->completed, 1);
        line->Destroy();
    }
}

TEST_F(Typewriters, OnAnythingButATextTheyFinishAtOnce) {
    auto probe = MakeProbe("picture", R"({"style":{"alpha":"0.7"}})");
    auto made = Make("typewriter1", R"({"tweenConfig":{"delay":"50"}})");
    // Prepare must leave an object without text untouched. Start then completes without making a
    // single tween, and the alpha stays as it was.
    made->effect->Prepare(*probe);
    Start(*made, *probe);
    EXPECT_EQ(made->completed, 1);
    EXPECT_TRUE(kept_.empty());
    EXPECT_NEAR(probe->GetGameObject().Alpha(), 0.7, 1e-6);
}

}  // namespace
}  // namespace Testing
