/*
 * Loads small skeletons from inline JSON and checks the pose they reach at chosen times. The tests
 * climb through three layers: a timeline applied straight to a skeleton, an AnimationState that
 * keeps track time and reports completion, and a Player that is driven by a clock. Most use a bone
 * turning from 0 to 90 degrees in one second, so without a curve the expected angle is 90 times
 * the time. In the state, Update moves time and raises Completed, while Apply writes the pose, so
 * a pose must be applied before it is read.
 */
#include <gtest/gtest.h>

#include "Fixtures.h"
#include "Platform/Skeleton/AnimationState.h"
#include "Platform/Skeleton/Player.h"
#include "Support/LogCapture.h"

namespace {

using namespace Testing::Skeleton;

// Bone "b" turns from 0 to 90 degrees over a second; `curve` is the first key's curve.
std::string Turn(const std::string& version, const std::string& curve) {
    // Files of version 3 name the rotation "angle" and later ones "value". The curve text is
    // spliced in directly after the first key's value, so it must be empty or start with a comma.
    const char* value = version.starts_with("3.") ? "\"angle\"" : "\"value\"";
    return R"({"skeleton":{"spine":")" + version + R"("},"bones":[{"name":"root"},{"name":"b","parent":"root"}],
        "animations":{"turn":{"bones":{"b":{"rotate":[{"time":0,)" +
           value + R"(:0)" + curve + R"(},{"time":1,)" + value + R"(:90}]}}}}})";
}

struct CurveCase {
    const char* name;
    std::string json;
    float atQuarter, atHalf;
};

TEST(Timelines, KeysHoldLinearlySteppedOrAlongACurve) {
    // The ease-in-out curve reaches 16.4 degrees a quarter of the way, worked out from its control points.
    CurveCase cases[] = {
        {"linear", Turn("4.1.0", ""), 22.5f, 45},
        {"stepped", Turn("4.1.0", R"(,"curve":"stepped")"), 0, 0},
        {"curve", Turn("4.1.0", R"(,"curve":[0.25,0,0.75,90])"), 16.4f, 45},
        {"old curve", Turn("3.8.99", R"(,"curve":0.25,"c3":0.75)"), 16.4f, 45},
        {"old stepped", Turn("3.8.99", R"(,"curve":"stepped")"), 0, 0},
    };
    for (const auto& c : cases) {
        auto data = FromJson(c.json);
        Platform::Skeleton::Skeleton skeleton(data);
        const Animation& turn = *data->FindAnimation("turn");
        turn.Apply(skeleton, 0.25f, false);
        EXPECT_NEAR(skeleton.Bones()[1].rotation, c.atQuarter, 0.3) << c.name;
        turn.Apply(skeleton, 0.5f, false);
        EXPECT_NEAR(skeleton.Bones()[1].rotation, c.atHalf, 1e-3) << c.name;
        // Past the last key without looping, the pose stays at that key, and the stepped rows have
        // jumped to it by now.
        turn.Apply(skeleton, 1.5f, false);
        EXPECT_NEAR(skeleton.Bones()[1].rotation, 90, 1e-3) << c.name;
    }
}

// Two slots over one bone; the animation swaps their attachments, colours and order.
constexpr const char* kSlots = R"({"skeleton":{"spine":"4.1.0"},"bones":[{"name":"root"}],
    "slots":[{"name":"back","bone":"root","attachment":"a"},{"name":"front","bone":"root","attachment":"m"}],
    "skins":[{"name":"default","attachments":{
        "back":{"a":{"width":16,"height":16},"b":{"width":16,"height":16}},
        "front":{"m":{"type":"mesh","path":"a","uvs":[0,0,1,0,0,1],"triangles":[0,1,2],"vertices":[0,0,10,0,0,10]}}}}],
    "animations":{"change":{
        "slots":{"back":{"attachment":[{"time":0.5,"name":"b"},{"time":1,"name":null}],
                         "rgba":[{"color":"ffffffff"},{"time":1,"color":"00000000"}]}},
        "attachments":{"default":{"front":{"m":{"deform":[{"time":0},{"time":1,"offset":2,"vertices":[4,2]}]}}}},
        "drawOrder":[{"time":0.5,"offsets":[{"slot":"front","offset":-1}]}]}}})";

TEST(Timelines, SlotsChangeAttachmentColourDeformAndOrder) {
    auto data = FromJson(kSlots);
    Platform::Skeleton::Skeleton skeleton(data);
    AnimationState state(data);
    state.SetAnimation(0, "change", false);
    // Sets the track time directly, so a test can pick any moment without passing through the ones
    // before. World transforms must be updated after the pose is applied and before vertices are
    // computed.
    auto at = [&](float time) {
        state.Current(0)->trackTime = time;
        state.Apply(skeleton);
        skeleton.UpdateWorldTransform();
    };
    const Slot& back = skeleton.Slots()[0];
    const Slot& front = skeleton.Slots()[1];

    at(0.25f);
    EXPECT_EQ(back.attachment->name, "a");
    // The colour fades from opaque at 0 to fully transparent at 1 second, so a quarter of the way
    // leaves 0.75.
    EXPECT_NEAR(back.color.a, 0.75f, 1e-4);
    EXPECT_EQ(skeleton.DrawOrder(), (std::vector<int>{0, 1}));
    float world[6];
    // Six floats are three x, y pairs, so world[2] and world[3] are the second vertex. The
    // deform's offset of 2 skips the first vertex and adds (4, 2) to (10, 0) at full strength; a
    // quarter of that is (11, 0.5).
    skeleton.ComputeWorldVertices(front, *front.attachment, 0, 6, world, 0, 2);
    EXPECT_NEAR(world[2], 11, 1e-4);  // a quarter of the way to (14, 2)
    EXPECT_NEAR(world[3], 0.5f, 1e-4);

    at(0.75f);
    EXPECT_EQ(back.attachment->name, "b");
    // The offset of -1 moves "front" one place earlier, from index 1 to 0, which pushes "back"
    // behind it in the list.
    EXPECT_EQ(skeleton.DrawOrder(), (std::vector<int>{1, 0}));

    at(1);
    EXPECT_EQ(back.attachment, nullptr);
    EXPECT_NEAR(back.color.a, 0, 1e-4);
    skeleton.ComputeWorldVertices(front, *front.attachment, 0, 6, world, 0, 2);
    EXPECT_NEAR(world[2], 14, 1e-4);
    EXPECT_NEAR(world[3], 2, 1e-4);

    // The setup pose undoes it all.
    skeleton.SetToSetupPose();
    EXPECT_EQ(back.attachment->name, "a");
    EXPECT_EQ(back.color.a, 1);
    EXPECT_TRUE(front.deform.empty());
    EXPECT_EQ(skeleton.DrawOrder(), (std::vector<int>{0, 1}));
}

class State : public testing::Test {
protected:
    // Must stay declared before the skeleton and the state, as both are initialised from it.
    std::shared_ptr<const SkeletonData> data = FromJson(Turn("4.2.0", ""));
    Platform::Skeleton::Skeleton skeleton{data};
    AnimationState state{data};
    std::vector<float> completedAt;
    // Declared last, so it disconnects before the list it writes to and the state it listens to
    // are destroyed.
    Core::Connection connection =
        state.Completed.Connect([this](const TrackEntry& entry) { completedAt.push_back(entry.trackTime); });

    float Rotation() {
        state.Apply(skeleton);
        return skeleton.Bones()[1].rotation;
    }
};

TEST_F(State, APlayOnceCompletesOnceAndHoldsItsLastPose) {
    state.SetAnimation(0, "turn", false);
    state.Update(0.6f);
    EXPECT_TRUE(completedAt.empty());
    state.Update(0.6f);
    state.Update(0.6f);
    // Track time runs through 0.6, 1.2 and 1.8. The end at 1 is crossed in the second update,
    // which reports the time reached, 1.2, and the third reports nothing more.
    EXPECT_EQ(completedAt, (std::vector<float>{1.2f}));
    EXPECT_NEAR(Rotation(), 90, 1e-3);
}

TEST_F(State, ALoopCompletesAtEachWrapAndWrapsItsPose) {
    state.SetAnimation(0, "turn", true);
    for (int i = 0; i < 5; ++i) state.Update(0.5f);
    // Five half-second steps reach 2.5, wrapping at 1 and 2. The pose is then taken at 0.5, which
    // is 45 degrees.
    EXPECT_EQ(completedAt.size(), 2u);
    EXPECT_NEAR(Rotation(), 45, 1e-3);  // 2.5 s into a 1 s loop
}

TEST_F(State, TimeScaleZeroFreezesAndTrackTimeCanBeRestored) {
    state.SetAnimation(0, "turn", false);
    state.Update(0.25f);
    float saved = state.Current(0)->trackTime;
    state.timeScale = 0;
    // Ten seconds would run far past the end at normal speed, so a scale that was ignored would
    // show in both the time and the completions.
    state.Update(10);
    EXPECT_FLOAT_EQ(state.Current(0)->trackTime, saved);
    EXPECT_TRUE(completedAt.empty());
    state.timeScale = 1;
    state.Current(0)->trackTime = saved;
    state.Update(0.25f);
    EXPECT_NEAR(Rotation(), 45, 1e-3);
}

TEST_F(State, AMissingAnimationIsLoggedAndLeavesTheSetupPose) {
    state.SetAnimation(0, "turn", false);
    state.Update(0.5f);
    Testing::LogCapture log;
    EXPECT_EQ(state.SetAnimation(0, "dance", false), nullptr);
    EXPECT_TRUE(log.Contains("dance"));
    skeleton.SetToSetupPose();
    // The state is applied again here. "turn" at 0.5 would give 45 degrees, so 0 shows that the
    // failed request also cleared the track.
    EXPECT_EQ(Rotation(), 0);
}

TEST_F(State, ACompletionHandlerMayStartTheAnimationAgain) {
    auto again = state.Completed.Connect([this](const TrackEntry&) { state.SetAnimation(0, "turn", false); });
    state.SetAnimation(0, "turn", false);
    state.Update(1.25f);
    ASSERT_EQ(completedAt.size(), 1u);
    // The replacement starts from zero: the 0.25 seconds by which the first run overshot are not
    // carried over, and the new entry is not advanced in the same update.
    EXPECT_EQ(state.Current(0)->trackTime, 0);
    state.Update(0.5f);
    EXPECT_NEAR(Rotation(), 45, 1e-3);
}

}  // namespace

namespace {

TEST(Player, AnimatesOnItsClockAndStopsWithIt) {
    // Declared outside the block so that it outlives the player and can be stepped after the
    // player is gone.
    Core::Clock clock;
    int poses = 0;
    float rotation = 0;
    {
        Platform::Skeleton::Player player(FromJson(Turn("4.1.0", "")), clock);
        // Posed fires after the pose is applied, so the handler can read the rotation directly.
        auto posed = player.Posed.Connect([&] {
            ++poses;
            rotation = player.GetSkeleton().Bones()[1].rotation;
        });
        player.State().SetAnimation(0, "turn", false);
        clock.Step(0.25);
        clock.Step(0.25);
        EXPECT_EQ(poses, 2);
        EXPECT_NEAR(rotation, 45, 1e-3);
    }
    clock.Step(0.25);  // gone with its player
    EXPECT_EQ(poses, 2);
}

}  // namespace
