#pragma once
// A scene object: a named node of the stage tree with a y-up rect transform, a
// canvas group, a sorting order and attached components.
//
// Object is a thin handle (copy it freely). The stage owns the object itself:
// its scene, or its parent object, destroys it. A handle whose object is gone
// tests false; reading through it gives defaults and changing through it does
// nothing, so a late callback can never touch freed memory.
//
// Coordinates are y-up design units of the parent's rect. Anchors and pivot
// are fractions of a rect from its bottom-left corner.
#include <QPointer>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Platform/Scene/Geometry.h"

class QQuickItem;

namespace Platform::Scene {

class Component;
class Node;
class Scene;

class Object {
public:
    Object() = default;
    explicit Object(Node* node);

    /// A new active object under `parent`, or a root of the scene being loaded
    /// (else the active scene) when no parent is given. None, with an error line,
    /// when there is no stage or `parent` names an object that is gone.
    static Object Create(std::string name, Object parent);
    static Object Create(std::string name);
    /// As Create, stretched over the whole rect of `parent`.
    static Object CreateFilling(std::string name, Object parent);

    /// True while the object exists and has not been destroyed.
    explicit operator bool() const;
    friend bool operator==(const Object& a, const Object& b);

    std::string Name() const;
    void SetName(std::string name);

    // Hierarchy.
    Object Parent() const;
    /// Moves the object under `parent` (none: a root of its current scene). With
    /// `keepScreenPosition` its pivot stays where it is on screen; otherwise its rect
    /// settings are kept and it is laid out in the new parent. A parent that is gone,
    /// or one inside this object, is refused with an error line.
    void SetParent(Object parent, bool keepScreenPosition = false);
    std::vector<Object> Children() const;
    size_t ChildCount() const;
    Object Child(size_t index) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    /// The descendant at a "/"-separated path of names ("a/b/c"), first match at each step.
    Object Find(std::string_view path) const;
    /// The scene that holds the object's root, or none.
    Scene* GetScene() const;

    // Activity.
    bool ActiveSelf() const;
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // Rect transform.
    Vec2 AnchorMin() const;
    Vec2 AnchorMax() const;
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const;
    void SetPivot(Vec2 pivot);
    /// The pivot's offset from the anchors' reference point.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    /// The pivot's offset from the parent's pivot.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position);
    /// Size minus the span of the anchors; the size itself when both anchors meet.
    Vec2 SizeDelta() const;
    void SetSizeDelta(Vec2 size);
    /// The rect's laid-out size.
    Vec2 Size() const;
    /// Degrees, counter-clockwise on screen, about the pivot.
    double Rotation() const;
    void SetRotation(double degrees);
    /// Signed: a negative axis mirrors the object about its pivot.
    Vec2 Scale() const;
    void SetScale(Vec2 scale);
    /// A window point (pixels, y-up from the bottom-left) in this rect's units, relative to its pivot.
    Vec2 ScreenToLocal(Vec2 screen) const;
    /// The pivot's window point (pixels, y-up from the bottom-left).
    Vec2 PivotOnScreen() const;

    // Canvas group: the alpha multiplies down the tree; with blocks-raycasts off
    // nothing in the subtree takes the pointer; interactable is read by controls.
    double Alpha() const;
    void SetAlpha(double alpha);
    bool Interactable() const;
    void SetInteractable(bool interactable);
    /// False when this object or one above it is not interactable.
    bool InteractableInHierarchy() const;
    bool BlocksRaycasts() const;
    void SetBlocksRaycasts(bool blocks);

    /// Higher draws on top of its siblings (and, for root canvases, of other canvases).
    int SortingOrder() const;
    void SetSortingOrder(int order);

    /// A root object becomes a canvas: laid out over the window at the scaler's design size.
    void SetCanvasScaler(const CanvasScaler& scaler);
    std::optional<CanvasScaler> GetCanvasScaler() const;

    /// A selectable object becomes the selected object when pressed.
    bool Selectable() const;
    void SetSelectable(bool selectable);

    // Components.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component* Attach(std::unique_ptr<Component> component);
    std::vector<Component*> Components() const;
    template <class T>
    T* GetComponent() const {
        for (auto* component : Components()) {
            if (auto* found = dynamic_cast<T*>(component)) return found;
        }
        return nullptr;
    }

    /// A deep copy of this object, its components (by their Clone hook) and its
    /// children, placed under `parent` (none: a root of the scene being loaded or the
    /// active scene). The copy's name gains "(Clone)".
    Object Clone(Object parent) const;
    Object Clone() const;

    /// Destroys the object and its subtree at the end of the frame. From now on the
    /// handle tests false and no hook of the subtree but disable and destroy runs.
    void Destroy();

    /// The item to parent graphics to; none for a dead handle. The object deletes the
    /// graphics that have no other owner. Graphics at a z below 1
    /// draw under the object's children.
    QQuickItem* Item() const;
    Node* GetNode() const;

private:
    Node* Live() const;
    QPointer<Node> node_;
    bool bound_ = false;  // made for an object, which may since be gone
};

}  // namespace Platform::Scene
