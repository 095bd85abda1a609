// A skeletal figure in a small story: buttons whose jobs pause, resume and re-skin
// it, and a second scene that takes it over by its handoff key.
//
// The figure: bounds (-100, 0, 200, 400); its hat rides the bone "mover", which
// "walk" moves from x 0 to x 100 in one second, evenly; "red" and "blue" hats.
#include "Render/Components/LumSpine.h"
#include "journeys/StoryFixture.h"

namespace {

using Render::Components::GameObjects::LumSpine;

const char* kAtlas =
    "hero.png\nsize: 48, 16\nbody\nbounds: 0, 0, 16, 16\nred-hat\nbounds: 16, 0, 16, 16\n"
    "blue-hat\nbounds: 32, 0, 16, 16\n";

const char* kSkeleton = R"({"skeleton":{"spine":"4.2.0","x":-100,"y":0,"width":200,"height":400},
  "bones":[{"name":"root"},{"name":"mover","parent":"root"}],
  "slots":[{"name":"body","bone":"root","attachment":"body"},{"name":"hat","bone":"mover","attachment":"hat"}],
  "skins":[{"name":"default","attachments":{"body":{"body":{"y":200,"width":200,"height":400}}}},
           {"name":"red","attachments":{"hat":{"hat":{"name":"red-hat","y":390,"width":20,"height":20}}}},
           {"name":"blue","attachments":{"hat":{"hat":{"name":"blue-hat","y":390,"width":20,"height":20}}}}],
  "animations":{"walk":{"bones":{"mover":{"translate":[{"x":0},{"time":1,"x":100}]}}}}})";

// Scene "yard" shows the figure (walking twice: one extra play) and four buttons along
// the bottom; "street" carries a figure with the same handoff key in the blue hat.
const char* kStory = R"({"app":{"uuid":"figure","name":"Figure","default_lang":"en"},
  "appMaterials":[{"upload":{"path":"hero","meta":{"files":[
    {"path":"/hero/hero.png"},{"path":"/hero/hero.atlas.txt"},{"path":"/hero/hero.json"}]}}}],
  "scenes":[
    {"uuid":"yard","type":"to","seq":0,
     "elements":[
       {"_cid":"hero","type":"spine","url":"hero","handoffKey":"hero","repeat":"1","anims":[{"key":"walk"}],
        "skins":["red"],"style":{"left":"0","top":"0","width":"100","height":"200"}},
       {"_cid":"late","type":"spine","url":"hero","delay":"1000","anims":[{"key":"walk"}],
        "skins":["red"],"style":{"left":"1500","top":"0","width":"100","height":"200"}},
       {"_cid":"pause","type":"btn","style":{"left":"0","top":"800","width":"300","height":"200"}},
       {"_cid":"resume","type":"btn","style":{"left":"400","top":"800","width":"300","height":"200"}},
       {"_cid":"blue","type":"btn","style":{"left":"800","top":"800","width":"300","height":"200"}},
       {"_cid":"next","type":"btn","style":{"left":"1200","top":"800","width":"300","height":"200"}}],
     "created_bind":[
       {"element":"pause","event":"click","jobs":[{"type":"element","element":"hero","action":"pause"}]},
       {"element":"resume","event":"click","jobs":[{"type":"element","element":"hero","action":"resume"}]},
       {"element":"blue","event":"click","jobs":[{"type":"element","element":"hero","payload":{"skins":["blue"]}}]},
       {"element":"next","event":"click","jobs":[{"type":"scene","for":"to","event":"auto","to":"street"}]}]},
    {"uuid":"street","type":"stay","seq":1,
     "elements":[
       {"_cid":"walker","type":"spine","url":"hero","handoffKey":"hero","repeat":"-1","anims":[{"key":"walk"}],
        "skins":["blue"],"style":{"left":"800","top":"0","width":"100","height":"200"}}]}]})";

