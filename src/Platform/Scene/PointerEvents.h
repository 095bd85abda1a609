#pragma once
// Pointer events and the handler interfaces a component implements to receive
// them. The event system finds the topmost pointer target under the pointer and
// delivers each kind of event to the nearest object at or above the target that
// has a handler for that kind: a component implements, say, PointerClickHandler
// alongside Component. Positions are window pixels, y-up from the bottom-left.
#include "Platform/Scene/Geometry.h"
#include "Platform/Scene/Object.h"

namespace Platform::Scene {

enum class PointerButton { Left, Right, Middle };

/// One pointer's state as an event is delivered. Handlers may read it and may not keep it.
struct PointerEventData {
    int pointerId = -1;  ///< -1 for the mouse, else the touch point's id
    PointerButton button = PointerButton::Left;
    Vec2 position;
    Vec2 delta;  ///< movement since the previous event of this pointer
    Vec2 pressPosition;
    Object target;        ///< the object whose graphic was hit
    Object pointerPress;  ///< the object that took the press
    Object pointerDrag;   ///< the object that takes the drag
    bool dragging = false;
    bool eligibleForClick = false;
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& event) = 0;
};
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& event) = 0;
};
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& event) = 0;
};
class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& event) = 0;
};
class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& event) = 0;
};
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& event) = 0;
};
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerEventData& event) = 0;
};
class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& event) = 0;
};
class DropHandler {
public:
    virtual ~DropHandler() = default;
    virtual void OnDrop(PointerEventData& event) = 0;
};

}  // namespace Platform::Scene
