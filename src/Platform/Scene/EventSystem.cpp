/*
 * Turns window events into calls on scene handlers and updates of the shared input state. The
 * event filter flips positions to y-up and passes them to Press, Move and Release, which find the
 * node under the point and call handlers on it or its nearest suitable ancestor. Press stores a
 * record per pointer id and button; Move advances it and Release consumes it, so a release without
 * a press does nothing. Hover chains are kept per pointer id, where -1 is the mouse and fingers
 * count from 0.
 */
#include "Platform/Scene/EventSystem.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTouchEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "Platform/Scene/Component.h"
#include "Platform/Scene/FrameLoop.h"
#include "Platform/Scene/Input.h"
#include "Platform/Scene/Node.h"

namespace Platform::Scene {

namespace {

// Searches depth first, trying children from the topmost down before the item itself, so the first
// hit is the one painted last. A node that is being destroyed or does not block raycasts hides its
// whole subtree from the search.
Node* HitIn(QQuickItem* item, QPointF point) {
    if (!item->isVisible()) return nullptr;
    auto* node = qobject_cast<Node*>(item);
    if (node && (node->destroying || !node->blocksRaycasts)) return nullptr;
    // Only a clipping item limits its subtree; children of other items can be hit outside their
    // parent's bounds.
    if (item->clip() && !item->contains(item->mapFromScene(point))) return nullptr;
    auto children = item->childItems();
    // Paint order: by z, then child order. Most siblings share a z; sort only when they do not.
    const bool sorted =
        std::is_sorted(children.begin(), children.end(), [](auto* a, auto* b) { return a->z() < b->z(); });
    // Must be stable so that equal z keeps child order: z values 0, 1, 0 for A, B, C sort to A, C,
    // B, and the reverse walk tries B, then C, then A.
    if (!sorted) std::stable_sort(children.begin(), children.end(), [](auto* a, auto* b) { return a->z() < b->z(); });
    for (auto at = children.rbegin(); at != children.rend(); ++at) {
        if (Node* hit = HitIn(*at, point)) return hit;
    }
    // A node is never a target by its own area; only a plain item inside it with a true
    // raycastTarget counts.
    if (node) return nullptr;
    const QVariant target = item->property("raycastTarget");
    if (target.isValid() && target.toBool() && item->contains(item->mapFromScene(point))) {
        return Node::Enclosing(item);
    }
    return nullptr;
}

// Collects the handlers before any of them is called, so one that an earlier handler adds or
// disables does not change who gets the current event. The cast goes from component to handler
// interface, so one component can serve several kinds of event.
template <class Handler>
std::vector<Handler*> HandlersOn(Node* node) {
    std::vector<Handler*> handlers;
    if (!node || node->destroying) return handlers;
    for (auto& component : node->components) {
        if (!component->ActiveAndEnabled()) continue;
        if (auto* handler = dynamic_cast<Handler*>(component.get())) handlers.push_back(handler);
    }
    return handlers;
}

/// The nearest node at or above `node` with a handler of this kind.
template <class Handler>
Node* HandlerNode(Node* node) {
    for (; node; node = node->ParentNode()) {
        if (!HandlersOn<Handler>(node).empty()) return node;
    }
    return nullptr;
}

// A null node gives an empty list, so callers may pass a press or drag node that is gone.
template <class Handler, class Call>
void Execute(Node* node, Call call) {
    for (auto* handler : HandlersOn<Handler>(node)) call(*handler);
}

// Only the nearest node with an active handler gets the event; ancestors above it do not. Returns
// that node, or null when there is none.
template <class Handler, class Call>
Node* ExecuteHierarchy(Node* node, Call call) {
    Node* found = HandlerNode<Handler>(node);
    Execute<Handler>(found, call);
    return found;
}

double Distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

std::optional<PointerButton> ButtonOf(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return PointerButton::Left;
        case Qt::RightButton:
            return PointerButton::Right;
        case Qt::MiddleButton:
            return PointerButton::Middle;
        default:
            return std::nullopt;
    }
}

}  // namespace

EventSystem::EventSystem(QQuickWindow& window) : window_(window) { window_.installEventFilter(this); }

EventSystem::~EventSystem() { window_.removeEventFilter(this); }

// Qt counts y downwards: in a window 600 high, y 100 becomes 500. Raycast applies the same flip to
// get back.
Vec2 EventSystem::FromQt(QPointF position) const { return {position.x(), window_.height() - position.y()}; }

