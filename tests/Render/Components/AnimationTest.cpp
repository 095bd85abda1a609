/*
 * Checks how a list of effects, written as JSON, plays on one stage object and what it leaves
 * behind. An Animation is built from the object and the list, then prepared, then started, in that
 * order; after that only hand-made clock steps move it on. The assertions compare two things that
 * can differ: the live view, which changes at every frame, and the object's record, which an
 * effect patches when it ends. The probe's render counter shows whether such a write-back also
 * drew the object again.
 */
#include <stdexcept>

#include "Render/Components/Animation.h"
#include "Render/Components/EffectStage.h"
#include "Render/Components/LumText.h"
#include "Render/Structs/Binding.h"
#include "Render/Utils/Number.h"

namespace Testing {
namespace {

using Render::Components::Animation;
using Render::Structs::Game::Effect;

// Loops over the items of the parsed value, so even a single effect has to be wrapped in [ ].
// Items keep their order, and {} is a valid item.
Render::Structs::List<Effect> Effects(const std::string& json) {
    std::vector<Effect> list;
    for (const auto& item : Core::Json::parse(json)) list.push_back(Render::Structs::FromJson<Effect>(item));
    return Render::Structs::MakeList(std::move(list));
}

class Sequences : public EffectStage {
protected:
    // Goes through the whole start-up, so the effects are already playing on return, though
    // nothing moves until the clock is stepped. The caller owns the sequence and has to keep it:
    // letting go of it stops the effects without a write-back.
    std::unique_ptr<Animation> Play(const std::shared_ptr<Probe>& probe, const std::string& effects) {
        auto animation = std::make_unique<Animation>(probe, Effects(effects), nullptr);
        animation->Prepare();
        animation->PlayAnim();
        return animation;
    }
};

// The parent is 800 x 600, so 50% is 400 and "10 %", blank included, is 60. The view's y axis
// points up and the record's points down: the view ends at (400, -60) while the record goes from
// (960, 540) to (1360, 600).
TEST_F(Sequences, APercentMoveGoesByTheParentsSizeAndIsWrittenBack) {
    auto probe = MakeProbe("walker");
    auto animation = Play(probe, R"([{"for":"move","tweenConfig":{"duration":"200","props":{"x":"50%","y":"10 %"}}}])");
    EXPECT_FALSE(animation->IsCompleted());
    Run(0.25);
    EXPECT_TRUE(animation->IsCompleted());
    EXPECT_TRUE(Platform::Scene::Near(probe->GetGameObject().AnchoredPosition(), {400, -60}, 1e-3));
    const auto record = probe->GetConfig();
    EXPECT_EQ(record.x, "1360");
    EXPECT_EQ(record.y, "600");
    // One render comes from building the probe, the second from the write-back.
    EXPECT_EQ(probe->renders, 2) << "the write-back renders the object again";
}

// Looks at the formatted settings directly, without playing anything. Results are strings, so a y
// that was not given comes out as "-0": zero with its sign turned for the upward axis.
TEST_F(Sequences, SettingsAreResolvedIntoStageUnits) {
    auto probe = MakeProbe("sized");  // 150 x 100 at scale 1
    auto variable = Render::Structs::MakeMap<Core::Json>();
    (*variable)["dx"] = 30;
    struct Row {
        const char* record;
        const char* x;
        const char* y;
        const char* scaleX;
        const char* scaleY;
    };
    for (const Row& row : {
             // A bare scaleX is a target width: 300 / 150 = 2, while "150%" is the factor 1.5. In
             // the second row the effect's own scale beats scaleX on both axes. A scale without a
             // percent sign, or a negative one, gives 1. In the last row dx comes from the
             // variable map, "px" is dropped and y changes sign.
             Row{R"({"tweenConfig":{"props":{"scaleX":"300","scaleY":"150%"}}})", "0", "-0", "2", "1.5"},
             Row{R"({"scale":"150%","tweenConfig":{"props":{"scaleX":"300"}}})", "0", "-0", "1.5", "1.5"},
             Row{R"({"scale":"150"})", "0", "-0", "1", "1"},
             Row{R"({"scale":"-20%"})", "0", "-0", "1", "1"},
             Row{R"({"tweenConfig":{"props":{"x":"$${dx}","y":"-12.5px"}}})", "30", "12.5", "0", "0"},
         }) {
        SCOPED_TRACE(row.record);
        const Effect formatted = Animation::FormattedTweenConfig(
            Render::Structs::FromJson<Effect>(Core::Json::parse(row.record)), *probe, variable);
        const auto& props = formatted.tweenConfig.props.Get();
        EXPECT_EQ(props.x, row.x) << props.x.Str();
        EXPECT_EQ(props.y, row.y);
        EXPECT_EQ(props.scaleX, row.scaleX);
        EXPECT_EQ(props.scaleY, row.scaleY);
    }
    // The effect's toAlpha wins over the alpha among the props, and a value that starts with "="
    // is calculated: 45 * 2 gives 90.
    const Effect faded = Animation::FormattedTweenConfig(
        Render::Structs::FromJson<Effect>(Core::Json::parse(R"({"toAlpha":"0.5","tweenConfig":{"props":{
            "alpha":"0.9","angle":"=45*2"}}})")),
        *probe, variable);
    EXPECT_EQ(faded.tweenConfig.props->alpha, "0.5");
    EXPECT_EQ(faded.tweenConfig.props->angle, "90");
}

