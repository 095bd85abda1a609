// The skeletal animation object as a player sees it: where the figure stands and
// how big, what a broken file does, skins, and play, pause, resume, stop and
// repeats with the clock stepped by hand.
//
// The figure: bounds (-100, 0, 200, 400); a red body that fills them; a hat on the
// bone "mover", which "walk" moves from x 0 to x 100 in one second, evenly.
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Mask.h"
#include "Render/Components/LumSpine.h"
#include "Render/Models/Game.h"
#include "StageObjects.h"
#include "Support/LogCapture.h"

namespace Render::Components::GameObjects {
namespace {

using Core::Json;
using Platform::Scene::Vec2;

// Three 16 x 16 regions side by side; they must match the colours Page() paints at x 0, 16 and 32.
const char* kAtlas =
    "hero.png\nsize: 48, 16\nbody\nbounds: 0, 0, 16, 16\nred-hat\nbounds: 16, 0, 16, 16\n"
    "blue-hat\nbounds: 32, 0, 16, 16\n";

// Both arguments are pasted into the JSON as they are, so `extraSkin` has to start with a comma.
// The body is centred at y 200 and 400 high, so it covers y 0 to 400 and x -100 to 100, just the
// declared bounds. The hat, centred at y 390 and 20 high, stays inside them.
std::string Skeleton(const std::string& version = "4.1.0", const std::string& extraSkin = "") {
    return R"({"skeleton":{"spine":")" + version + R"(","x":-100,"y":0,"width":200,"height":400},
      "bones":[{"name":"root"},{"name":"mover","parent":"root"}],
      "slots":[{"name":"body","bone":"root","attachment":"body"},{"name":"hat","bone":"mover","attachment":"hat"}],
      "skins":[{"name":"default","attachments":{"body":{"body":{"y":200,"width":200,"height":400}}}},
               {"name":"red","attachments":{"hat":{"hat":{"name":"red-hat","y":390,"width":20,"height":20}}}},
               {"name":"blue","attachments":{"hat":{"hat":{"name":"blue-hat","y":390,"width":20,"height":20}}}})" +
           extraSkin + R"(],
      "animations":{"walk":{"bones":{"mover":{"translate":[{"x":0},{"time":1,"x":100}]}}}}})";
}

