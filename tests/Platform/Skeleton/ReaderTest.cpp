#include <gtest/gtest.h>

#include "Fixtures.h"
#include "Platform/Skeleton/AnimationState.h"
#include "Support/LogCapture.h"

namespace {

using namespace Testing::Skeleton;

// An arm turned by 90 degrees holding a 16x16 region, and one animation that swings
// it a further 90 degrees along an ease-in-out curve.
constexpr const char* kArmJson = R"({"skeleton":{"spine":"4.1.20","width":16,"height":16},
    "bones":[{"name":"root"},{"name":"arm","parent":"root","rotation":90,"x":5,"length":10}],
    "slots":[{"name":"s","bone":"arm","attachment":"a"}],
    "skins":[{"name":"default","attachments":{"s":{"a":{"x":10,"width":16,"height":16}}}}],
    "animations":{"swing":{"bones":{"arm":{"rotate":[{"curve":[0.25,0,0.75,90]},{"time":1,"value":90}]}}}}})";

struct ArmBinary {
    int slotBoneAt = 0;  // where the slot's bone index sits, to spoil it
    std::string bytes;
};

// The layout a version string asks for: 308, 400, 401 or 402; any other text is written as 4.1.
int LayoutOf(const std::string& version) {
    for (auto [prefix, layout] : {std::pair{"3.8", 308}, {"4.0", 400}, {"4.2", 402}}) {
        if (version.starts_with(prefix)) return layout;
    }
    return 401;
}

// The arm of kArmJson in the binary layout of `version`; `inherit` is the arm's inherit mode.
ArmBinary ArmBytes(const std::string& version = "4.1.20", int inherit = 0) {
    const int v = LayoutOf(version);
    BinaryWriter w;
    if (v == 308)
        w.String("Qm9hdHNBbmRCcmlkZ2VzMzg").String(version);  // 3.8 writes its hash as a text
    else
        w.Int(0).Int(0).String(version);
    w.Float(0).Float(0).Float(16).Float(16);
    if (v >= 402) w.Float(100);  // reference scale
    w.Byte(0);
    w.Var(1).String("a");
    w.Var(2);
    w.String("root").Float(0).Float(0).Float(0).Float(1).Float(1).Float(0).Float(0).Float(0).Var(0).Byte(0);
    w.String("arm").Var(0).Float(90).Float(5).Float(0).Float(1).Float(1).Float(0).Float(0).Float(10).Var(inherit);
    w.Byte(0);
    w.Var(1).String("s");
    ArmBinary arm;
    arm.slotBoneAt = static_cast<int>(w.bytes.size());
    w.Var(1).Int(0xFFFFFFFF).Int(0xFFFFFFFF).Var(1).Var(0);
    w.Var(0).Var(0).Var(0);  // no ik, transform or path constraints
    if (v >= 402) w.Var(0);  // nor physics
    // Default skin: slot 0 holds "a", a region named after its entry.
    w.Var(1).Var(0).Var(1).Var(1);
    if (v >= 402) {
        w.Byte(0);  // flags: no name, path, colour, sequence or rotation of its own
        w.Float(10).Float(0).Float(1).Float(1).Float(16).Float(16);
    } else {
        w.Null().Byte(0).Null();
        w.Float(0).Float(10).Float(0).Float(1).Float(1).Float(16).Float(16).Int(0xFFFFFFFF);
        if (v == 401) w.Byte(0);  // no sequence
    }
    w.Var(0).Var(0);  // no other skins, no events
    w.Var(1).String("swing");
    if (v >= 400) w.Var(1);                 // timeline count
    w.Var(0);                               // slot timelines
    w.Var(1).Var(1).Var(1).Byte(0).Var(2);  // bone 1: one rotate timeline of 2 keys
    if (v == 308) {
        // Each key but the last carries its curve, in parts of the key's span.
        w.Float(0).Float(0).Byte(2).Float(0.25f).Float(0).Float(0.75f).Float(1).Float(1).Float(90);
    } else {
        w.Var(1);  // curve count
        w.Float(0).Float(0).Float(1).Float(90).Byte(2).Float(0.25f).Float(0).Float(0.75f).Float(90);
    }
    w.Var(0).Var(0).Var(0);  // ik, transform, path
    if (v >= 402) w.Var(0);  // physics
    w.Var(0).Var(0).Var(0);  // deform, draw order, events
    arm.bytes = w.bytes;
    return arm;
}