Object EventSystem::Raycast(Vec2 screen) const {
    return Object(HitIn(window_.contentItem(), QPointF(screen.x, window_.height() - screen.y)));
}

Object EventSystem::Selected() const { return Object(selected_); }

std::optional<std::string> EventSystem::SelectedName() const {
    if (auto selected = Selected()) return selected.Name();
    return std::nullopt;
}

void EventSystem::SetSelected(Object object) { selected_ = object.GetNode(); }

// Compares the old and new ancestor chains, so shared ancestors hear nothing. Going from B to C,
// both under A, exits B and enters C while A stays hovered. The new chain is stored before any
// handler runs, and nodes deleted meanwhile read as null and are skipped.
void EventSystem::Hover(std::vector<QPointer<Node>>& chain, Node* target, PointerEventData& data) {
    std::vector<QPointer<Node>> next;
    for (Node* at = target; at; at = at->ParentNode()) next.emplace_back(at);
    auto contains = [](const std::vector<QPointer<Node>>& list, Node* node) {
        return std::find(list.begin(), list.end(), node) != list.end();
    };
    auto previous = std::exchange(chain, next);
    for (auto& node : previous) {
        if (node && !contains(next, node)) Execute<PointerExitHandler>(node, [&](auto& h) { h.OnPointerExit(data); });
    }
    for (auto& node : next) {
        if (node && !contains(previous, node)) {
            Execute<PointerEnterHandler>(node, [&](auto& h) { h.OnPointerEnter(data); });
        }
    }
}

void EventSystem::Press(int pointerId, PointerButton button, Vec2 position) {
    Node* hit = Raycast(position).GetNode();
    Pointer& pointer = pointers_[{pointerId, int(button)}];
    pointer = Pointer{};
    auto& data = pointer.data;
    data.pointerId = pointerId;
    data.button = button;
    data.position = data.pressPosition = position;
    data.target = Object(hit);
    data.eligibleForClick = true;
    // For a finger this also creates the hover entry that Move looks for.
    Hover(hovered_[pointerId], hit, data);

    Node* selectable = hit;
    while (selectable && !selectable->selectable) selectable = selectable->ParentNode();
    // Pressing where no ancestor is selectable clears the selection.
    selected_ = selectable;

    Node* press = ExecuteHierarchy<PointerDownHandler>(hit, [&](auto& h) { h.OnPointerDown(data); });
    // Without a down handler the click handler's node holds the press, so it can still be clicked
    // on release.
    if (!press) press = HandlerNode<PointerClickHandler>(hit);
    pointer.press = press;
    // Only a candidate: no drag handler is called until Move passes the threshold.
    pointer.drag = HandlerNode<DragHandler>(hit);
    data.pointerPress = Object(pointer.press);
    data.pointerDrag = Object(pointer.drag);
}

void EventSystem::Move(int pointerId, Vec2 position) {
    PointerEventData hover;
    hover.pointerId = pointerId;
    hover.position = position;
    Node* hit = Raycast(position).GetNode();
    hover.target = Object(hit);
    // The mouse hovers with no button held; a finger does so only between its press and its
    // release.
    if (pointerId < 0 || hovered_.count(pointerId)) Hover(hovered_[pointerId], hit, hover);

    for (auto& [key, pointer] : pointers_) {
        if (key.first != pointerId) continue;
        auto& data = pointer.data;
        // Needs the previous position, so it comes before the overwrite.
        data.delta = position - data.position;
        data.position = position;
        data.target = Object(hit);
        // Measured from the press point, not from the last move, so slow movement adds up: a press
        // at (0, 0) starts dragging at (6, 8), exactly 10 away.
        if (pointer.drag && !data.dragging && Distance(position, data.pressPosition) >= dragThreshold_) {
            data.dragging = true;
            Execute<BeginDragHandler>(pointer.drag, [&](auto& h) { h.OnBeginDrag(data); });
        }
        if (!data.dragging) continue;
        if (pointer.press != pointer.drag) {
            // The drag takes over: whatever took the press gets its release and no click.
            Execute<PointerUpHandler>(pointer.press, [&](auto& h) { h.OnPointerUp(data); });
            data.eligibleForClick = false;
            // Keeps Release from sending a second pointer-up. When one node holds both press and
            // drag, this block is skipped and it stays eligible for a click.
            pointer.press = nullptr;
            data.pointerPress = {};
        }
        Execute<DragHandler>(pointer.drag, [&](auto& h) { h.OnDrag(data); });
    }
}