// The probe has no parent rect here, so 10% has nothing to be a share of. The settings are
// resolved while the Animation is constructed, so the exception comes from there and not from
// Prepare or PlayAnim.
TEST_F(Sequences, APercentageWithoutAParentFailsTheConstruction) {
    auto loose = MakeProbe("loose", "{}", false);
    EXPECT_THROW(Animation(loose, Effects(R"([{"for":"move","tweenConfig":{"props":{"x":"10%"}}}])"), nullptr),
                 std::runtime_error);
}

// Three effects of 100 ms each are done after 150 ms, which works only because they run side by
// side. Each one patches its own part of the record, and the fade fills both opacity and alpha.
TEST_F(Sequences, FadeRotateAndScaleKeepTheirEndInTheRecord) {
    auto probe = MakeProbe("keeper");
    auto animation = Play(probe, R"([
        {"for":"fadeOut","toAlpha":"0.5","fromAlpha":"-1","tweenConfig":{"duration":"100"}},
        {"for":"rotate","tweenConfig":{"duration":"100","props":{"angle":"90"}}},
        {"for":"scale","tweenConfig":{"duration":"100","props":{"scaleX":"200%","scaleY":"50%"}}}])");
    Run(0.15);
    ASSERT_TRUE(animation->IsCompleted());
    const auto record = probe->GetConfig();
    EXPECT_EQ(record.style.opacity, "0.5");
    EXPECT_EQ(record.style.alpha, "0.5");
    EXPECT_EQ(record.style.angle, "90");
    EXPECT_EQ(record.style.width, "150") << "a probe keeps its size and shows the scale";
    EXPECT_EQ(record.x, "960") << "every write-back rewrites the position, unchanged here";
    auto view = probe->GetGameObject();
    EXPECT_NEAR(view.Alpha(), 0.5, 1e-6);
    // The record's angle and the view's rotation turn in opposite directions, so 90 reads back as
    // 360 - 90 = 270.
    EXPECT_NEAR(view.Rotation(), 270, 1e-6) << "the render keeps the turned angle";
    EXPECT_TRUE(Platform::Scene::Near(view.Scale(), {2, 0.5}));
}

