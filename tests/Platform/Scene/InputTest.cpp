// Pointer routing (topmost target, bubbling, drags), selection and polled input,
// driven by real window events.
#include <QWheelEvent>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Scene/Component.h"
#include "Platform/Scene/EventSystem.h"
#include "Platform/Scene/Input.h"
#include "Platform/Scene/PointerEvents.h"
#include "StageFixture.h"

namespace Testing {
namespace {

using namespace Platform::Scene;
using Log = std::vector<std::string>;

/// Takes every kind of pointer event and writes "<object> <event>".
class Listener : public Component,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler,
                 public PointerEnterHandler,
                 public PointerExitHandler {
public:
    explicit Listener(std::shared_ptr<Log> log) : log_(std::move(log)) {}
    void OnPointerDown(PointerEventData&) override { Write("down"); }
    void OnPointerUp(PointerEventData&) override { Write("up"); }
    // Names the event's target besides its own object, because with bubbling the two can differ;
    // in these tests both are the button.
    void OnPointerClick(PointerEventData& event) override { Write("click on " + event.target.Name()); }
    void OnPointerEnter(PointerEventData&) override { Write("enter"); }
    void OnPointerExit(PointerEventData&) override { Write("exit"); }

protected:
    void Write(const std::string& what) { log_->push_back(GetObject().Name() + " " + what); }
    std::shared_ptr<Log> log_;
};

// Handles nothing but clicks, so each click leaves a single line that tells which object's handler
// took it.
class ClickOnly : public Component, public PointerClickHandler {
public:
    explicit ClickOnly(std::shared_ptr<Log> log) : log_(std::move(log)) {}
    void OnPointerClick(PointerEventData&) override { log_->push_back(GetObject().Name() + " click"); }

private:
    std::shared_ptr<Log> log_;
};

class Dragger : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    explicit Dragger(std::shared_ptr<Log> log) : log_(std::move(log)) {}
    void OnBeginDrag(PointerEventData&) override { log_->push_back("begin"); }
    void OnDrag(PointerEventData& event) override {
        // The casts drop any fraction, so a delta of (36, 10) is logged as "drag 36,10".
        log_->push_back("drag " + std::to_string(int(event.delta.x)) + "," + std::to_string(int(event.delta.y)));
    }
    void OnEndDrag(PointerEventData&) override { log_->push_back("end"); }

private:
    std::shared_ptr<Log> log_;
};

// The receiving end of a drag: pointerDrag is the object being dragged, while GetObject() is the
// one it was dropped on.
class Dropper : public Component, public DropHandler {
public:
    explicit Dropper(std::shared_ptr<Log> log) : log_(std::move(log)) {}
    void OnDrop(PointerEventData& event) override {
        log_->push_back("drop from " + event.pointerDrag.Name() + " on " + GetObject().Name());
    }

private:
    std::shared_ptr<Log> log_;
};

class InputTest : public StageTest {
protected:
    // Hands over the lines written since the last call and empties the log in place, so the
    // components' pointers to it stay good and each expectation covers only its own step.
    Log Take() { return std::exchange(*log_, {}); }
    void Click(double x, double y) { QTest::mouseClick(window_.get(), Qt::LeftButton, {}, At(x, y)); }
    std::shared_ptr<Log> log_ = std::make_shared<Log>();
};

// The front box has no handler of its own, so a click on it must climb to the panel and must not
// fall through to the box behind.
TEST_F(InputTest, AClickReachesTheTopmostTargetAndBubblesToItsHandler) {
    // back: a clickable box; panel > front: a box over it whose handler sits on its parent.
    auto back = Box("back", canvas_, Qt::red, {100, 100}, {200, 150});
    back.AddComponent<ClickOnly>(log_);
    auto panel = Object::Create("panel", canvas_);
    panel.AddComponent<ClickOnly>(log_);
    auto front = Box("front", panel, Qt::blue, {50, 50}, {200, 150});
    // Hit at the parent's (centred) rect: the front box's pivot is relative to the panel.
    front.SetAnchors({0.5, 0.5}, {0.5, 0.5});
    front.SetAnchoredPosition({0, 0});

    Click(200, 150);
    EXPECT_EQ(Take(), (Log{"panel click"}));
    // The back box spans 150 to 250 across and 100 to 200 down, the front one 175 to 225 and 125
    // to 175, so (170, 120) lies in the first only.
    Click(170, 120);  // the back box alone
    EXPECT_EQ(Take(), (Log{"back click"}));

    // Each row is one way to take the front box out of the pointer's path. The undo matters
    // because the rows share one stage: a change left in place would let the next row pass for the
    // wrong reason.
    const struct {
        const char* name;
        std::function<void()> change;
        std::function<void()> undo;
    } rows[] = {
        {"group that does not block raycasts", [&] { panel.SetBlocksRaycasts(false); },
         [&] { panel.SetBlocksRaycasts(true); }},
        {"inactive object", [&] { front.SetActive(false); }, [&] { front.SetActive(true); }},
        {"graphic that is no target", [&] { SwatchOf(front)->raycastTarget = false; },
         [&] { SwatchOf(front)->raycastTarget = true; }},
    };
    for (const auto& row : rows) {
        row.change();
        Click(200, 150);
        EXPECT_EQ(Take(), (Log{"back click"})) << row.name << " lets the click through";
        row.undo();
    }

    // A canvas sorted above takes the pointer wherever it has a target.
    auto overlay = Object::Create("overlay");
    overlay.SetCanvasScaler({{kWidth, kHeight}, 0});
    overlay.SetSortingOrder(5);
    Box("shield", overlay, Qt::green, {400, 300}, {200, 150}).AddComponent<ClickOnly>(log_);
    // Both canvases now have an explicit order, 1 against the overlay's 5, and the shield covers
    // the clicked point, so the higher number must win.
    canvas_.SetSortingOrder(1);
    Click(200, 150);
    EXPECT_EQ(Take(), (Log{"shield click"}));
}

TEST_F(InputTest, PressReleaseAndClickArriveInOrder) {
    auto button = Box("button", canvas_, Qt::white, {100, 100}, {200, 150});
    button.SetSelectable(true);
    button.AddComponent<Listener>(log_);
    auto& events = stage_->Events();

    Click(200, 150);
    // No exit follows, because the pointer stays on the button after the click. That is why the
    // next press there logs "button down" without another enter.
    EXPECT_EQ(Take(), (Log{"button enter", "button down", "button up", "button click on button"}));
    EXPECT_EQ(events.SelectedName(), "button");

    // Pressed on the button, released off it: no click, and the pointer has left.
    QTest::mousePress(window_.get(), Qt::LeftButton, {}, At(200, 150));
    QTest::mouseMove(window_.get(), At(20, 20));
    // The release still goes to the button, which took the press, although the pointer is over
    // nothing by then.
    QTest::mouseRelease(window_.get(), Qt::LeftButton, {}, At(20, 20));
    EXPECT_EQ(Take(), (Log{"button down", "button exit", "button up"}));

    // Qt reports the second press of a double click with a double-click event. The counts require
    // that press to give one down and one click, neither lost nor doubled.
    QTest::mouseDClick(window_.get(), Qt::LeftButton, {}, At(200, 150));
    const Log twice = Take();
    EXPECT_EQ(std::count(twice.begin(), twice.end(), "button click on button"), 2) << "a double click is two clicks";
    EXPECT_EQ(std::count(twice.begin(), twice.end(), "button down"), 2);

    Click(20, 20);
    EXPECT_EQ(events.SelectedName(), std::nullopt) << "pressing nothing clears the selection";
}

TEST_F(InputTest, ATouchTapIsAClickAndNotASecondOneFromTheMouse) {
    auto button = Box("button", canvas_, Qt::white, {100, 100}, {200, 150});
    button.AddComponent<Listener>(log_);
    // Static, so that the touch device is registered once per process, even if the test is
    // repeated.
    static QPointingDevice* screen = QTest::createTouchDevice();
    // Each statement builds a temporary sequence that sends its event when it is destroyed, so
    // press and release arrive as two separate events.
    QTest::touchEvent(window_.get(), screen).press(0, At(200, 150));
    QTest::touchEvent(window_.get(), screen).release(0, At(200, 150));
    // Lets mouse events made from the touch arrive before the log is read; a second click would
    // then break the exact comparison. Unlike a mouse click, the tap ends with an exit, as a
    // lifted finger is no longer over anything.
    QCoreApplication::processEvents();
    EXPECT_EQ(Take(), (Log{"button enter", "button down", "button up", "button click on button", "button exit"}));
}

TEST_F(InputTest, ADragBeginsPastTheThresholdMovesAndDrops) {
    auto handle = Box("handle", canvas_, Qt::white, {60, 60}, {100, 150});
    handle.AddComponent<Dragger>(log_);
    handle.AddComponent<Listener>(log_);
    auto bin = Box("bin", canvas_, Qt::red, {60, 60}, {300, 150});
    bin.AddComponent<Dropper>(log_);
    auto& events = stage_->Events();

    // Feeds the event system directly instead of sending window events, so the positions and the
    // deltas computed from them are exact.
    events.Press(-1, PointerButton::Left, {100, 150});
    events.Move(-1, {104, 150});  // under the threshold
    events.Move(-1, {140, 160});
    events.Move(-1, {300, 150});
    events.Release(-1, PointerButton::Left, {300, 150});
    // Deltas count from the previous move, even one under the threshold: 140 - 104 = 36, not 40
    // from the press, then 300 - 140 = 160 and 150 - 160 = -10. The handle ends at x = 130, so the
    // move to 140 logs its exit before the drag begins. No click follows a drag, and the drop is
    // reported before the drag's end.
    EXPECT_EQ(Take(), (Log{"handle enter", "handle down", "handle exit", "begin", "drag 36,10", "drag 160,-10",
                           "handle up", "drop from handle on bin", "end"}));
}

TEST_F(InputTest, KeysButtonsAndTheWheelAreHeldUntilReleasedAndDownForOneFrame) {
    auto& input = Input::Main();
    QTest::keyPress(window_.get(), Qt::Key_Escape);
    QTest::keyPress(window_.get(), Qt::Key_Z);
    // Read before any frame has run: the press is visible at once, and the next Frame() is what
    // ends the "down" state.
    EXPECT_TRUE(input.EscapePressed());
    EXPECT_TRUE(input.GetKey(Qt::Key_Z));
    EXPECT_TRUE(input.AnyDown());
    Frame();
    EXPECT_FALSE(input.EscapePressed()) << "down lasts one frame";
    EXPECT_TRUE(input.GetKey(Qt::Key_Z)) << "held lasts until released";
    QTest::keyRelease(window_.get(), Qt::Key_Z);
    EXPECT_TRUE(input.GetKeyUp(Qt::Key_Z));
    EXPECT_FALSE(input.GetKey(Qt::Key_Z));
    // Input::Main() is shared, so Escape is let go here rather than left held for whatever runs
    // next.
    QTest::keyRelease(window_.get(), Qt::Key_Escape);
    Frame();
    EXPECT_FALSE(input.GetKeyUp(Qt::Key_Z));

    QTest::mousePress(window_.get(), Qt::LeftButton, {}, At(10, 20));
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    EXPECT_TRUE(Near(input.MousePosition(), {10, 21}, 1.01));
    QTest::mouseRelease(window_.get(), Qt::LeftButton, {}, At(10, 20));
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    EXPECT_FALSE(input.GetMouseButton(0));

    // Qt counts the wheel in eighths of a degree, 120 for a usual 15-degree notch, so 240 must
    // read as 240 / 120 = 2.
    QWheelEvent wheel(QPointF(100, 100), QPointF(100, 100), {}, QPoint(0, 240), Qt::NoButton, {}, Qt::NoScrollPhase,
                      false);
    QCoreApplication::sendEvent(window_.get(), &wheel);
    EXPECT_DOUBLE_EQ(input.WheelAxis(), 2);
    // Wheel movement belongs to one frame, so with no new event the axis falls back to 0.
    Frame();
    EXPECT_DOUBLE_EQ(input.WheelAxis(), 0);
}

}  // namespace
}  // namespace Testing