std::string Page() {
    QImage page(48, 16, QImage::Format_ARGB32);
    page.fill(Qt::red);
    for (int y = 0; y < 16; ++y) {
        // The "red-hat" region is white and the "blue-hat" region blue, so neither hat can be
        // mistaken for the red body in a pixel check.
        for (int x = 16; x < 48; ++x) page.setPixelColor(x, y, x < 32 ? QColor(Qt::white) : QColor(Qt::blue));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    page.save(&buffer, "PNG");
    return bytes.toStdString();
}

class SpineTest : public Testing::StageObjects {
protected:
    /// Packs the figure (with `skeleton` as its file, named `file`) and describes it as "hero".
    void Pack(const std::string& skeleton, const std::string& file = "hero.json") {
        // The paths listed here and the archive names below must agree: "/hero/hero.png" in the
        // description is "Assets/AssetBundleResources/hero/hero.png" in the package.
        Structs::Game::Root root =
            Structs::FromJson<Structs::Game::Root>(Json{{"appMaterials",
                                                         {{{"upload",
                                                            {{"path", "hero"},
                                                             {"meta",
                                                              {{"files",
                                                                {{{"path", "/hero/hero.png"}},
                                                                 {{"path", "/hero/hero.atlas.txt"}},
                                                                 {{"path", "/hero/" + file}}}}}}}}}}}});
        // The loader is handed just the name "hero" and finds the file list through the current
        // game, so the game has to stay alive in game_ while figures load.
        game_ = std::make_unique<Models::Game>(root);
        Request::assetBundle = Platform::Storage::Package::OpenBytes(
            Testing::ZipArchive({{"Assets/AssetBundleResources/hero/hero.png", Page()},
                                 {"Assets/AssetBundleResources/hero/hero.atlas.txt", kAtlas},
                                 {"Assets/AssetBundleResources/hero/" + file, skeleton}}),
            "hero.ab");
    }
    void SetUp() override {
        StageObjects::SetUp();
        // A test that needs another file calls Pack() again before Hero(), which replaces both the
        // description and the package.
        Pack(Skeleton());
    }
    void TearDown() override {
        // The stage is taken down while the game still exists; the game goes last.
        StageObjects::TearDown();
        if (game_) game_->Destroy();
    }

    /// A figure at the stage's top-left corner, 100 x 200 on stage, playing "walk" once unless told otherwise.
    std::shared_ptr<LumSpine> Hero(Json extra = Json::object()) {
        Json record = {{"_cid", "hero"},   {"url", "hero"},
                       {"x", "0"},         {"y", "0"},
                       {"repeat", "0"},    {"anims", {{{"key", "walk"}}}},
                       {"skins", {"red"}}, {"style", {{"width", "100"}, {"height", "200"}}}};
        // A merge patch joins objects key by key, replaces arrays whole and removes a key whose
        // value is null. So {"style":{"alpha":"0.5"}} keeps the width and height, while a new
        // "skins" list takes the place of ["red"].
        record.merge_patch(extra);
        return Make<LumSpine>(Record("spine", record));
    }
    // Bone 1 is "mover", the second in the file. Its parent stays at 0, so this is the walk's own
    // x in skeleton units, whatever the scale on stage: 100 per second, for example 25 after 0.25
    // s.
    static float HatX(const LumSpine& hero) { return hero.GetPlayer()->GetSkeleton().Bones()[1].worldX; }

    std::unique_ptr<Models::Game> game_;
};

TEST_F(SpineTest, TheBoundsFillAContainerScaledToTheElementsSize) {
    auto hero = Hero();
    ASSERT_NE(hero->GetPlayer(), nullptr);
    // With y pointing up, the skeleton's origin lies 100 right of the container's left edge and
    // 400 below its top, because the bounds start at x -100 and y 0.
    EXPECT_EQ(hero->GetSpineObject().AnchoredPosition(), (Vec2{100, -400}));
    EXPECT_EQ(hero->GetRectTransform().SizeDelta(), (Vec2{200, 400}));
    // The container keeps the skeleton's own size and is scaled to the element's: 100 / 200 and
    // 200 / 400 both give 0.5.
    EXPECT_EQ(hero->GetRectTransform().Scale(), (Vec2{0.5, 0.5}));
    EXPECT_EQ(hero->CurrentLifecycle(), Lifecycle::Mounted);
    Frame();
    // 100 x 200 design units at the top-left corner: 25 x 50 window pixels of red body.
    EXPECT_EQ(Pixel(3, 10), QColor(Qt::red));
    // One window pixel is four design units: (22, 46) is (88, 184), still inside 100 x 200. The
    // two points below, at x 112 and y 216, are just outside.
    EXPECT_EQ(Pixel(22, 46), QColor(Qt::red));
    EXPECT_EQ(Pixel(28, 10), QColor(Qt::black));
    EXPECT_EQ(Pixel(3, 54), QColor(Qt::black));
}

TEST_F(SpineTest, AnAnchorMovesThePivotButTheBoundsStillFillTheContainer) {
    auto hero = Hero({{"anchor", {0.5, 0.5}}});
    // The skeleton object is anchored at the same point as the container's pivot, so its offset is
    // now measured from the centre.
    EXPECT_EQ(hero->GetSpineObject().AnchorMin(), (Vec2{0.5, 0.5}));
    // The origin is 100 right of the left edge and on the bottom edge: from the centre, (0, -200).
    EXPECT_EQ(hero->GetSpineObject().AnchoredPosition(), (Vec2{0, -200}));
    EXPECT_EQ(hero->GetRectTransform().Pivot(), (Vec2{0.5, 0.5}));
}

TEST_F(SpineTest, AFileWithoutBoundsIsPlacedByItsSetupPoseAndWithoutASizeShowsAtItsOwn) {
    std::string unbounded = Skeleton();
    const std::string bounds = R"(,"x":-100,"y":0,"width":200,"height":400)";
    // The text must match Skeleton() to the letter; if it is not found, erase() throws and the
    // test fails instead of running with the bounds still in place.
    unbounded.erase(unbounded.find(bounds), bounds.size());
    Pack(unbounded);
    // The nulls remove the default width and height from the record.
    auto hero = Hero({{"style", {{"width", nullptr}, {"height", nullptr}}}});
    ASSERT_NE(hero->GetPlayer(), nullptr);
    // The box around the drawn parts is worked out in floats.
    const Vec2 at = hero->GetSpineObject().AnchoredPosition(), size = hero->GetRectTransform().SizeDelta();
    // The drawn parts give the same box as the declared bounds did, because the body fills it and
    // the hat lies within it.
    EXPECT_NEAR(at.x, 100, 1e-3);
    EXPECT_NEAR(at.y, -400, 1e-3);
    EXPECT_NEAR(size.x, 200, 1e-3);
    EXPECT_NEAR(size.y, 400, 1e-3);
    // No size was asked for, so nothing is scaled.
    EXPECT_NEAR(hero->GetRectTransform().Scale().x, 1, 1e-6);
}

TEST_F(SpineTest, AnotherSkeletonAtARenderReplacesTheOneShown) {
    std::string giant = Skeleton();
    const std::string size = R"("width":200,"height":400)";
    // The first match is the size in the skeleton's header; the body further on has the same text
    // and keeps its 200 x 400. The 400 x 800 expected below therefore comes from the header.
    giant.replace(giant.find(size), size.size(), R"("width":400,"height":800)");
    // Both descriptions share the picture and the atlas and differ in the skeleton file alone.
    auto material = [](const std::string& name) {
        return Json{{"upload",
                     {{"path", name},
                      {"meta",
                       {{"files",
                         {{{"path", "/hero/hero.png"}},
                          {{"path", "/hero/hero.atlas.txt"}},
                          {{"path", "/hero/" + name + ".json"}}}}}}}}};
    };
    game_ = std::make_unique<Models::Game>(
        Structs::FromJson<Structs::Game::Root>(Json{{"appMaterials", {material("hero"), material("giant")}}}));
    Request::assetBundle = Platform::Storage::Package::OpenBytes(
        Testing::ZipArchive({{"Assets/AssetBundleResources/hero/hero.png", Page()},
                             {"Assets/AssetBundleResources/hero/hero.atlas.txt", kAtlas},
                             {"Assets/AssetBundleResources/hero/hero.json", Skeleton()},
                             {"Assets/AssetBundleResources/hero/giant.json", giant}}),
        "hero.ab");
    auto hero = Hero();
    EXPECT_EQ(hero->GetRectTransform().SizeDelta(), (Vec2{200, 400}));
    // The patch sets nothing but the url, so the size, skins and animation of the first record
    // stay in force.
    Element patch;
    patch.url = "giant";
    hero->PatchConfig(patch);
    hero->Render(nullptr, false, false);
    EXPECT_EQ(hero->GetRectTransform().SizeDelta(), (Vec2{400, 800}));
    // The element is still 100 x 200 on stage: 100 / 400 and 200 / 800 give 0.25.
    EXPECT_EQ(hero->GetRectTransform().Scale(), (Vec2{0.25, 0.25}));
    EXPECT_EQ(hero->GetSkinKey(), "red");
}

TEST_F(SpineTest, ABrokenFileNamesItselfAndLeavesTheObjectInvisible) {
    struct Case {
        const char* what;
        std::string file, bytes;
    };
    const std::string good = Skeleton();
    // The mesh has three vertices, numbered 0 to 2, so the triangle index 7 points past them. The
    // binary bytes are given with their length, 7, because a string built from the bare literal
    // would end at its first zero byte.
    const Case cases[] = {
        {"another version", "hero.json", Skeleton("2.1.27")},
        {"a truncated file", "hero.json", good.substr(0, good.size() / 2)},
        {"an index out of range", "hero.json",
         Skeleton("4.1.0", R"(,{"name":"bad","attachments":{"body":{"m":{"type":"mesh","path":"body",
           "uvs":[0,0,1,0,1,1],"vertices":[0,0,10,0,10,10],"triangles":[0,1,7],"hull":3}}}})")},
        {"a truncated binary file", "hero.skel.bytes", std::string("\x12\x34\x56\x78\x00\x00\x00", 7)},
    };
    for (const auto& c : cases) {
        Pack(c.bytes, c.file);
        // A new capture for each case keeps an error logged by the one before from counting here.
        Testing::LogCapture log;
        auto hero = Hero();
        EXPECT_TRUE(log.Contains(c.file)) << c.what;
        EXPECT_GE(log.Errors(), 1u) << c.what;
        EXPECT_EQ(hero->GetPlayer(), nullptr) << c.what;
        // A failed load shows in three places: there is no player, the alpha is 0 and the object
        // does not reach Mounted.
        EXPECT_EQ(hero->GetGameObject().Alpha(), 0) << c.what;
        EXPECT_NE(hero->CurrentLifecycle(), Lifecycle::Mounted) << c.what;
        // The commands do nothing but set their flags.
        hero->Play();
        // Without a player there is no animation to end, so the flag follows the commands alone:
        // Play() clears it and Stop() sets it.
        EXPECT_FALSE(hero->IsCompleted()) << c.what;
        hero->Stop();
        EXPECT_TRUE(hero->IsCompleted()) << c.what;
    }
}