void EventSystem::Release(int pointerId, PointerButton button, Vec2 position) {
    auto found = pointers_.find({pointerId, int(button)});
    if (found == pointers_.end()) return;
    // Taken out of the map before handlers run, so the button already counts as up for them.
    Pointer pointer = std::move(found->second);
    pointers_.erase(found);
    auto& data = pointer.data;
    data.delta = position - data.position;
    data.position = position;
    Node* hit = Raycast(position).GetNode();
    data.target = Object(hit);

    Execute<PointerUpHandler>(pointer.press, [&](auto& h) { h.OnPointerUp(data); });
    Node* clickable = HandlerNode<PointerClickHandler>(hit);
    // A click needs the release to be over the node that took the press, or over a descendant with
    // no nearer click handler. The order is up, then click or drop, then end of drag, so a drop
    // target is told before the dragged node.
    if (pointer.press && pointer.press == clickable && data.eligibleForClick) {
        Execute<PointerClickHandler>(pointer.press, [&](auto& h) { h.OnPointerClick(data); });
    } else if (pointer.drag && data.dragging) {
        ExecuteHierarchy<DropHandler>(hit, [&](auto& h) { h.OnDrop(data); });
    }
    if (pointer.drag && data.dragging) Execute<EndDragHandler>(pointer.drag, [&](auto& h) { h.OnEndDrag(data); });
    if (pointerId >= 0) {
        // A finger that lifts leaves whatever it was over.
        Hover(hovered_[pointerId], nullptr, data);
        hovered_.erase(pointerId);
    }
}

// Records of held buttons stay, so a drag goes on outside the window until its release.
void EventSystem::Leave() {
    PointerEventData data;
    Hover(hovered_[-1], nullptr, data);
}

// Returns false on every path, so the window still handles each event itself.
bool EventSystem::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_) return false;
    auto& input = Input::Main();
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // Touch is handled as touch; skip the mouse events made from it.
            if (mouse->device() && mouse->device()->type() == QInputDevice::DeviceType::TouchScreen) break;
            const Vec2 at = FromQt(mouse->position());
            input.MoveMouse(at);
            const auto button = ButtonOf(mouse->button());
            if (event->type() == QEvent::MouseMove) {
                Move(-1, at);
            } else if (button && event->type() == QEvent::MouseButtonRelease) {
                input.ReleaseMouse(int(*button));
                Release(-1, *button, at);
            } else if (button && !pointers_.count({-1, int(*button)})) {
                // A double click may come as a press and then a double-click event: one press.
                input.PressMouse(int(*button));
                Press(-1, *button, at);
            }
            break;
        }
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
            for (const auto& point : static_cast<QTouchEvent*>(event)->points()) {
                const Vec2 at = FromQt(point.position());
                // Negative ids are raised to 0 because -1 belongs to the mouse.
                const int id = std::max(0, point.id());
                if (point.state() == QEventPoint::Pressed) {
                    Press(id, PointerButton::Left, at);
                } else if (point.state() == QEventPoint::Released) {
                    Release(id, PointerButton::Left, at);
                } else if (point.state() == QEventPoint::Updated) {
                    Move(id, at);
                }
            }
            FrameLoop::Main().RequestFrame();
            break;
        case QEvent::Wheel:
            // Qt reports eighths of a degree, 120 for a usual wheel notch: 120 gives 1, and -60
            // gives -0.5.
            input.TurnWheel(static_cast<QWheelEvent*>(event)->angleDelta().y() / 120.0);
            break;
        case QEvent::KeyPress:
            // Auto-repeat is dropped for presses and releases alike, so a held key counts as one
            // press.
            if (!static_cast<QKeyEvent*>(event)->isAutoRepeat()) input.Press(static_cast<QKeyEvent*>(event)->key());
            break;
        case QEvent::KeyRelease:
            if (!static_cast<QKeyEvent*>(event)->isAutoRepeat()) input.Release(static_cast<QKeyEvent*>(event)->key());
            break;
        case QEvent::Leave:
            Leave();
            break;
        case QEvent::FocusOut:
            // Keys let go while the window lacks focus send it no release, so they would otherwise
            // stay down.
            input.ReleaseAll();
            break;
        default:
            break;
    }
    return false;
}

}  // namespace Platform::Scene
