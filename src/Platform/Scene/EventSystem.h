#pragma once
// Routes the window's pointer, touch, wheel and key input into the scene layer
// as it arrives. A pointer event goes to the topmost pointer target under the
// point: root canvases by sorting order, then objects by hierarchy order (later
// siblings and children above), skipping inactive objects and subtrees whose
// canvas group does not block raycasts. A target is an object one of whose
// graphics (items that fill it) has a true `raycastTarget` property. Each kind
// of event then bubbles from the target to the nearest object with a handler.
//
// Qt still delivers every event to its own items after this, so controls that
// take focus or text keep working. Owned by the Stage; main thread only.
#include <QObject>
#include <QPointer>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Scene/PointerEvents.h"

class QQuickWindow;

namespace Platform::Scene {

class Node;

class EventSystem : public QObject {
    Q_OBJECT
public:
    explicit EventSystem(QQuickWindow& window);
    ~EventSystem() override;

    /// The object whose pointer-target graphic is topmost at a window point (pixels, y-up).
    Object Raycast(Vec2 screen) const;

    /// The selected object: the nearest selectable object at or above the last press, or none.
    Object Selected() const;
    /// Its name, or none when nothing is selected.
    std::optional<std::string> SelectedName() const;
    void SetSelected(Object object);

    // The pointer entry points, as the window's events call them; y-up window pixels.
    void Press(int pointerId, PointerButton button, Vec2 position);
    void Move(int pointerId, Vec2 position);
    void Release(int pointerId, PointerButton button, Vec2 position);
    /// The mouse left the window.
    void Leave();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Pointer {
        PointerEventData data;
        QPointer<Node> press;
        QPointer<Node> drag;
    };
    void Hover(std::vector<QPointer<Node>>& chain, Node* target, PointerEventData& data);
    Vec2 FromQt(QPointF position) const;

    QQuickWindow& window_;
    std::map<std::pair<int, int>, Pointer> pointers_;     // by pointer id and button
    std::map<int, std::vector<QPointer<Node>>> hovered_;  // by pointer id, target first
    QPointer<Node> selected_;
    // How far (pixels) a pressed pointer moves before a drag begins.
    double dragThreshold_ = 10;
};

}  // namespace Platform::Scene