// The target may stand in toAlpha or in the alpha prop, and a target of 0 must not be mistaken for
// a missing one.
TEST_F(Sequences, AFadeEndsOnItsTargetWhereverTheTargetIsGiven) {
    const struct {
        const char* effect;
        double alpha;
    } rows[] = {
        {R"({"for":"fadeOut","toAlpha":"0.5","fromAlpha":"-1","tweenConfig":{"duration":"100"}})", 0.5},
        {R"({"for":"fadeOut","fromAlpha":"-1","tweenConfig":{"duration":"100","props":{"alpha":"0"}}})", 0},
        {R"({"for":"fadeIn","fromAlpha":"0","tweenConfig":{"duration":"100","props":{"alpha":"0.7"}}})", 0.7},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.effect);
        auto probe = MakeProbe("fader");
        auto animation = Play(probe, std::string("[") + row.effect + "]");
        Run(0.15);
        ASSERT_TRUE(animation->IsCompleted());
        EXPECT_NEAR(Render::Utils::Float::FromString(probe->GetConfig().style.alpha), row.alpha, 1e-6);
        EXPECT_NEAR(probe->GetGameObject().Alpha(), row.alpha, 1e-6);
        // The probe sets its alpha from the record at every render, so this would undo a fade that
        // had changed only the view.
        probe->Render(nullptr, false, false);
        EXPECT_NEAR(probe->GetGameObject().Alpha(), row.alpha, 1e-6) << "a later render keeps it";
    }
}

// 250 ms leave room for 100 ms out and 100 ms back. The object ends where it began, so there is no
// write-back: x stays 960 and the only render is the one from construction.
TEST_F(Sequences, ABackAndForthEffectLeavesTheRecordAlone) {
    auto probe = MakeProbe("swinger");
    auto animation =
        Play(probe, R"([{"for":"move","tweenConfig":{"duration":"100","yoyo":"true","props":{"x":"40"}}}])");
    Run(0.25);
    EXPECT_TRUE(animation->IsCompleted());
    EXPECT_EQ(probe->GetConfig().x, "960");
    EXPECT_EQ(probe->renders, 1);
}

// Unknown names and an empty effect are skipped rather than refused, so nothing is left to wait
// for. A sequence that was never started also reports itself as completed, so IsCompleted alone
// does not prove that anything has played.
TEST_F(Sequences, NamesWithoutAClassMakeAFinishedSequence) {
    auto probe = MakeProbe("plain");
    auto animation = Play(probe, R"([{"for":"blur"},{"for":"zoomIn"},{}])");
    EXPECT_TRUE(animation->IsCompleted());
    EXPECT_FALSE(animation->HasTypewriter());
    EXPECT_TRUE(Animation(probe, Effects(R"([{"for":"move"}])"), nullptr).IsCompleted()) << "not played yet";
}

// After 0.5 s the first move is still in its 2 s delay and the second is under way. Completing
// must take both to their end, which puts x at 960 + 100 = 1060.
TEST_F(Sequences, CompletingStartsAndFinishesAWaitingEffect) {
    auto probe = MakeProbe("skipper");
    int raised = 0;
    auto animation = std::make_unique<Animation>(
        probe, Effects(R"([{"for":"move","tweenConfig":{"duration":"1000","delay":"2000","props":{"x":"100"}}},
                           {"for":"move","tweenConfig":{"duration":"1000","repeat":"-1","props":{"y":"-50"}}}])"),
        nullptr);
    animation->OnAnimationComplete = [&](Animation&) { ++raised; };
    animation->Prepare();
    animation->PlayAnim();
    Run(0.5);
    EXPECT_FALSE(animation->IsCompleted());
    animation->CompleteAnim(false);
    EXPECT_TRUE(animation->IsCompleted());
    EXPECT_GE(raised, 1);
    EXPECT_EQ(probe->GetConfig().x, "1060");
    const auto done = probe->GetGameObject().AnchoredPosition();
    // Goes past 3 s in total, when the first move would have ended by itself. A second write-back
    // would show up as another 100 on x.
    Run(3);
    EXPECT_EQ(probe->GetGameObject().AnchoredPosition(), done) << "nothing moves after completion";
    EXPECT_EQ(probe->GetConfig().x, "1060") << "each write-back ran once";
}

