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

ArmBinary ArmBytes(const std::string& version = "4.1.20") {
    BinaryWriter w;
    w.Int(0).Int(0).String(version).Float(0).Float(0).Float(16).Float(16).Byte(0);
    w.Var(1).String("a");
    w.Var(2);
    w.String("root").Float(0).Float(0).Float(0).Float(1).Float(1).Float(0).Float(0).Float(0).Var(0).Byte(0);
    w.String("arm").Var(0).Float(90).Float(5).Float(0).Float(1).Float(1).Float(0).Float(0).Float(10).Var(0).Byte(0);
    w.Var(1).String("s");
    ArmBinary arm;
    arm.slotBoneAt = static_cast<int>(w.bytes.size());
    w.Var(1).Int(0xFFFFFFFF).Int(0xFFFFFFFF).Var(1).Var(0);
    w.Var(0).Var(0).Var(0);  // no ik, transform or path constraints
    // Default skin: slot 0 holds "a", a region named after its entry.
    w.Var(1).Var(0).Var(1).Var(1).Null().Byte(0).Null();
    w.Float(0).Float(10).Float(0).Float(1).Float(1).Float(16).Float(16).Int(0xFFFFFFFF).Byte(0);
    w.Var(0).Var(0);  // no other skins, no events
    w.Var(1).String("swing").Var(1);
    w.Var(0);                                      // slot timelines
    w.Var(1).Var(1).Var(1).Byte(0).Var(2).Var(1);  // bone 1: one rotate timeline, 2 keys, 1 curve
    w.Float(0).Float(0).Float(1).Float(90).Byte(2).Float(0.25f).Float(0).Float(0.75f).Float(90);
    w.Var(0).Var(0).Var(0).Var(0).Var(0).Var(0);  // ik, transform, path, deform, draw order, events
    arm.bytes = w.bytes;
    return arm;
}

std::vector<float> Corners(const Posed& posed) {
    const Slot& slot = posed.skeleton.Slots()[0];
    std::vector<float> out(8);
    for (int i = 0; i < 8; i += 2)
        slot.bone->LocalToWorld(slot.attachment->offset[i], slot.attachment->offset[i + 1], out[i], out[i + 1]);
    return out;
}

TEST(Reader, JsonAndBinaryGiveTheSamePoseThroughTheAnimation) {
    Posed json(FromJson(kArmJson));
    Posed binary(ReadSkeletonData(ArmBytes().bytes, true, TestAtlas(), "arm.skel"));
    AnimationState a(json.data), b(binary.data);
    a.SetAnimation(0, "swing", false);
    b.SetAnimation(0, "swing", false);
    for (float t : {0.0f, 0.25f, 0.5f, 1.0f}) {
        a.Current(0)->trackTime = b.Current(0)->trackTime = t;
        a.Apply(json.skeleton), b.Apply(binary.skeleton);
        json.skeleton.UpdateWorldTransform(), binary.skeleton.UpdateWorldTransform();
        auto ca = Corners(json), cb = Corners(binary);
        for (int i = 0; i < 8; ++i) EXPECT_NEAR(ca[i], cb[i], 1e-4) << "t " << t << " corner value " << i;
    }
    // Halfway the symmetric curve is halfway: 90 + 45 degrees.
    a.Current(0)->trackTime = 0.5f;
    a.Apply(json.skeleton);
    json.skeleton.UpdateWorldTransform();
    EXPECT_NEAR(json.BoneNamed("arm").WorldRotationX(), 135, 1e-3);
    EXPECT_FLOAT_EQ(binary.data->animations[0].duration, 1);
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
