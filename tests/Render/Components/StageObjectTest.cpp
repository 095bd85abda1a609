// The stage object base: shared settings, placement on the stage, rotation and
// flips, the collections, and input through the pointer and drag hooks.
#include <QTest>

#include "Platform/Scene/EventSystem.h"
#include "Platform/Scene/Input.h"
#include "Render/Components/LumPictures.h"
#include "StageObjects.h"

namespace Render::Components::GameObjects {
namespace {

using Core::Json;
using Platform::Scene::Vec2;

// Checks the stage object base through LumSprite objects built from JSON records in the fixture's
// scene and shown in its quarter-size window. Some tests read settings, pivots or transforms
// straight after a record is made or rendered. The others draw a frame first, then sample window
// pixels or send pointer, drag and wheel input through the stage. Press and Release act on the
// same point in the middle of the image that Image makes, so together they form a click. Objects
// built through Make stay owned by the fixture, which destroys them at teardown.
class StageObjectTest : public Testing::StageObjects {
protected:
    /// A visible 400 x 200 image at (100, 100), its sprite from the package.
    std::shared_ptr<LumSprite> Image(const std::string& id, Json style = Json::object()) {
        // The size overwrites any width or height in the given style; other keys, such as angle or
        // alpha, pass through to the record.
        style["width"] = "400";
        style["height"] = "200";
        return Make<LumSprite>(Record(
            "img",
            {{"_cid", id}, {"url", "red.png"}, {"texture", "red.png"}, {"x", "100"}, {"y", "100"}, {"style", style}}));
    }
    /// A window point (y down) in the middle of an image placed at (100, 100), 400 x 200.
    static QPoint InsideImage() { return {(100 + 200) / 4, (100 + 100) / 4}; }
    void Press() { stage_->Events().Press(-1, Platform::Scene::PointerButton::Left, UpAt(InsideImage())); }
    void Release() { stage_->Events().Release(-1, Platform::Scene::PointerButton::Left, UpAt(InsideImage())); }
    // Events take y upwards while QPoint counts it downwards: the image's middle (75, 50) becomes
    // (75, 220) in a window 270 high.
    static Vec2 UpAt(QPoint point) { return {double(point.x()), double(kHeight - point.y())}; }
};

TEST_F(StageObjectTest, SharedSettingsReadStrictly) {
    struct Case {
        const char* name;
        Json element;
        std::function<void(const LumElementConfig&)> check;
    };
    // An empty or malformed value does not fall back the same way for each setting. Empty autoplay
    // is false but empty visible is true; empty repeat is -1, while a word gives 0. Delay takes
    // whole milliseconds and is kept in seconds, so "1500" gives 1.5 but "1.5" gives 0.
    const Case cases[] = {
        {"defaults", Json::object(),
         [](const LumElementConfig& c) {
             EXPECT_EQ(c.fontSize, "16px");
             EXPECT_EQ(c.color, "#000");
             EXPECT_EQ(c.align, "left");
             EXPECT_EQ(c.alpha, 1);
             EXPECT_TRUE(c.visible);
             EXPECT_TRUE(c.autoplay);
             EXPECT_EQ(c.width, 0);
             EXPECT_EQ(c.repeat, -1);
             EXPECT_FLOAT_EQ(c.volume, 0.4f);
         }},
        {"style font size, no colour",
         {{"style", {{"fontSize", "24px"}}}},
         [](const LumElementConfig& c) {
             EXPECT_EQ(c.fontSize, "24px");
             EXPECT_EQ(c.color, "#000");
         }},
        {"autoplay FALSE", {{"autoplay", "FALSE"}}, [](const LumElementConfig& c) { EXPECT_FALSE(c.autoplay); }},
        {"autoplay empty", {{"autoplay", ""}}, [](const LumElementConfig& c) { EXPECT_FALSE(c.autoplay); }},
        {"autoplay yes", {{"autoplay", "yes"}}, [](const LumElementConfig& c) { EXPECT_FALSE(c.autoplay); }},
        {"delay in ms", {{"delay", "1500"}}, [](const LumElementConfig& c) { EXPECT_FLOAT_EQ(c.delay, 1.5f); }},
        {"delay with a unit", {{"delay", "1500ms"}}, [](const LumElementConfig& c) { EXPECT_EQ(c.delay, 0); }},
        {"delay with a fraction", {{"delay", "1.5"}}, [](const LumElementConfig& c) { EXPECT_EQ(c.delay, 0); }},
        {"repeat empty", {{"repeat", ""}}, [](const LumElementConfig& c) { EXPECT_EQ(c.repeat, -1); }},
        {"repeat word", {{"repeat", "twice"}}, [](const LumElementConfig& c) { EXPECT_EQ(c.repeat, 0); }},
        {"visible word", {{"style", {{"visible", "yes"}}}}, [](const LumElementConfig& c) { EXPECT_FALSE(c.visible); }},
        {"visible empty", {{"style", {{"visible", ""}}}}, [](const LumElementConfig& c) { EXPECT_TRUE(c.visible); }},
        {"width with a unit",
         {{"style", {{"width", "12px"}, {"height", " 7.5 "}}}},
         [](const LumElementConfig& c) {
             // A unit spoils the whole number, giving 0 rather than 12, whereas blanks around a
             // number are accepted.
             EXPECT_EQ(c.width, 0);
             EXPECT_FLOAT_EQ(c.height, 7.5f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.check(LumElementConfig(Record("img", c.element)));
    }
}

TEST_F(StageObjectTest, WebPositionsAndAnchorsPlaceTheObject) {
    auto image = Image("a");
    // A stage size of 0 must give the same positions as 1920 x 1080. The loop ends with both sizes
    // at 0, and the rest of the test runs that way until the next SetUp restores them.
    for (int size : {1920, 0}) {
        SCOPED_TRACE(size);
        EngineConfig::config.width = size;
        EngineConfig::config.height = size == 0 ? 0 : 1080;
        // Web positions start at the top left with y down, stage positions at the centre with y
        // up. So web (0, 0) is (0 - 960, 540 - 0), and web (960, 540) is the origin.
        EXPECT_EQ(image->CalcAnchoredPosition(0, 0), (Vec2{-960, 540}));
        EXPECT_EQ(image->CalcAnchoredPosition(960, 540), (Vec2{0, 0}));
    }
    struct Case {
        Json anchor;
        Vec2 pivot;
    };
    // Null stands for a record without an anchor, which gives the top-left pivot (0, 1), as does
    // an array with one number. Web y 0 becomes 1 and y 1 becomes 0, yet 0.25 stays 0.25, so the
    // conversion is not a plain 1 - y.
    const Case cases[] = {{nullptr, {0, 1}}, {{0.5, 0.5}, {0.5, 0.5}}, {{1, 0}, {1, 1}},
                          {{0, 1}, {0, 0}},  {{0, 0.25}, {0, 0.25}},   {{0.5}, {0, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.anchor.dump());
        Json record = {{"_cid", "b"}};
        if (!c.anchor.is_null()) record["anchor"] = c.anchor;
        auto other = Make<LumSprite>(Record("img", record));
        EXPECT_TRUE(Platform::Scene::Near(other->GetPivotFromAnchorConfig(), c.pivot));
        // The pivot must also have been applied to the transform when the object was made, not
        // merely be computed on request.
        EXPECT_TRUE(Platform::Scene::Near(other->GetRectTransform().Pivot(), c.pivot));
    }
    // The image's top-left corner sits at its web position: a quarter in the window.
    Frame();
    // The image covers 25 to 125 across and 25 to 75 down in the window. Sampling two pixels
    // either side of an edge keeps clear of blended edge pixels.
    EXPECT_EQ(Pixel(100 / 4 + 2, 100 / 4 + 2), QColor(Qt::red));
    EXPECT_EQ(Pixel(100 / 4 - 2, 100 / 4 + 2), QColor(Qt::black));
    EXPECT_EQ(Pixel(500 / 4 - 2, 300 / 4 - 2), QColor(Qt::red));
    EXPECT_EQ(Pixel(500 / 4 + 2, 300 / 4 - 2), QColor(Qt::black));
}

TEST_F(StageObjectTest, AnAngleTurnsClockwiseOnceAndFlipsAreForced) {
    auto image = Image("a", {{"angle", "90"}, {"flipX", "true"}});
    auto transform = image->GetRectTransform();
    EXPECT_DOUBLE_EQ(transform.Rotation(), 270);  // counter-clockwise three quarters: clockwise one
    // A second render with the same angle must not add another turn, which would leave 180.
    image->Render(nullptr, false, false);
    EXPECT_DOUBLE_EQ(transform.Rotation(), 270);
    EXPECT_LT(transform.Scale().x, 0);
    image->Render(nullptr, false, false);
    // The flip sets the sign of the scale instead of negating it; otherwise an even number of
    // renders would undo it.
    EXPECT_LT(transform.Scale().x, 0);
    EXPECT_GT(transform.Scale().y, 0);

    // Back to 0, then an effect turns it: a render with the same 0 leaves the effect's turn.
    Element patch;
    patch.style.angle = "0";
    image->PatchConfig(patch);
    image->Render(nullptr, false, false);
    EXPECT_DOUBLE_EQ(transform.Rotation(), 0);
    transform.SetRotation(45);
    image->Render(nullptr, false, false);
    EXPECT_DOUBLE_EQ(transform.Rotation(), 45);
}

TEST_F(StageObjectTest, ACollectionKeepsTheFirstOfAnIdAndLooksIntoGroupsOneLevel) {
    struct Holder : LumGameObject {
        Holder(IStageScene& scene, const Element& element, std::string type)
            : LumGameObject(scene, element, std::move(type)) {
            // Called from this constructor, Construct reaches Holder's overrides through virtual
            // calls, and the children member already exists. From the base constructor neither
            // would hold.
            Construct();
        }
        const IElementCollection* GetChildren() const override { return &children; }
        ElementCollection children;
    };
    ElementCollection collection;
    auto first = Image("same");
    // A distinct object with the same id as the first, used below to tell matching by id from
    // matching by identity.
    auto second = Image("same");
    EXPECT_TRUE(collection.AddElement(first));
    EXPECT_FALSE(collection.AddElement(second));
    EXPECT_FALSE(collection.AddElement(Make<LumSprite>(Record("img", Json::object()))));  // no id
    EXPECT_EQ(collection.GetElement("same"), first);
    EXPECT_EQ(collection.Count(), 1u);

    // Make passes a scene and an element but no type, so the holders are built directly. The
    // fixture therefore neither places them under the canvas nor destroys them.
    auto group = std::make_shared<Holder>(scene_, Record("group", {{"_cid", "g"}}), "group");
    auto component = std::make_shared<Holder>(scene_, Record("component", {{"_cid", "c"}}), "component");
    auto inner = std::make_shared<Holder>(scene_, Record("group", {{"_cid", "inner"}}), "group");
    group->children.AddElement(Image("in-group"));
    group->children.AddElement(inner);
    inner->children.AddElement(Image("in-inner"));
    component->children.AddElement(Image("in-component"));
    collection.AddElement(group);
    collection.AddElement(component);
    EXPECT_EQ(collection.GetElementIncludeGroup("in-group")->GetId(), "in-group");
    EXPECT_EQ(collection.GetElementIncludeGroup("g"), group);
    // The lookup enters the direct children of a group, but not those of a component, nor those of
    // a group inside a group.
    EXPECT_EQ(collection.GetElementIncludeGroup("in-component"), nullptr);
    EXPECT_EQ(collection.GetElementIncludeGroup("in-inner"), nullptr);
    EXPECT_EQ(collection.GetElement("in-group"), nullptr);

    // Removal goes by the object, not its id: the second image shares the id "same", yet the first
    // must stay.
    collection.RemoveElement(*second);  // not the one held
    EXPECT_EQ(collection.GetElement("same"), first);
    collection.RemoveElement(*first);
    EXPECT_EQ(collection.GetElement("same"), nullptr);
    std::vector<std::string> order;
    for (const auto& object : collection) order.push_back(object->GetId().Str());
    // Iteration follows the order of adding, and removing the first image leaves the others in
    // their order.
    EXPECT_EQ(order, (std::vector<std::string>{"g", "c"}));
}

TEST_F(StageObjectTest, APressDimsABoundObjectFromItsOwnAlphaThenRunsTheBoundActions) {
    auto image = Image("a", {{"alpha", "0.5"}});
    image->InputEnable();
    std::vector<std::string> seen;
    image->OnPointerDown = EventHandlers::MakePointerAction([&](PointerEventData&) {
        // Recording the alpha inside the action proves that dimming comes before the bound action
        // runs. The text "0.150000" is cut to its first four characters.
        seen.push_back("down at " + std::to_string(image->GetGameObject().Alpha()).substr(0, 4));
    });
    image->OnPointerUp = EventHandlers::MakePointerAction([&](PointerEventData&) { seen.push_back("up"); });
    image->OnClick = EventHandlers::MakePointerAction([&](PointerEventData&) { seen.push_back("click"); });
    for (const char* event : {"pointerdown", "pointerup", "click", "pointermove", "start"}) image->Binding(event);
    Frame();

    Press();
    // A press multiplies the current alpha by 0.3: 0.5 * 0.3 = 0.15.
    EXPECT_NEAR(image->GetGameObject().Alpha(), 0.15, 1e-6);
    Release();
    EXPECT_NEAR(image->GetGameObject().Alpha(), 0.5, 1e-6);
    // The release action runs before the click. The pointermove and start bindings add nothing to
    // the list.
    EXPECT_EQ(seen, (std::vector<std::string>{"down at 0.15", "up", "click"}));

    // Faded by an effect meanwhile: dimmed from where it is, restored to its own alpha.
    image->GetGameObject().SetAlpha(0.2);
    Press();
    // Dimming starts from the faded value, 0.2 * 0.3 = 0.06, but the release goes back to the
    // configured 0.5 and not to 0.2.
    EXPECT_NEAR(image->GetGameObject().Alpha(), 0.06, 1e-6);
    Release();
    EXPECT_NEAR(image->GetGameObject().Alpha(), 0.5, 1e-6);
}

TEST_F(StageObjectTest, InputOnAChildLetsHitsThroughItsParent) {
    auto parent = Image("parent");
    parent->GetGameObject().SetBlocksRaycasts(false);
    // The child names its parent by id, so the parent has to be among the scene's elements before
    // the child enables input.
    scene_.elements.AddElement(parent);
    auto child = Image("child");
    child->parentId = "parent";
    child->InputEnable();
    EXPECT_TRUE(parent->hasClickEvent);
    EXPECT_TRUE(parent->GetGameObject().BlocksRaycasts());

    auto orphan = Image("orphan");
    // An id that matches no element must not stop the object from enabling its own input.
    orphan->parentId = "nobody";
    orphan->InputEnable();
    EXPECT_TRUE(orphan->hasClickEvent);
    // Each render keeps letting hits through while the object takes input.
    parent->Render(nullptr, false, false);
    EXPECT_TRUE(parent->GetGameObject().BlocksRaycasts());
}

TEST_F(StageObjectTest, ADestroyedObjectLeavesNoHooksAndItsActionsNoLongerRun) {
    auto image = Image("a");
    image->InputEnable();
    int clicks = 0;
    image->OnClick = EventHandlers::MakePointerAction([&](PointerEventData&) { ++clicks; });
    image->Binding("click");
    image->Binding("click");  // bound twice: both run
    Frame();
    Press();
    Release();
    EXPECT_EQ(clicks, 2);

    // The container is fetched before Destroy so that its hooks can still be looked up afterwards.
    auto container = image->GetGameObject();
    // The fixture calls Destroy on this object again at teardown, so a second call has to be
    // harmless.
    image->Destroy();
    EXPECT_EQ(container.GetComponent<EventHandlers::PointerHandler>(), nullptr);
    EXPECT_EQ(container.GetComponent<EventHandlers::DragDropHandler>(), nullptr);
    EXPECT_EQ(image->CurrentLifecycle(), "destroyed");
    Press();
    Release();
    EXPECT_EQ(clicks, 2);
}

TEST_F(StageObjectTest, ListenerListsCallInOrderAndRemoveOneOccurrence) {
    EventHandlers::PointerListeners list;
    std::string calls;
    auto a = EventHandlers::MakePointerAction([&](PointerEventData&) { calls += "a"; });
    auto b = EventHandlers::MakePointerAction([&](PointerEventData&) { calls += "b"; });
    // A listener that adds another during raising: the new one waits for the next event.
    auto adder = EventHandlers::MakePointerAction([&](PointerEventData&) { list.Add(b); });
    list.Add(a);
    list.Add(b);
    list.Add(a);
    list.Add(adder);
    PointerEventData event;
    list.Raise(event);
    // The list grows to a, b, a, adder, b while it is being raised, but the added b is not called
    // in this round.
    EXPECT_EQ(calls, "aba");
    // Removing a takes out its last occurrence: a, b, b remain once the adder is gone. Taking the
    // first one would give "bab".
    list.Remove(a);
    list.Remove(adder);
    calls.clear();
    list.Raise(event);
    EXPECT_EQ(calls, "abb");
}

TEST_F(StageObjectTest, TheWheelHookReportsEachFramesTurnWhereverThePointerIs) {
    auto image = Image("a");
    // The hook is added by hand, and the pointer is never moved over the image, so the reports
    // cannot depend on hovering.
    auto* wheel = image->GetGameObject().AddComponent<EventHandlers::MouseHandler>();
    std::vector<float> turns;
    wheel->OnMouseWheel.Add(std::make_shared<const std::function<void(float)>>([&](float t) { turns.push_back(t); }));
    Platform::Scene::Input::Main().TurnWheel(2);
    Frame();
    Frame();  // no turn: nothing
    Platform::Scene::Input::Main().TurnWheel(-1);
    Frame();
    // A turn is reported once, in the frame after it, with its sign kept; the frame without a turn
    // adds no 0.
    EXPECT_EQ(turns, (std::vector<float>{2, -1}));
}

TEST_F(StageObjectTest, TheDragHookTakesTheDragsThatStartOnItsObject) {
    auto image = Image("a");
    image->InputEnable();
    std::vector<double> moves;
    image->GetDragDropHandler()->OnDragHandler.Add(
        EventHandlers::MakePointerAction([&](PointerEventData& event) { moves.push_back(event.delta.y); }));
    Frame();
    auto& events = stage_->Events();
    const Vec2 start = UpAt(InsideImage());
    events.Press(-1, Platform::Scene::PointerButton::Left, start);
    events.Move(-1, start + Vec2{0, 20});
    events.Move(-1, start + Vec2{0, 30});
    events.Release(-1, Platform::Scene::PointerButton::Left, start + Vec2{0, 30});
    // Stops the test here if no drag was reported, since back() on an empty vector is undefined.
    ASSERT_FALSE(moves.empty());
    // The delta is the step since the previous move, 30 - 20 = 10, not the 30 from the start. The
    // first move's delta is left unchecked.
    EXPECT_DOUBLE_EQ(moves.back(), 10);
}

}  // namespace
}  // namespace Render::Components::GameObjects