// kArmJson as `version` writes it, with the arm's inherit mode set to `inherit` when given.
std::string ArmJson(const std::string& version, const std::string& inherit = "") {
    std::string json = kArmJson;
    json.replace(json.find("4.1.20"), 6, version);
    const int v = LayoutOf(version);
    if (v == 308) {
        const std::string keys = R"([{"curve":[0.25,0,0.75,90]},{"time":1,"value":90}])";
        json.replace(json.find(keys), keys.size(),
                     R"([{"time":0,"angle":0,"curve":0.25,"c2":0,"c3":0.75,"c4":1},{"time":1,"angle":90}])");
    }
    if (!inherit.empty()) {
        const std::string arm = R"("length":10)";
        json.replace(json.find(arm), arm.size(),
                     arm + (v >= 402 ? R"(,"inherit":")" : R"(,"transform":")") + inherit + '"');
    }
    return json;
}

std::vector<float> Corners(const Posed& posed) {
    const Slot& slot = posed.skeleton.Slots()[0];
    std::vector<float> out(8);
    for (int i = 0; i < 8; i += 2)
        slot.bone->LocalToWorld(slot.attachment->offset[i], slot.attachment->offset[i + 1], out[i], out[i + 1]);
    return out;
}

// Plays "swing" on both and compares the attachment's corners along the way.
void ExpectSameSwing(const std::shared_ptr<const SkeletonData>& expected,
                     const std::shared_ptr<const SkeletonData>& actual) {
    Posed a(expected), b(actual);
    AnimationState sa(a.data), sb(b.data);
    sa.SetAnimation(0, "swing", false);
    sb.SetAnimation(0, "swing", false);
    for (float t : {0.0f, 0.25f, 0.5f, 1.0f}) {
        sa.Current(0)->trackTime = sb.Current(0)->trackTime = t;
        sa.Apply(a.skeleton), sb.Apply(b.skeleton);
        a.skeleton.UpdateWorldTransform(), b.skeleton.UpdateWorldTransform();
        auto ca = Corners(a), cb = Corners(b);
        for (int i = 0; i < 8; ++i) EXPECT_NEAR(ca[i], cb[i], 1e-4) << "t " << t << " corner value " << i;
    }
}

TEST(Reader, JsonAndBinaryGiveTheSamePoseThroughTheAnimation) {
    Posed json(FromJson(kArmJson));
    Posed binary(ReadSkeletonData(ArmBytes().bytes, true, TestAtlas(), "arm.skel"));
    ExpectSameSwing(json.data, binary.data);
    // Halfway the symmetric curve is halfway: 90 + 45 degrees.
    AnimationState a(json.data);
    a.SetAnimation(0, "swing", false);
    a.Current(0)->trackTime = 0.5f;
    a.Apply(json.skeleton);
    json.skeleton.UpdateWorldTransform();
    EXPECT_NEAR(json.BoneNamed("arm").WorldRotationX(), 135, 1e-3);
    EXPECT_FLOAT_EQ(binary.data->animations[0].duration, 1);
}

TEST(Reader, EachVersionsLayoutGivesTheSameArm) {
    auto reference = FromJson(kArmJson);
    for (const char* version : {"3.8.99", "4.0.64", "4.2.43"}) {
        for (bool binary : {false, true}) {
            SCOPED_TRACE(std::string(version) + (binary ? " binary" : " json"));
            auto data = ReadSkeletonData(binary ? ArmBytes(version, 3).bytes : ArmJson(version, "noScale"), binary,
                                         TestAtlas(), "arm.file");
            EXPECT_EQ(data->version, version);
            EXPECT_EQ(data->bones[1].inherit, Inherit::NoScale);
            ExpectSameSwing(reference, data);
            EXPECT_FLOAT_EQ(data->animations[0].duration, 1);
        }
    }
}

