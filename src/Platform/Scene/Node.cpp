/*
 * Keeps the tree of scene objects as Qt Quick items: child nodes hang from their parent's layer,
 * so a parent lookup climbs two items and a child lookup reads the layer. Layout turns the rect
 * fields into a Qt position, size and transform, and a change of size lays out the child nodes,
 * which carries it down the tree. Active state also flows downwards, components before child
 * nodes, while teardown works from the leaves up. Component hooks may change the tree during these
 * walks, hence the guarded pointers and rechecked counts.
 */
#include "Platform/Scene/Node.h"

#include <QPointer>

#include <algorithm>
#include <cmath>

#include "Platform/Scene/Component.h"
#include "Platform/Scene/PivotTransform.h"
#include "Platform/Scene/SceneManager.h"

namespace Platform::Scene {

// Blends the two ratios as logarithms, so that doubling one axis and halving the other cancel out
// at match 0.5: a 3840x540 window on a 1920x1080 design gives 1 and -1, hence a factor of 1. Empty
// sizes also yield 1, because they have no logarithm and Layout divides by the result.
double CanvasScaler::ScaleFactor(Vec2 screen) const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    const double byWidth = std::log2(screen.x / referenceResolution.x);
    const double byHeight = std::log2(screen.y / referenceResolution.y);
    const double m = std::clamp(match, 0.0, 1.0);
    return std::exp2(byWidth + (byHeight - byWidth) * m);
}

Node::Node(Node* parent, Scene* scene, QQuickItem* stageRoot)
    : layer_(new QQuickItem(this)), transform_(new PivotTransform(this)) {
    layer_->setParentItem(this);
    layer_->setZ(1);  // child objects draw over this object's own graphics
    transform_->appendToItem(this);
    Reparent(parent, scene, stageRoot);
}

Node::~Node() { components.clear(); }

// Only roots store a scene; SceneOf climbs to the root for it. Layout and active state are not
// refreshed here, so both are left to the caller.
void Node::Reparent(Node* parent, Scene* inScene, QQuickItem* stageRoot) {
    QQuickItem* above = parent ? parent->Layer() : stageRoot;
    scene = parent ? nullptr : inScene;
    setParentItem(above);
    setParent(above);  // the parent item owns the node
    ApplyVisible();
}

// Ancestors need no check, since Qt hides whatever lies under a hidden item.
void Node::ApplyVisible() { setVisible(activeSelf && (!scene || scene->Activated())); }

Node* Node::ParentNode() const {
    if (scene) return nullptr;
    auto* above = parentItem();
    return above ? qobject_cast<Node*>(above->parentItem()) : nullptr;
}

Node* Node::Root() {
    Node* at = this;
    while (Node* up = at->ParentNode()) at = up;
    return at;
}

std::vector<Node*> Node::ChildNodes() const {
    std::vector<Node*> nodes;
    for (auto* item : layer_->childItems()) {
        if (auto* node = qobject_cast<Node*>(item)) nodes.push_back(node);
    }
    return nodes;
}

Node* Node::Enclosing(QQuickItem* item) {
    for (; item; item = item->parentItem()) {
        auto* node = qobject_cast<Node*>(item);
        if (node) return node;
    }
    return nullptr;
}

Vec2 Node::ParentSize() const {
    if (Node* up = ParentNode()) return {up->width(), up->height()};
    if (auto* above = parentItem()) return {above->width(), above->height()};
    return {};
}

void Node::Layout() {
    const Vec2 parent = ParentSize();
    if (canvas) {
        const double factor = canvas->ScaleFactor(parent);
        setPosition({0, 0});
        setSize({parent.x / factor, parent.y / factor});
        transform_->Set({0, 0}, 0, factor, factor);
        return;
    }
    const Vec2 low{anchorMin.x * parent.x, anchorMin.y * parent.y};
    const Vec2 high{anchorMax.x * parent.x, anchorMax.y * parent.y};
    const Vec2 size{high.x - low.x + sizeDelta.x, high.y - low.y + sizeDelta.y};
    const Vec2 reference{low.x + (high.x - low.x) * pivot.x, low.y + (high.y - low.y) * pivot.y};
    // In a 400x300 parent, with anchors and pivot at 0.5, sizeDelta 100x100 and anchoredPosition
    // (10, 20), the pivot lands at (210, 170), so left is 160, bottom is 120 and Qt's y is 300 -
    // 220 = 80.
    const Vec2 at = reference + anchoredPosition;
    const double left = at.x - pivot.x * size.x;
    const double bottom = at.y - pivot.y * size.y;
    // Qt measures from the parent's top edge, downwards.
    setPosition({left, parent.y - (bottom + size.y)});
    setSize({std::max(0.0, size.x), std::max(0.0, size.y)});
    transform_->Set({pivot.x * size.x, (1 - pivot.y) * size.y}, rotation, scale.x, scale.y);
}

void Node::itemChange(ItemChange change, const ItemChangeData& value) {
    // A graphic that nobody owns is deleted with the object that shows it.
    if (change == ItemChildAddedChange && value.item && !value.item->parent()) value.item->setParent(this);
    QQuickItem::itemChange(change, value);
}

void Node::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() == oldGeometry.size()) return;
    layer_->setSize(newGeometry.size());
    for (auto* child : ChildNodes()) child->Layout();
}

void Node::RefreshActive() {
    Node* up = ParentNode();
    const bool now = activeSelf && !destroying && (up ? up->active : scene && scene->Activated());
    // An unchanged node ends the walk, as its children depend on nothing else above them.
    if (now == active) return;
    active = now;
    QPointer<Node> self(this);
    // A hook may add components or children; walk what was there when the change began.
    const size_t count = components.size();
    for (size_t i = 0; i < count && i < components.size(); ++i) {
        components[i]->Sync();
        if (!self) return;
    }
    std::vector<QPointer<Node>> children;
    for (auto* child : ChildNodes()) children.emplace_back(child);
    for (auto& child : children) {
        if (child) child->RefreshActive();
    }
}

void Node::MarkDestroying() {
    destroying = true;
    for (auto& component : components) component->destroying_ = true;
    for (auto* child : ChildNodes()) child->MarkDestroying();
}

void Node::TearDown() {
    std::vector<QPointer<Node>> children;
    for (auto* child : ChildNodes()) children.emplace_back(child);
    for (auto& child : children) {
        if (child) child->TearDown();
    }
    destroying = true;
    active = false;
    for (size_t i = 0; i < components.size(); ++i) {
        components[i]->destroying_ = true;
        components[i]->Sync();
    }
    // A separate pass, so that every component has been synced with the node inactive before the
    // first destroy hook runs.
    for (size_t i = 0; i < components.size(); ++i) components[i]->RunDestroy();
    components.clear();
}

}  // namespace Platform::Scene
