/*
 * Poses small skeletons written as inline JSON and compares the resulting numbers with values
 * worked out by hand. Most tests hand the text to FromJson and wrap the data in Posed, whose
 * constructor updates the world transforms, so bones can be read straight after it. The
 * parameterized suites splice their case values into the JSON text, so a change to a template must
 * keep it valid once the pieces are joined. The skin test builds its skeleton directly, because it
 * needs to look at the slots before and after a skin is set.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Fixtures.h"
#include "Support/LogCapture.h"

namespace {

using namespace Testing::Skeleton;

// Returns root, parent and child, the child 10 along the parent's x axis. parentPose is pasted in
// after a comma as bare JSON members, so it must hold at least one member and no braces. The mode
// is written under "inherit" for 4.2 and under "transform" for earlier versions.
std::string TwoBones(const std::string& inherit, const std::string& parentPose, const std::string& version = "4.1.11") {
    const char* key = version.starts_with("4.2") ? "inherit" : "transform";
    return R"({"skeleton":{"spine":")" + version + R"("},"bones":[{"name":"root"},{"name":"parent","parent":"root",)" +
           parentPose + R"(},{"name":"child","parent":"parent","x":10,")" + key + R"(":")" + inherit + R"("}]})";
}

// The four floats are the child's expected world matrix: (a, c) is where its x axis points and (b,
// d) its y axis, both with scale included.
struct InheritCase {
    const char* inherit;
    const char* parentPose;
    float a, b, c, d;
};

class Inheriting : public testing::TestWithParam<InheritCase> {};

// The parent turns the child's offset (10, 0) in every mode; what else the child takes differs.
TEST_P(Inheriting, ChildTakesWhatItsModeInherits) {
    const auto& p = GetParam();
    // One version for each spelling of the mode's key, so both must lead to the same matrix.
    for (std::string version : {"3.8.99", "4.2.10"}) {
        Posed posed(FromJson(TwoBones(p.inherit, p.parentPose, version)));
        const Bone& child = posed.BoneNamed("child");
        const Bone& parent = posed.BoneNamed("parent");
        // The parent stands at the origin, so the child's place is just 10 times the parent's x
        // axis: (0, 20) when turned by 90 and doubled, (-10, 0) when mirrored.
        EXPECT_NEAR(child.worldX, parent.a * 10, 1e-4) << p.inherit;
        EXPECT_NEAR(child.worldY, parent.c * 10, 1e-4) << p.inherit;
        EXPECT_NEAR(child.a, p.a, 1e-5) << p.inherit;
        EXPECT_NEAR(child.b, p.b, 1e-5) << p.inherit;
        EXPECT_NEAR(child.c, p.c, 1e-5) << p.inherit;
        EXPECT_NEAR(child.d, p.d, 1e-5) << p.inherit;
    }
}

// As a matrix this is a 0, b -2, c 2, d 0, which "normal" passes on unchanged to a child with no
// turn or scale of its own.
constexpr const char* kTurnedAndDoubled = R"("rotation":90,"scaleX":2,"scaleY":2)";
constexpr const char* kMirrored = R"("scaleX":-1)";

// Turned and doubled, dropping rotation leaves 2, 0, 0, 2 and dropping scale leaves the quarter
// turn 0, -1, 1, 0. The mirrored cases differ only in d: a determinant of -1 is still a
// reflection, while -1, 0, 0, -1 has determinant 1 and is a plain half turn.
INSTANTIATE_TEST_SUITE_P(Modes, Inheriting,
                         testing::Values(InheritCase{"normal", kTurnedAndDoubled, 0, -2, 2, 0},
                                         InheritCase{"onlyTranslation", kTurnedAndDoubled, 1, 0, 0, 1},
                                         InheritCase{"noRotationOrReflection", kTurnedAndDoubled, 2, 0, 0, 2},
                                         InheritCase{"noScale", kTurnedAndDoubled, 0, -1, 1, 0},
                                         InheritCase{"noScaleOrReflection", kTurnedAndDoubled, 0, -1, 1, 0},
                                         // A mirrored parent: only the mode that keeps reflection stays mirrored.
                                         InheritCase{"noScale", kMirrored, -1, 0, 0, 1},
                                         InheritCase{"noScaleOrReflection", kMirrored, -1, 0, 0, -1}));

// A region's corners follow its bone: a 16x16 region 10 units along a bone turned by 90 degrees.
TEST(Pose, RegionCornersAndBoundsFollowTheBone) {
    Posed posed(FromJson(R"({"skeleton":{"spine":"4.1.0"},
        "bones":[{"name":"root"},{"name":"arm","parent":"root","rotation":90,"x":5}],
        "slots":[{"name":"s","bone":"arm","attachment":"a"}],
        "skins":[{"name":"default","attachments":{"s":{"a":{"x":10,"width":16,"height":16}}}}]})"));
    std::vector<float> scratch;
    auto box = posed.skeleton.Bounds(scratch);
    // The centre sits at (5, 10); the square spans 8 either way.
    EXPECT_NEAR(box.x, -3, 1e-4);
    EXPECT_NEAR(box.y, 2, 1e-4);
    EXPECT_NEAR(box.width, 16, 1e-4);
    EXPECT_NEAR(box.height, 16, 1e-4);
}

// Weights blend a vertex between bones; here half on a fixed bone, half on one moved up by 10.
TEST(Pose, WeightedMeshVerticesBlendTheirBones) {
    // Each vertex lists its bone count, then index, x, y and weight for each bone, with x and y
    // local to that bone. The second vertex is (4, 0) on both bones: half of (4, 0) plus half of
    // (4, 10) gives (4, 5). The third hangs wholly on "up", so (0, 4) becomes (0, 14).
    Posed posed(FromJson(R"({"skeleton":{"spine":"4.0.64"},
        "bones":[{"name":"root"},{"name":"up","parent":"root","y":10}],
        "slots":[{"name":"s","bone":"root","attachment":"m"}],
        "skins":[{"name":"default","attachments":{"s":{"m":{"type":"mesh","path":"a",
            "uvs":[0,0,1,0,0,1],"triangles":[0,1,2],"hull":3,
            "vertices":[1,0,0,0,1, 2,0,4,0,0.5,1,4,0,0.5, 1,1,0,4,1]}}}}]})"));
    const Slot& slot = posed.skeleton.Slots()[0];
    float world[6];
    // Six floats from the first vertex on, written as packed x, y pairs, which exactly fills
    // world.
    posed.skeleton.ComputeWorldVertices(slot, *slot.attachment, 0, 6, world, 0, 2);
    const float expected[6] = {0, 0, 4, 5, 0, 14};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(world[i], expected[i], 1e-4) << i;
}

// BEND stands where a JSON boolean belongs, so the text parses only after it is replaced. The
// target is about 14.14 from the shoulder, within the 20 the two bones span, so there are two
// exact solutions with the elbow at a corner of a square.
constexpr const char* kArm = R"({"skeleton":{"spine":"4.1.0"},
    "bones":[{"name":"root"},{"name":"upper","parent":"root","length":10},
             {"name":"lower","parent":"upper","x":10,"length":10},{"name":"target","parent":"root","x":10,"y":10}],
    "ik":[{"name":"reach","bones":["upper","lower"],"target":"target","bendPositive":BEND}]})";

TEST(Constraints, TwoBoneIkReachesTheTargetBendingEitherWay) {
    struct Case {
        const char* bend;
        float elbowX, elbowY;
    } cases[] = {{"true", 10, 0}, {"false", 0, 10}};
    for (const auto& c : cases) {
        // A fresh copy for each case, since the replacement uses up the placeholder.
        std::string json = kArm;
        json.replace(json.find("BEND"), 4, c.bend);
        Posed posed(FromJson(json));
        const Bone& lower = posed.BoneNamed("lower");
        float tipX, tipY;
        // The tip is lower's own length along its x axis. With the elbow at (10, 0) the bone must
        // point straight up to end at (10, 10).
        lower.LocalToWorld(10, 0, tipX, tipY);
        EXPECT_NEAR(lower.worldX, c.elbowX, 1e-3) << c.bend;
        EXPECT_NEAR(lower.worldY, c.elbowY, 1e-3) << c.bend;
        EXPECT_NEAR(tipX, 10, 1e-3) << c.bend;
        EXPECT_NEAR(tipY, 10, 1e-3) << c.bend;
    }
}

// The aim lies straight above the gun at (0, 7), so full mix turns it from 0 to 90 degrees and
// zero mix keeps its setup rotation.
TEST(Constraints, OneBoneIkAimsAndAMixOfZeroLeavesTheBone) {
    for (float mix : {1.0f, 0.0f}) {
        Posed posed(FromJson(R"({"skeleton":{"spine":"4.2.0"},
            "bones":[{"name":"root"},{"name":"gun","parent":"root","length":5},{"name":"aim","parent":"root","y":7}],
            "ik":[{"name":"point","bones":["gun"],"target":"aim","mix":)" +
                             std::to_string(mix) + "}]}"));
        EXPECT_NEAR(posed.BoneNamed("gun").WorldRotationX(), mix * 90, 1e-3);
    }
}

// The constraint's own rotation is added to the leader's: 30 + 15 = 45. The mixes for rotation and
// place are left out of the JSON and are expected to act in full, so the follower's setup x of 3
// disappears.
TEST(Constraints, TransformConstraintCopiesTheTargetsWorldRotationAndPlace) {
    Posed posed(FromJson(R"({"skeleton":{"spine":"4.1.0"},
        "bones":[{"name":"root"},{"name":"follower","parent":"root","x":3},
                 {"name":"leader","parent":"root","x":20,"y":-4,"rotation":30}],
        "transform":[{"name":"t","bones":["follower"],"target":"leader","mixScaleX":0,"mixShearY":0,"rotation":15}]})"));
    const Bone& follower = posed.BoneNamed("follower");
    EXPECT_NEAR(follower.WorldRotationX(), 45, 1e-3);
    EXPECT_NEAR(follower.worldX, 20, 1e-4);
    EXPECT_NEAR(follower.worldY, -4, 1e-4);
}

struct ChainCase {
    const char* spacingMode;
    float spacing;
    float bx, by, cx, cy, scale;  // where bones b and c stand, and how much bone a stretches
};

class ChainOnAPath : public testing::TestWithParam<ChainCase> {};

// A chain of a 20 long, b 30 long and c of no length, scaled along a straight path from
// (0, 0) to (100, 100) at constant speed as each spacing mode spaces it.
TEST_P(ChainOnAPath, SpacesAndScalesItsBones) {
    // Position 0.1 puts bone a near (10, 10), about 14.14 along a path 141.42 long. The outermost
    // points of the vertex list are handles beyond the ends and are not travelled.
    const auto& p = GetParam();
    Posed posed(FromJson(std::string(R"({"skeleton":{"spine":"4.1.0"},
        "bones":[{"name":"root"},{"name":"a","parent":"root","length":20},
                 {"name":"b","parent":"a","x":20,"length":30},{"name":"c","parent":"b","x":30}],
        "slots":[{"name":"track","bone":"root","attachment":"p"}],
        "path":[{"name":"ride","bones":["a","b","c"],"target":"track","position":0.1,"rotateMode":"chainScale",
                 "spacingMode":")") +
                         p.spacingMode + R"(","spacing":)" + std::to_string(p.spacing) + R"(}],
        "skins":[{"name":"default","attachments":{"track":{"p":{"type":"path","constantSpeed":true,
            "vertexCount":6,"lengths":[141.4214,141.4214],
            "vertices":[-10,-10,0,0,30,30, 70,70,100,100,110,110]}}}}]})"));
    const Bone& a = posed.BoneNamed("a");
    const Bone& b = posed.BoneNamed("b");
    const Bone& c = posed.BoneNamed("c");
    EXPECT_NEAR(b.worldX, p.bx, 1e-3) << p.spacingMode;
    EXPECT_NEAR(b.worldY, p.by, 1e-3) << p.spacingMode;
    EXPECT_NEAR(c.worldX, p.cx, 1e-3) << p.spacingMode;
    EXPECT_NEAR(c.worldY, p.cy, 1e-3) << p.spacingMode;
    // The length of a's world x axis is its stretch, as its setup scale is 1.
    EXPECT_NEAR(std::sqrt(a.a * a.a + a.c * a.c), p.scale, 1e-3) << p.spacingMode;
}

// Distances from a to b and b to c: "length" adds 5 to each bone, giving 25 and 35; "fixed" uses
// 25 for both; "percent" takes 0.2 of the path each time; "proportional" shares half the path 20
// to 30, giving 0.2 and 0.3 of it. A gap of 25 stretches a by about 25 / 20 = 1.25. The expected
// values sit slightly off these round figures, so keep their decimals.
INSTANTIATE_TEST_SUITE_P(Constraints, ChainOnAPath,
                         testing::Values(ChainCase{"length", 5, 27.6598f, 27.6598f, 52.4308f, 52.4308f, 1.2498f},
                                         ChainCase{"fixed", 25, 27.6598f, 27.6598f, 45.3482f, 45.3482f, 1.2498f},
                                         ChainCase{"percent", 0.2f, 29.9927f, 29.9927f, 50, 50, 1.4148f},
                                         ChainCase{"proportional", 0.5f, 29.9927f, 29.9927f, 60.0017f, 60.0017f,
                                                   1.4148f}));

// A straight path from (0, 0) to (100, 100): halfway along it, turned along it.
TEST(Constraints, PathPlacesAndTurnsBonesAlongIt) {
    // The curve is symmetric, so its middle is (50, 50) whether position is measured by distance
    // or by curve parameter: (0 + 3 * 30 + 3 * 70 + 100) / 8 = 50. Another position would need
    // separate expectations.
    for (const char* constantSpeed : {"true", "false"}) {
        Posed posed(FromJson(std::string(R"({"skeleton":{"spine":"4.1.0"},
            "bones":[{"name":"root"},{"name":"rider","parent":"root","length":0}],
            "slots":[{"name":"track","bone":"root","attachment":"p"}],
            "path":[{"name":"ride","bones":["rider"],"target":"track","position":0.5,"spacingMode":"fixed"}],
            "skins":[{"name":"default","attachments":{"track":{"p":{"type":"path","constantSpeed":)") +
                             constantSpeed + R"(,"vertexCount":6,"lengths":[141.4214,141.4214],
                "vertices":[-10,-10,0,0,30,30, 70,70,100,100,110,110]}}}}]})"));
        const Bone& rider = posed.BoneNamed("rider");
        EXPECT_NEAR(rider.worldX, 50, 0.05) << constantSpeed;
        EXPECT_NEAR(rider.worldY, 50, 0.05) << constantSpeed;
        EXPECT_NEAR(rider.WorldRotationX(), 45, 0.01) << constantSpeed;
    }
}

TEST(Skins, CombinedSkinHoldsEveryPartAndUnknownNamesAreSkipped) {
    auto data = FromJson(R"({"skeleton":{"spine":"4.1.0"},"bones":[{"name":"root"}],
        "slots":[{"name":"hat","bone":"root","attachment":"hat"},{"name":"coat","bone":"root","attachment":"coat"}],
        "skins":[{"name":"default"},
                 {"name":"red","attachments":{"hat":{"hat":{"path":"a"}}}},
                 {"name":"blue","attachments":{"coat":{"coat":{"path":"b"}}}}]})");
    // Must exist before CombineSkins runs to catch the message about the unknown name.
    Testing::LogCapture log;
    auto combined = CombineSkins(*data, {"red", "ghost", "blue"});
    EXPECT_TRUE(log.Contains("ghost"));
    EXPECT_EQ(combined->Name(), "skins");
    Platform::Skeleton::Skeleton skeleton(data);
    // The slots name attachments, but the default skin holds none, so they start empty.
    EXPECT_EQ(skeleton.Slots()[0].attachment, nullptr);
    skeleton.SetSkin(combined);
    // Looks up the slots' setup attachments by name again, now with the combined skin in place, so
    // it has to follow SetSkin.
    skeleton.SetSlotsToSetupPose();
    ASSERT_NE(skeleton.Slots()[0].attachment, nullptr);
    ASSERT_NE(skeleton.Slots()[1].attachment, nullptr);
    // The region comes from each attachment's path, not from its name, which is "hat" or "coat".
    EXPECT_EQ(skeleton.Slots()[0].attachment->region->name, "a");
    EXPECT_EQ(skeleton.Slots()[1].attachment->region->name, "b");
}

}  // namespace