// Physics is not simulated, but its constraints, the skins that name them and the times
// of their keys are read, so that what follows them in a file is read in its place.
TEST(Reader, PhysicsIsReadForItsNamesAndTimes) {
    BinaryWriter w;
    w.Int(0).Int(0).String("4.2.43").Float(0).Float(0).Float(16).Float(16).Float(100).Byte(0);
    w.Var(1).String("a");
    w.Var(2);
    w.String("root").Float(0).Float(0).Float(0).Float(1).Float(1).Float(0).Float(0).Float(0).Var(0).Byte(0);
    w.String("arm").Var(0).Float(90).Float(5).Float(0).Float(1).Float(1).Float(0).Float(0).Float(10).Var(0).Byte(0);
    w.Var(1).String("s").Var(1).Int(0xFFFFFFFF).Int(0xFFFFFFFF).Var(1).Var(0);
    w.Var(0).Var(0).Var(0);
    // One physics constraint on the arm with every optional field present.
    w.Var(1).String("sway").Var(0).Var(1).Byte(0xFF);
    w.Float(1).Float(2).Float(3).Float(4).Float(5);  // x, y, rotate, scale x, shear x
    w.Float(6).Byte(60);                             // limit, steps per second
    w.Float(0.5f).Float(100).Float(1).Float(2);      // inertia, strength, damping, mass
    w.Float(0).Float(0).Byte(0x80).Float(1);         // wind, gravity, mix
    w.Var(1).Var(0).Var(1).Var(1).Byte(0).Float(10).Float(0).Float(1).Float(1).Float(16).Float(16);
    // A skin of its own that requires the constraint.
    w.Var(1).String("loose").Var(0).Var(0).Var(0).Var(0).Var(1).Var(0).Var(0);
    w.Var(0);  // events
    w.Var(1).String("swing").Var(3).Var(0);
    w.Var(1).Var(1).Var(1).Byte(0).Var(2).Var(1);
    w.Float(0).Float(0).Float(1).Float(90).Byte(2).Float(0.25f).Float(0).Float(0.75f).Float(90);
    w.Var(0).Var(0).Var(0);
    w.Var(2);
    w.Var(1).Var(1).Byte(0).Var(2).Var(0).Float(0).Float(0).Float(1.5f).Float(1).Byte(0);  // sway's inertia
    w.Var(0).Var(1).Byte(8).Var(1).Float(3);  // a reset of every constraint
    w.Var(0).Var(0).Var(0);

    std::string json = kArmJson;
    json.replace(json.find("4.1.20"), 6, "4.2.43");
    json.replace(json.find(R"("skins":[)"), 9,
                 R"("physics":[{"name":"sway","bone":"arm","inertia":0.5,"mass":2,"mix":1}],
                    "skins":[{"name":"loose","physics":["sway"]},)");
    json.replace(json.find(R"("bones":{"arm")"), 8,
                 R"("physics":{"sway":{"inertia":[{"value":0},{"time":1.5,"value":1}]},
                    "":{"reset":[{"time":3}]}},"bones":)");

    for (bool binary : {false, true}) {
        SCOPED_TRACE(binary ? "binary" : "json");
        auto data = ReadSkeletonData(binary ? w.bytes : json, binary, TestAtlas(), "arm.file");
        ASSERT_EQ(data->physics.size(), 1u);
        EXPECT_EQ(data->physics[0].name, "sway");
        EXPECT_EQ(data->physics[0].bone, 1);
        const Skin* loose = data->FindSkin("loose");
        ASSERT_NE(loose, nullptr);
        EXPECT_EQ(loose->physics, std::vector<int>{0});
        EXPECT_FLOAT_EQ(data->animations[0].duration, 3);
        ExpectSameSwing(FromJson(kArmJson), data);
    }
}

TEST(Reader, EveryTruncationOfABinaryFailsNamingTheFile) {
    std::string bytes = ArmBytes().bytes;
    for (size_t length = 0; length < bytes.size(); ++length) {
        try {
            ReadSkeletonData(bytes.substr(0, length), true, TestAtlas(), "arm.skel");
            ADD_FAILURE() << "read " << length << " bytes";
        } catch (const DataError& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with("arm.skel: ")) << error.what();
        }
    }
}

