#pragma once
// The Qt Quick item behind every scene object. Code outside this folder holds
// an Object handle, never a Node; graphics (plain items that fill the object)
// may be parented to Object::Item(), and the object owns them from then on
// (unless they already have an owner). Root objects of every scene are siblings
// under the stage's root item, so root canvases sort against each other
// whichever scene they belong to.
//
// A node draws its own graphics first and its child objects above them: child
// nodes live in an inner layer item stacked over the graphics.
#include <QQuickItem>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Scene/Geometry.h"

namespace Platform::Scene {

class Component;
class PivotTransform;
class Scene;

class Node : public QQuickItem {
    Q_OBJECT
public:
    /// A child of `parent`, or, with `parent` none, a root of `scene` under `stageRoot`.
    Node(Node* parent, Scene* scene, QQuickItem* stageRoot);
    ~Node() override;

    std::string name;
    Scene* scene = nullptr;  // roots only: the scene that holds them

    // Rect transform, y-up, relative to the parent's rect.
    Vec2 anchorMin{0.5, 0.5};
    Vec2 anchorMax{0.5, 0.5};
    Vec2 pivot{0.5, 0.5};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};
    double rotation = 0;
    Vec2 scale{1, 1};
    std::optional<CanvasScaler> canvas;  // root canvases only

    // Canvas group; the alpha is the item's opacity, which Qt multiplies down the tree.
    bool interactable = true;
    bool blocksRaycasts = true;
    bool selectable = false;
    int sortingOrder = 0;

    bool activeSelf = true;
    bool active = false;  // active in hierarchy, as last refreshed
    bool destroying = false;

    std::vector<std::unique_ptr<Component>> components;

    /// The item that child objects are parented to.
    QQuickItem* Layer() const { return layer_; }
    /// The parent object; none for a root object.
    Node* ParentNode() const;
    Node* Root();
    Scene* SceneOf() { return Root()->scene; }
    std::vector<Node*> ChildNodes() const;
    /// Moves the node under `parent`, or makes it a root of `scene` under `stageRoot`.
    void Reparent(Node* parent, Scene* scene, QQuickItem* stageRoot);
    /// Shows the item exactly when the object is active itself (and, for a root, its scene is activated).
    void ApplyVisible();

    Vec2 ParentSize() const;
    /// Places and sizes the item from the rect fields and the parent's size.
    void Layout();
    /// Recomputes active-in-hierarchy down the subtree and runs the hooks that change brings.
    void RefreshActive();
    /// Marks the subtree as on its way out: it no longer updates, takes input or shows up in searches.
    void MarkDestroying();
    /// Runs the disable and destroy hooks of the whole subtree, children first, and
    /// forgets its components; the caller deletes the node afterwards.
    void TearDown();

    /// The node of an item, or of the nearest item above it that is one.
    static Node* Enclosing(QQuickItem* item);

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    QQuickItem* layer_;
    PivotTransform* transform_;
};

}  // namespace Platform::Scene
