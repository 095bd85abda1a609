// Scenes by name: loads on the next frame, held background loads, and objects
// kept across loads.
#include <memory>
#include <string>
#include <vector>

#include "Platform/Scene/Component.h"
#include "Platform/Scene/EventSystem.h"
#include "Platform/Scene/SceneManager.h"
#include "StageFixture.h"
#include "Support/LogCapture.h"

namespace Testing {
namespace {

using namespace Platform::Scene;
using Log = std::vector<std::string>;

// Writes each lifecycle call into a log shared with the fixture, so a test can compare the order
// of events across scenes. The shared pointer keeps the log alive for as long as a component may
// still write to it.
class Hooks : public Component {
public:
    Hooks(std::shared_ptr<Log> log, std::string tag) : log_(std::move(log)), tag_(std::move(tag)) {}

protected:
    void Awake() override { log_->push_back(tag_ + " awake"); }
    void Start() override { log_->push_back(tag_ + " start"); }
    void OnDestroy() override { log_->push_back(tag_ + " destroy"); }

private:
    std::shared_ptr<Log> log_;
    std::string tag_;
};

class SceneTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        for (const char* name : {"Mobile", "Render"}) {
            // The builder runs when a load builds the scene, so its "build" entry marks that
            // moment. The 400 x 300 backdrop centred on (200, 150) fills the window, which lets a
            // pointer test at the centre hit it.
            scenes().Register(name, [this, name](Scene& scene) {
                log_->push_back(std::string("build ") + name + " into " + scene.Name());
                auto root = Object::Create(std::string(name) + "Canvas");
                root.SetCanvasScaler({{kWidth, kHeight}, 0});
                Box("backdrop", root, Qt::white, {400, 300}, {200, 150}).AddComponent<Hooks>(log_, name);
            });
        }
        loaded_ = scenes().SceneLoaded().Connect([this](Scene& scene) { log_->push_back("loaded " + scene.Name()); });
    }
    SceneManager& scenes() { return stage_->Scenes(); }
    // Empties the log as it reads it, so each expectation sees just the entries since the last
    // call.
    Log Take() { return std::exchange(*log_, {}); }

    std::shared_ptr<Log> log_ = std::make_shared<Log>();
    Core::Connection loaded_;
};

TEST_F(SceneTest, ALoadReplacesTheScenesAtTheNextFrame) {
    ASSERT_TRUE(scenes().Load("Mobile"));
    EXPECT_TRUE(Take().empty()) << "nothing happens inside the call";
    Frame();
    // Loads come first in a frame, so the new scene starts in the frame it arrives.
    EXPECT_EQ(Take(), (Log{"build Mobile into Mobile", "Mobile awake", "loaded Mobile", "Mobile start"}));
    EXPECT_EQ(scenes().Active().Name(), "Mobile");
    auto mobile = scenes().Active().Find("MobileCanvas/backdrop");
    ASSERT_TRUE(mobile);
    // Object handles test false once their object is destroyed, which is how these tests see that
    // a scene is gone.
    EXPECT_FALSE(canvas_) << "the first scene went with the load";

    ASSERT_TRUE(scenes().Load("Render"));
    Frame();
    // The new scene is built before the old one is destroyed, and the old one is gone before the
    // new one wakes.
    EXPECT_EQ(Take(),
              (Log{"build Render into Render", "Mobile destroy", "Render awake", "loaded Render", "Render start"}));
    EXPECT_FALSE(mobile);

    LogCapture capture;
    EXPECT_FALSE(scenes().Load("Nowhere"));
    EXPECT_TRUE(capture.Contains("Nowhere"));
}

TEST_F(SceneTest, ABackgroundLoadIsBuiltAtOnceAndActivatedWhenReleased) {
    // Sits in the first scene and covers just x and y from 0 to 10, so it shows whether that scene
    // lives on without being hit by the raycast at (200, 150).
    auto keep = Box("keep", canvas_, Qt::red, {10, 10}, {5, 5});
    auto load = scenes().LoadInBackground("Render");
    ASSERT_NE(load, nullptr);
    EXPECT_TRUE(load->Built());
    EXPECT_EQ(Take(), (Log{"build Render into Render"}));
    auto held = scenes().Active().Find("RenderCanvas");
    EXPECT_FALSE(held) << "the held scene is not the active one";
    // Several frames, because an ordinary load would already have replaced the scene on the first.
    for (int frame = 0; frame < 3; ++frame) Frame();
    EXPECT_TRUE(Take().empty()) << "held: it neither wakes nor replaces";
    EXPECT_TRUE(keep);
    EXPECT_EQ(stage_->Events().Raycast({200, 150}), Object()) << "held objects take no pointer";
    EXPECT_TRUE(SwatchOf(keep)->isVisible());
    EXPECT_FALSE(load->Done());

    load->AllowActivation();
    Frame();
    // The "build" entry was taken earlier, so a second one here would mean the scene was built
    // again on activation.
    EXPECT_EQ(Take(), (Log{"Render awake", "loaded Render", "Render start"}));
    EXPECT_TRUE(load->Done());
    EXPECT_FALSE(keep);
    auto backdrop = scenes().Active().Find("RenderCanvas/backdrop");
    ASSERT_TRUE(backdrop);
    EXPECT_TRUE(backdrop.ActiveInHierarchy());
    EXPECT_EQ(stage_->Events().Raycast({200, 150}), backdrop);
}

TEST_F(SceneTest, AKeptObjectSurvivesLoads) {
    auto bar = Box("bar", canvas_, Qt::red, {10, 10}, {5, 5});
    bar.AddComponent<Hooks>(log_, "bar");
    scenes().KeepAcrossLoads(bar);  // keeps the root above it
    scenes().Load("Mobile");
    Frame();
    scenes().Load("Render");
    Frame();
    const Log log = Take();
    EXPECT_EQ(std::count(log.begin(), log.end(), "bar destroy"), 0);
    EXPECT_TRUE(bar);
    EXPECT_TRUE(bar.ActiveInHierarchy());
    EXPECT_EQ(bar.GetScene(), &scenes().Kept());
    // The path still starts at "Canvas", so the whole tree moved to the kept scene and not the bar
    // alone.
    EXPECT_EQ(scenes().Kept().Find("Canvas/bar"), bar);
}

TEST_F(SceneTest, FindsTheFirstLiveComponentOfAKind) {
    scenes().Load("Mobile");
    Frame();
    auto* hooks = scenes().Active().Find("MobileCanvas/backdrop").GetComponent<Hooks>();
    EXPECT_EQ(scenes().FindComponent<Hooks>(), hooks);
    hooks->GetObject().SetActive(false);
    EXPECT_EQ(scenes().FindComponent<Hooks>(), nullptr) << "inactive objects are not searched";
    // The backdrop stays inactive, so finding this one shows that the search covers the kept scene
    // as well as the active one.
    auto kept = Object::Create("kept");
    auto* other = kept.AddComponent<Hooks>(log_, "kept");
    scenes().KeepAcrossLoads(kept);
    EXPECT_EQ(scenes().FindComponent<Hooks>(), other);
}

}  // namespace
}  // namespace Testing