// The first move takes x from 960 to 970 and the second, starting there, to 980. Completing and
// then deleting the finished sequence must neither end the running one early nor add its own 10
// again.
TEST_F(Sequences, AnOldSequenceCannotDisturbANewOne) {
    auto probe = MakeProbe("reused");
    auto first = Play(probe, R"([{"for":"move","tweenConfig":{"duration":"100","props":{"x":"10"}}}])");
    Run(0.15);
    ASSERT_TRUE(first->IsCompleted());
    // The finished effect went back to a pool that never lends it again.
    auto second = Play(probe, R"([{"for":"move","tweenConfig":{"duration":"500","props":{"x":"10"}}}])");
    first->CompleteAnim(true);
    first.reset();
    EXPECT_FALSE(second->IsCompleted());
    Run(0.55);
    EXPECT_TRUE(second->IsCompleted());
    EXPECT_EQ(probe->GetConfig().x, "980");
}

// At 0.2 s the move is partway and the fade still waits for its 300 ms delay, so a running and a
// waiting effect are both dropped. The view stays where it was, out of step with the record until
// the next render.
TEST_F(Sequences, ADroppedSequenceStopsWithoutWritingBack) {
    auto probe = MakeProbe("abandoned");
    auto animation = Play(probe, R"([{"for":"move","tweenConfig":{"duration":"1000","props":{"x":"100"}}},
        {"for":"fadeIn","tweenConfig":{"duration":"1000","delay":"300","props":{"alpha":"1"}}}])");
    Run(0.2);
    const auto at = probe->GetGameObject().AnchoredPosition();
    animation.reset();
    Run(2);
    EXPECT_EQ(probe->GetGameObject().AnchoredPosition(), at);
    EXPECT_EQ(probe->GetConfig().x, "960");
    EXPECT_EQ(probe->renders, 1);
}

// The scene is marked as destroyed while the move is running. Its end still adds 10 to the record
// but must not render, so the count stays at the one from construction.
TEST_F(Sequences, NoRenderAfterTheSceneIsDestroyed) {
    auto probe = MakeProbe("late");
    auto animation = Play(probe, R"([{"for":"move","tweenConfig":{"duration":"100","props":{"x":"10"}}}])");
    scene_.lifecycle = "destroyed";
    Run(0.15);
    EXPECT_EQ(probe->GetConfig().x, "970") << "the record is still patched";
    EXPECT_EQ(probe->renders, 1);
}

// Prepare already empties the text, before the first frame. Completing halfway has to show the
// full line at once, not only mark the effect as done.
TEST_F(Sequences, AClickWhileTypingShowsTheWholeLine) {
    Element element = Render::Structs::FromJson<Element>(
        Core::Json{{"_cid", "line"}, {"type", "text"}, {"text", "Both roads end at the harbour."}, {"x", "100"}});
    auto line = std::make_shared<Render::Components::GameObjects::LumText>(scene_, element);
    line->GetGameObject().SetParent(parent_);
    auto shown = [&] { return line->GetText()->GetText().toStdString(); };
    Animation animation(line, Effects(R"([{"for":"typewriter","tweenConfig":{"delay":"100"}}])"), nullptr);
    EXPECT_TRUE(animation.HasTypewriter());
    animation.Prepare();
    EXPECT_EQ(shown(), "");
    animation.PlayAnim();
    Run(0.5);
    EXPECT_FALSE(animation.IsCompleted());
    EXPECT_NE(shown(), "Both roads end at the harbour.");
    animation.CompleteAnim(false);
    EXPECT_TRUE(animation.IsCompleted());
    EXPECT_EQ(shown(), "Both roads end at the harbour.");
    EXPECT_EQ(line->GetConfig().x, "100") << "the write-back ran";
    // The fixture cleans up only what MakeProbe made, so this object has to be destroyed here,
    // while the stage still exists.
    line->Destroy();
}

}  // namespace
}  // namespace Testing