TEST_F(SpineTest, SkinsCombineAnUnknownOneIsSkippedAndAPatchChangesThem) {
    Testing::LogCapture log;
    auto hero = Hero({{"skins", {"red", "purple"}}});
    EXPECT_TRUE(log.Contains("purple"));
    // The key joins the names as the record lists them, with no separator, and includes the one
    // that was not found.
    EXPECT_EQ(hero->GetSkinKey(), "redpurple");
    // This reference is read again after both patches, so it relies on a skin change keeping the
    // same skeleton and slots.
    const auto& parts = hero->GetPlayer()->GetSkeleton().Slots();
    ASSERT_NE(parts[1].attachment, nullptr);
    EXPECT_EQ(parts[1].attachment->name, "red-hat");

    // Half-way through the walk the same list again changes nothing; another skin shows at once.
    Frame(0.5);
    Element same;
    same.skins = Structs::MakeList<Structs::Text>({"red", "purple"});
    hero->PatchConfig(same);
    // No frame has passed since the patch, so any difference from 50 would mean that the pose was
    // reset.
    EXPECT_FLOAT_EQ(HatX(*hero), 50);
    Element blue;
    blue.skins = Structs::MakeList<Structs::Text>({"blue"});
    hero->PatchConfig(blue);
    // The new hat is there without a Render() or a Frame() in between, and the walk keeps its
    // place.
    EXPECT_EQ(parts[1].attachment->name, "blue-hat");
    EXPECT_FLOAT_EQ(HatX(*hero), 50);
}