class SpineStory : public Testing::Story {
protected:
    void SetUp() override {
        Story::SetUp();
        QImage page(48, 16, QImage::Format_ARGB32);
        page.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        page.save(&buffer, "PNG");
        Play(kStory, {{"Assets/AssetBundleResources/hero/hero.png", png.toStdString()},
                      {"Assets/AssetBundleResources/hero/hero.atlas.txt", kAtlas},
                      {"Assets/AssetBundleResources/hero/hero.json", kSkeleton}});
    }

    std::shared_ptr<LumSpine> Figure(const std::string& id) const {
        auto scene = app_ ? app_->PlayingScene() : nullptr;
        return scene ? std::dynamic_pointer_cast<LumSpine>(scene->GetElements().GetElement(id)) : nullptr;
    }
    static float HatX(const LumSpine& figure) { return figure.GetPlayer()->GetSkeleton().Bones()[1].worldX; }
    static std::string Hat(const LumSpine& figure) {
        const auto* hat = figure.GetPlayer()->GetSkeleton().Slots()[1].attachment;
        return hat ? hat->name : "<none>";
    }
};

TEST_F(SpineStory, ButtonsPauseResumeAndReskinTheFigureAndItWalksTwice) {
    auto hero = Figure("hero");
    ASSERT_TRUE(hero && hero->GetPlayer());
    EXPECT_EQ(Hat(*hero), "red-hat");
    const float start = HatX(*hero);
    Frame(0.25);
    EXPECT_NEAR(HatX(*hero), start + 25, 0.01);

    ClickAt(150, 900);  // pause
    const float paused = HatX(*hero);
    Frame(0.5);
    EXPECT_FLOAT_EQ(HatX(*hero), paused);

    ClickAt(950, 900);  // the blue hat, at once and in the same pose
    EXPECT_EQ(Hat(*hero), "blue-hat");
    EXPECT_FLOAT_EQ(HatX(*hero), paused);

    ClickAt(550, 900);  // resume: on from where it stopped
    EXPECT_GT(HatX(*hero), paused);
    EXPECT_LT(HatX(*hero), paused + 10);

    // The first walk ends, the extra one follows, then the figure is done.
    Wait(1);
    EXPECT_FALSE(hero->IsCompleted());
    Wait(1.5);
    EXPECT_TRUE(hero->IsCompleted());
    EXPECT_FLOAT_EQ(HatX(*hero), 100);
}

TEST_F(SpineStory, AResumeWithoutAPauseChangesNothing) {
    auto hero = Figure("hero");
    auto late = Figure("late");
    ASSERT_TRUE(hero && late);
    Frame(0.5);
    const float walked = HatX(*hero);
    const float waiting = HatX(*late);
    ClickAt(550, 900);  // resume, while one walks and the other waits for its delay
    late->Invoke("resume", {});
    EXPECT_NEAR(HatX(*hero), walked + 100.0f / 30, 0.01) << "it walks on, not from the start";
    Frame(0.25);
    EXPECT_FLOAT_EQ(HatX(*late), waiting) << "it still waits";
    Wait(0.5);
    EXPECT_GT(HatX(*late), waiting);
}

TEST_F(SpineStory, TheNextSceneTakesTheRunningFigureOverAndItWalksOn) {
    auto hero = Figure("hero");
    ASSERT_TRUE(hero);
    Frame(0.5);
    const float before = HatX(*hero);
    ClickAt(1350, 900);  // next
    Frames(3);
    ASSERT_EQ(SceneNow(), "street");
    auto walker = Figure("walker");
    EXPECT_EQ(walker, hero);  // the same object, not a new one started over
    EXPECT_GT(HatX(*hero), before);
    EXPECT_EQ(Hat(*hero), "blue-hat");
    // Placed by the new scene's record: 800 across the stage, from its centre.
    EXPECT_EQ(hero->GetRectTransform().AnchoredPosition(), (Platform::Scene::Vec2{800 - 960, 540}));
    // The new record loops it: the walk goes round instead of completing.
    Wait(3);
    EXPECT_FALSE(hero->IsCompleted());
}

}  // namespace