TEST(Reader, BadFilesFailWithAClearError) {
    auto spoiled = ArmBytes();
    spoiled.bytes[spoiled.slotBoneAt] = 7;
    // The slot's attachment names the text at the smallest index a count can hold.
    auto farText = ArmBytes();
    farText.bytes.replace(farText.slotBoneAt + 9, 1, "\x80\x80\x80\x80\x08");
    std::string badBone = kArmJson;
    badBone.replace(badBone.find(R"("bone":"arm")"), 12, R"("bone":"leg")");
    struct Case {
        std::string bytes;
        bool binary;
        const char* message;
    } cases[] = {
        {spoiled.bytes, true, "slot bone index 7 out of range"},
        {farText.bytes, true, "text index -2147483649 out of range"},
        {ArmBytes("4.3.01").bytes, true, "unsupported skeleton version \"4.3.01\""},
        {R"({"skeleton":{"spine":"3.7.94"}})", false, "unsupported skeleton version \"3.7.94\""},
        {R"({"skeleton":{}})", false, "unsupported skeleton version \"\""},
        {R"({"skeleton":{"spine":"44444444.0"}})", false, "unsupported skeleton version \"44444444.0\""},
        {R"({"skeleton":{"spine":"2.108"}})", false, "unsupported skeleton version \"2.108\""},
        {R"({"skeleton":{"spine":"4.1.0"},"bones":[{"name":"root"}],"slots":[{"name":"s","bone":"root"}],
            "skins":[{"name":"default","attachments":{"s":{"r":{"sequence":{"count":70000}}}}}]})",
         false, "implausibly many frames"},
        {badBone, false, "bone not found: leg"},
        {"{\"skeleton\":", false, "arm.file: "},
        {R"({"skeleton":{"spine":"4.1.0"},"bones":[{"name":"root"}],"slots":[{"name":"s","bone":"root"}],
            "skins":[{"name":"default","attachments":{"s":{"m":{"type":"mesh","uvs":[0,0,1,0,0,1],
            "triangles":[0,1,3],"vertices":[0,0,1,0,0,1]}}}}]})",
         false, "triangle vertex index 3 out of range"},
        {R"({"skeleton":{"spine":"4.1.0"},"bones":[{"name":"root"}],"slots":[{"name":"s","bone":"root"}],
            "skins":[{"name":"default","attachments":{"s":{"m":{"type":"mesh","uvs":[0,0,1,0,0,1],
            "triangles":[0,1,2],"vertices":[1,5,0,0,1, 1,0,1,0,1, 1,0,0,1,1]}}}}]})",
         false, "bone index 5 out of range"},
    };
    for (const auto& c : cases) {
        try {
            ReadSkeletonData(c.bytes, c.binary, TestAtlas(), "arm.file");
            ADD_FAILURE() << c.message;
        } catch (const DataError& error) {
            std::string what = error.what();
            EXPECT_TRUE(what.starts_with("arm.file: ")) << what;
            EXPECT_NE(what.find(c.message), std::string::npos) << what;
        }
    }
}

TEST(Reader, ARegionMissingFromTheAtlasLeavesItsAttachmentUndrawnAndIsLogged) {
    Testing::LogCapture log;
    std::string json = kArmJson;
    json.replace(json.find(R"("x":10,)"), 7, R"("path":"gone","x":10,)");
    Posed posed(FromJson(json));
    EXPECT_TRUE(log.Contains("the atlas has no region gone"));
    EXPECT_EQ(posed.skeleton.Slots()[0].attachment->region, nullptr);
}

}  // namespace

namespace {

// Each empty deform key costs three bytes of text but stands for the whole mesh;
// a small file must not be able to claim gigabytes that way.
TEST(Reader, KeysThatWouldExpandBeyondReasonAreRefused) {
    std::string uvs, keys;
    for (int i = 0; i < 1000; ++i) uvs += i ? ",0,0" : "0,0";
    for (int i = 0; i < 17000; ++i) keys += i ? ",{}" : "{}";
    std::string json = R"({"skeleton":{"spine":"4.0.1"},"bones":[{"name":"root"}],"slots":[{"name":"s","bone":"root"}],
        "skins":[{"name":"default","attachments":{"s":{"m":{"type":"mesh","path":"a","uvs":[)" +
                       uvs + R"(],"triangles":[0,1,2],"vertices":[)" + uvs +
                       R"(]}}}}],"animations":{"grow":{"deform":{"default":{"s":{"m":[)" + keys + "]}}}}}}";
    try {
        FromJson(json);
        ADD_FAILURE();
    } catch (const DataError& error) {
        EXPECT_NE(std::string(error.what()).find("implausibly many keyed values"), std::string::npos) << error.what();
    }
}

}  // namespace