TEST_F(SpineTest, AMissingAnimationLeavesTheSetupPose) {
    Testing::LogCapture log;
    auto hero = Hero({{"anims", {{{"key", "fly"}}}}});
    EXPECT_TRUE(log.Contains("fly"));
    Frame(0.5);
    // Had "walk" been played instead, the hat would be at 50 by now.
    EXPECT_FLOAT_EQ(HatX(*hero), 0);
    // Unlike a broken file, a missing animation still lets the object mount and show its figure.
    EXPECT_EQ(hero->CurrentLifecycle(), Lifecycle::Mounted);
}

TEST_F(SpineTest, PauseKeepsThePoseAndResumeGoesOnFromIt) {
    auto hero = Hero();
    Frame(0.25);
    EXPECT_FLOAT_EQ(HatX(*hero), 25);
    hero->Invoke("pause", {});
    Frame(0.5);
    // Without the pause the hat would have reached 75.
    EXPECT_FLOAT_EQ(HatX(*hero), 25);
    hero->Invoke("resume", {});
    Frame(0.25);
    EXPECT_FLOAT_EQ(HatX(*hero), 50);
    hero->Invoke("stop", {});
    Frame(0.25);
    // A stop keeps the pose too, but also marks the figure as completed.
    EXPECT_FLOAT_EQ(HatX(*hero), 50);
    EXPECT_TRUE(hero->IsCompleted());
    // Play starts over from the beginning.
    hero->Invoke("play", {});
    Frame(0.25);
    // Going on from the stop would give 75; 25 shows a fresh start.
    EXPECT_FLOAT_EQ(HatX(*hero), 25);
}

TEST_F(SpineTest, WithoutAutoplayTheFirstPoseWaitsForPlayAndADelayHoldsItBack) {
    auto hero = Hero({{"autoplay", "false"}, {"delay", "500"}});
    Frame(0.5);
    // The delay counts from Play(), not from the making of the figure: this half second does not
    // use it up, as the next check after Play() shows.
    EXPECT_FLOAT_EQ(HatX(*hero), 0);
    hero->Play();
    Frame(0.25);
    EXPECT_FLOAT_EQ(HatX(*hero), 0);  // still waiting
    Frame(0.25);                      // the delay ends within this frame
    Frame(0.5);
    // The range leaves open how much of the frame in which the delay ended already counts as
    // walking: 50 if none of it does, 75 if all of its 0.25 s do.
    EXPECT_GE(HatX(*hero), 50);
    EXPECT_LE(HatX(*hero), 75);
}

