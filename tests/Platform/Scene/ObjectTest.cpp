// Hierarchy, activity, component hooks, template copies and end-of-frame destruction.
#include <memory>
#include <string>
#include <vector>

#include "Core/Clock.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/SceneManager.h"
#include "StageFixture.h"
#include "Support/LogCapture.h"

namespace Testing {
namespace {

using Platform::Scene::Component;
using Platform::Scene::Object;
using Platform::Scene::Vec2;
using Log = std::vector<std::string>;

/// Writes each hook it receives, tagged, into a shared log.
class Recorder : public Component {
public:
    // With `updating` false the component still gets its other hooks but writes no "update" lines.
    Recorder(std::shared_ptr<Log> log, std::string tag, bool updating = true)
        : log_(std::move(log)), tag_(std::move(tag)) {
        SetUpdating(updating);
    }
    // The copy writes to the same log under a tag with an added apostrophe, so "ring" becomes
    // "ring'" and the two can be told apart. It keeps the updating state but not onUpdate.
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Recorder>(log_, tag_ + "'", Updating());
    }
    const std::string& Tag() const { return tag_; }
    // Runs inside Update, after its line is logged, so a test can act in the middle of a frame;
    // left empty, it is skipped.
    std::function<void()> onUpdate;

protected:
    void OnAttach() override { Write("attach"); }
    void Awake() override { Write("awake"); }
    void OnEnable() override { Write("enable"); }
    void OnDisable() override { Write("disable"); }
    void Start() override { Write("start"); }
    void Update() override {
        Write("update");
        if (onUpdate) onUpdate();
    }
    void OnDestroy() override { Write("destroy"); }

private:
    void Write(const char* hook) { log_->push_back(tag_ + " " + hook); }
    std::shared_ptr<Log> log_;
    std::string tag_;
};

/// Has no copy hook, so copies leave it out.
class Plain : public Component {};

class ObjectTest : public StageTest {
protected:
    Log Take() { return std::exchange(*log_, {}); }
    // Shared with the recorders: this member goes before those of the StageTest base, and a
    // component still alive then keeps the log valid through its own pointer.
    std::shared_ptr<Log> log_ = std::make_shared<Log>();
};

TEST_F(ObjectTest, FindsByPathAndKnowsItsScene) {
    auto a = Object::Create("a", canvas_);
    auto b = Object::Create("b", a);
    auto c = Object::Create("c", b);
    // Makes a search by name alone ambiguous, so the lookups below must follow the path step by
    // step.
    Object::Create("c", a);  // same name elsewhere
    EXPECT_EQ(canvas_.Find("a/b/c"), c);
    EXPECT_EQ(a.Find("b"), b);
    EXPECT_FALSE(canvas_.Find("a/x/c"));
    EXPECT_EQ(c.Parent(), b);
    EXPECT_FALSE(canvas_.Parent());
    ASSERT_NE(c.GetScene(), nullptr);
    // A scene's path starts with the root object's own name, while an object's Find starts at its
    // children.
    EXPECT_EQ(c.GetScene()->Find("Canvas/a/b/c"), c);
    EXPECT_EQ(a.ChildCount(), 2u);

    c.SetParent(a);
    // A moved child goes last: `a` already held b and the other c at 0 and 1, so this one is at 2.
    EXPECT_EQ(a.Child(2), c);
    b.SetParent(c);
    EXPECT_EQ(b.Parent(), c);
    LogCapture capture;
    // The tree is now a > c > b, so this move would close a loop. It must leave the parent as it
    // was and log exactly one error.
    c.SetParent(b);  // c is above b: refused
    EXPECT_EQ(c.Parent(), a);
    EXPECT_EQ(capture.Errors(), 1u);
}

// ActiveSelf is the object's own flag and ignores its ancestors; ActiveInHierarchy and the item's
// visibility also depend on the parent.
TEST_F(ObjectTest, ActivityFollowsTheHierarchy) {
    auto parent = Object::Create("parent", canvas_);
    auto child = Object::Create("child", parent);
    parent.SetActive(false);
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_FALSE(child.Item()->isVisible());
    parent.SetActive(true);
    EXPECT_TRUE(child.ActiveInHierarchy());
}

TEST_F(ObjectTest, HooksRunInLifecycleOrder) {
    auto object = Object::Create("object", canvas_);
    object.AddComponent<Recorder>(log_, "r");
    // These three hooks run within AddComponent because the object is active; start waits for the
    // next frame, where it comes before the first update.
    EXPECT_EQ(Take(), (Log{"r attach", "r awake", "r enable"}));
    Frame();
    EXPECT_EQ(Take(), (Log{"r start", "r update"}));
    object.SetActive(false);
    Frame();
    EXPECT_EQ(Take(), (Log{"r disable"}));
    object.SetActive(true);
    Frame();
    // Coming back from inactive repeats enable but neither awake nor start, which run once in a
    // component's life.
    EXPECT_EQ(Take(), (Log{"r enable", "r update"}));
    object.Destroy();
    // The handle turns false at once, although the component gets its last hooks only when the
    // frame ends.
    EXPECT_FALSE(object);
    EXPECT_TRUE(log_->empty()) << "destruction waits for the end of the frame";
    Frame();
    EXPECT_EQ(Take(), (Log{"r disable", "r destroy"}));
}

TEST_F(ObjectTest, AnInactiveObjectWakesWhenFirstActivated) {
    auto parent = Object::Create("parent", canvas_);
    parent.SetActive(false);
    auto* recorder = Object::Create("child", parent).AddComponent<Recorder>(log_, "r", false);
    // Never enabled so far, so switching it off must not log a "disable".
    recorder->SetEnabled(false);
    Frame();
    EXPECT_EQ(Take(), (Log{"r attach"}));
    parent.SetActive(true);
    EXPECT_EQ(Take(), (Log{"r awake"})) << "a disabled component wakes but is not enabled";
    recorder->SetEnabled(true);
    Frame();
    EXPECT_EQ(Take(), (Log{"r enable", "r start"})) << "and without updating on, no update";
}

TEST_F(ObjectTest, ADestroyedObjectNeverUpdatesAgain) {
    auto killer = Object::Create("killer", canvas_);
    auto victim = Object::Create("victim", canvas_);
    auto* first = killer.AddComponent<Recorder>(log_, "killer");
    victim.AddComponent<Recorder>(log_, "victim");
    auto child = Object::Create("child", victim);
    child.AddComponent<Recorder>(log_, "child");
    Frame();
    // Drops the attach, awake, enable, start and first update lines, so that the log taken below
    // holds only the frame in which the victim dies.
    Take();
    // Destroyed partway through a frame, before its own turn to update.
    first->onUpdate = [&] { victim.Destroy(); };
    Frame();
    const Log frame = Take();
    EXPECT_EQ(std::count(frame.begin(), frame.end(), "victim update"), 0);
    EXPECT_EQ(std::count(frame.begin(), frame.end(), "child update"), 0);
    EXPECT_NE(std::find(frame.begin(), frame.end(), "victim destroy"), frame.end());
    EXPECT_NE(std::find(frame.begin(), frame.end(), "child destroy"), frame.end());
    // The hook refers to the local `victim` and would otherwise destroy it again in each later
    // frame.
    first->onUpdate = nullptr;
    Frame();
    EXPECT_EQ(Take(), (Log{"killer update"}));
    EXPECT_FALSE(victim);
    // The child was never destroyed directly; its handle dies with its parent.
    EXPECT_FALSE(child);
}

TEST_F(ObjectTest, ADeadHandleReadsDefaultsAndChangesNothing) {
    auto object = Object::Create("gone", canvas_);
    object.Destroy();
    // Ends the frame so that the object is really gone, not just marked for destruction.
    Frame();
    EXPECT_FALSE(object);
    EXPECT_EQ(object.Name(), "");
    EXPECT_FALSE(object.Find("x"));
    EXPECT_EQ(object.Item(), nullptr);
    EXPECT_EQ(object.AddComponent<Plain>(), nullptr);
    // Nothing is expected of these three calls except that they return: on a dead handle each must
    // do nothing.
    object.SetActive(true);
    object.SetAnchoredPosition({1, 2});
    object.Destroy();
    LogCapture capture;
    // Creating with no parent argument makes a root object, so a dead parent must fail with an
    // error and an empty handle instead of quietly adding a root.
    EXPECT_FALSE(Object::Create("orphan", object)) << "a parent that is gone is not taken for no parent";
    EXPECT_EQ(capture.Errors(), 1u);
}

TEST_F(ObjectTest, ARemovedComponentGoesAtTheEndOfTheFrame) {
    auto object = Object::Create("object", canvas_);
    auto* recorder = object.AddComponent<Recorder>(log_, "r");
    Frame();
    Take();
    recorder->Destroy();
    // Lookup stops finding the component at once, but its hooks wait for the frame's end. The raw
    // `recorder` pointer must not be used after that Frame().
    EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
    Frame();
    EXPECT_EQ(Take(), (Log{"r disable", "r destroy"}));
}

TEST_F(ObjectTest, CloneCopiesTheTreeWithItsSettingsAndComponents) {
    auto prefab = Object::Create("Ring", canvas_);
    prefab.SetAnchors({0, 0}, {1, 0});
    prefab.SetPivot({0, 1});
    prefab.SetSizeDelta({-10, 40});
    prefab.SetAnchoredPosition({3, 4});
    prefab.SetRotation(30);
    prefab.SetScale({-1, 2});
    prefab.SetAlpha(0.25);
    prefab.SetSortingOrder(7);
    prefab.SetBlocksRaycasts(false);
    prefab.AddComponent<Recorder>(log_, "ring", false);
    prefab.AddComponent<Plain>();
    auto hidden = Object::Create("Hidden", prefab);
    hidden.SetActive(false);
    Object::Create("Dot", hidden).AddComponent<Recorder>(log_, "dot", false);
    // Discards the template's own hook lines, so the next Take() shows only what the copy did.
    Take();

    auto copy = prefab.Clone(canvas_);
    EXPECT_EQ(copy.Name(), "Ring(Clone)");
    EXPECT_EQ(copy.Parent(), canvas_);
    EXPECT_TRUE(Near(copy.AnchorMax(), {1, 0}));
    EXPECT_TRUE(Near(copy.Pivot(), {0, 1}));
    EXPECT_TRUE(Near(copy.SizeDelta(), {-10, 40}));
    EXPECT_TRUE(Near(copy.AnchoredPosition(), {3, 4}));
    EXPECT_EQ(copy.Rotation(), 30);
    EXPECT_TRUE(Near(copy.Scale(), {-1, 2}));
    EXPECT_DOUBLE_EQ(copy.Alpha(), 0.25);
    EXPECT_EQ(copy.SortingOrder(), 7);
    EXPECT_FALSE(copy.BlocksRaycasts());
    ASSERT_NE(copy.GetComponent<Recorder>(), nullptr);
    // The apostrophe proves that the component came through Recorder::Clone.
    EXPECT_EQ(copy.GetComponent<Recorder>()->Tag(), "ring'");
    EXPECT_EQ(copy.GetComponent<Plain>(), nullptr);
    // The copy wakes whole, after its parts are attached; its inactive part stays asleep.
    EXPECT_EQ(Take(), (Log{"ring' attach", "dot' attach", "ring' awake", "ring' enable"}));
    auto dot = copy.Find("Hidden/Dot");
    ASSERT_TRUE(dot);
    EXPECT_FALSE(dot.ActiveInHierarchy());
    EXPECT_NE(dot, prefab.Find("Hidden/Dot"));

    copy.SetName("Changed");
    EXPECT_EQ(prefab.Name(), "Ring");

    // The template has one child, Hidden, so the copy must have one too. If the copy were already
    // among the children being copied, the count would be higher.
    auto inner = prefab.Clone(prefab);
    EXPECT_EQ(inner.Parent(), prefab);
    EXPECT_EQ(inner.ChildCount(), 1u) << "a copy made inside its template does not copy itself";
}

}  // namespace
}  // namespace Testing