TEST_F(SpineTest, APauseDuringTheStartDelayHoldsWhenTheDelayEnds) {
    auto hero = Hero({{"delay", "500"}});
    // The pause comes while the 0.5 s delay is still running, and the one-second frame then goes
    // past its end.
    hero->Pause();
    Frame(1);
    EXPECT_FLOAT_EQ(HatX(*hero), 0);
    hero->Resume();
    Frame(0.25);
    // The walk begins at the resume: neither the paused time nor a second delay counts, so 0.25 s
    // gives 25.
    EXPECT_FLOAT_EQ(HatX(*hero), 25);
}

TEST_F(SpineTest, RepeatCountsExtraPlays) {
    struct Case {
        const char* repeat;
        int plays;
        bool completed;
    };
    // "repeat" counts the plays after the first, so "2" gives three, and "-1" goes on without end.
    for (const Case& c : {Case{"0", 1, true}, Case{"2", 3, true}, Case{"-1", 3, false}}) {
        auto hero = Hero({{"repeat", c.repeat}, {"repeatDelay", "500"}});
        int each = 0, done = 0;
        // The callbacks are set before the first Frame(), so no play can end uncounted.
        hero->OnEachComplete = std::make_shared<const std::function<void()>>([&] { ++each; });
        hero->OnComplete = std::make_shared<const std::function<void()>>([&] { ++done; });
        // Each play takes 1 s and the pause between plays 0.5 s: 4.5 s hold three plays.
        for (int i = 0; i < 18; ++i) Frame(0.25);
        EXPECT_EQ(each, c.plays) << c.repeat;
        // The final callback runs once, after the last play, and not at all for the endless
        // figure.
        EXPECT_EQ(done, c.completed ? 1 : 0) << c.repeat;
        EXPECT_EQ(hero->IsCompleted(), c.completed) << c.repeat;
        // The callbacks refer to counters that live for one pass, so the figure must not run on
        // into the next.
        hero->Destroy();
    }
}

TEST_F(SpineTest, DrawingFollowsTheObjectsAlphaAndVisibility) {
    auto hero = Hero({{"style", {{"alpha", "0.5"}}}});
    Frame();
    // Full red, 255, at half alpha over the black stage is about 128.
    EXPECT_NEAR(Pixel(3, 10).red(), 128, 3);
    Element hidden;
    // The patch leaves the alpha alone, so the black pixel below comes from the visibility.
    hidden.style.visible = "false";
    hero->PatchConfig(hidden);
    hero->Render(nullptr, false, false);
    Frame();
    EXPECT_EQ(Pixel(3, 10), QColor(Qt::black));
}

TEST_F(SpineTest, AMaskingParentClipsTheFigureAndALaterSiblingDrawsOverIt) {
    // The left 40 units of the stage, masked; the figure's top-left corner at its top-left corner.
    auto clip = Platform::Scene::Object::Create("clip", canvas_);
    clip.SetAnchors({0, 0.5}, {0, 0.5});
    clip.SetPivot({0, 0.5});
    clip.SetSizeDelta({40, 1080});
    clip.SetAnchoredPosition({0, 0});
    new Platform::Ui::Mask(clip.Item());
    // Positions are measured from the parent's centre: 940 on the 1920 wide stage is 20 left of
    // it, which in the 40 wide clip is the left edge.
    auto hero = Hero({{"x", "940"}});
    hero->GetGameObject().SetParent(clip);
    // A green strip over the left 20 units, made after the figure.
    auto cover = Platform::Scene::Object::Create("cover", canvas_);
    cover.SetAnchors({0, 0.5}, {0, 0.5});
    cover.SetPivot({0, 0.5});
    cover.SetSizeDelta({20, 1080});
    auto* paint = new Platform::Ui::Image(cover.Item());
    paint->SetColor(Qt::green);
    Frame();
    // At four units to a pixel the cover ends at x 5 and the mask at x 10, so the three points
    // fall on the cover, on the bare figure and beyond the mask.
    EXPECT_EQ(Pixel(2, 20), QColor(Qt::green));
    EXPECT_EQ(Pixel(7, 20), QColor(Qt::red));
    EXPECT_EQ(Pixel(15, 20), QColor(Qt::black));  // the figure goes on to 25, but the mask ends at 10
}

}  // namespace
}  // namespace Render::Components::GameObjects
