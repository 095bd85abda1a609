// The rect transform, canvas group, sorting and components of Object.
#include <QQuickWindow>

#include <algorithm>

#include "Platform/Scene/Component.h"
#include "Platform/Scene/FrameLoop.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Object.h"

namespace Platform::Scene {

namespace {

// The pivot of the parent rect, y-up from its bottom-left; a root's parent is the window.
Vec2 ParentPivotPoint(const Node& node) {
    if (Node* parent = node.ParentNode())
        return {parent->pivot.x * parent->width(), parent->pivot.y * parent->height()};
    return {};
}

// The anchors' reference point for the pivot, y-up from the parent's bottom-left.
Vec2 AnchorReference(const Node& node) {
    const Vec2 parent = node.ParentSize();
    const Vec2 low{node.anchorMin.x * parent.x, node.anchorMin.y * parent.y};
    const Vec2 high{node.anchorMax.x * parent.x, node.anchorMax.y * parent.y};
    return {low.x + (high.x - low.x) * node.pivot.x, low.y + (high.y - low.y) * node.pivot.y};
}

double WindowHeight(const Node& node) { return node.window() ? node.window()->height() : 0; }

template <class T>
void SetAndLayOut(Node* node, T Node::*field, T value) {
    if (!node || node->*field == value) return;
    node->*field = value;
    node->Layout();
}

}  // namespace

Vec2 Object::AnchorMin() const { return Live() ? Live()->anchorMin : Vec2{}; }
Vec2 Object::AnchorMax() const { return Live() ? Live()->anchorMax : Vec2{}; }

void Object::SetAnchors(Vec2 min, Vec2 max) {
    Node* node = Live();
    if (!node || (node->anchorMin == min && node->anchorMax == max)) return;
    node->anchorMin = min;
    node->anchorMax = max;
    node->Layout();
}

Vec2 Object::Pivot() const { return Live() ? Live()->pivot : Vec2{}; }
void Object::SetPivot(Vec2 pivot) { SetAndLayOut(Live(), &Node::pivot, pivot); }
Vec2 Object::AnchoredPosition() const { return Live() ? Live()->anchoredPosition : Vec2{}; }
void Object::SetAnchoredPosition(Vec2 position) { SetAndLayOut(Live(), &Node::anchoredPosition, position); }
Vec2 Object::SizeDelta() const { return Live() ? Live()->sizeDelta : Vec2{}; }
void Object::SetSizeDelta(Vec2 size) { SetAndLayOut(Live(), &Node::sizeDelta, size); }
double Object::Rotation() const { return Live() ? Live()->rotation : 0; }
void Object::SetRotation(double degrees) { SetAndLayOut(Live(), &Node::rotation, degrees); }
Vec2 Object::Scale() const { return Live() ? Live()->scale : Vec2{}; }
void Object::SetScale(Vec2 scale) { SetAndLayOut(Live(), &Node::scale, scale); }

Vec2 Object::Size() const {
    Node* node = Live();
    if (!node) return {};
    if (node->canvas) return {node->width(), node->height()};
    const Vec2 parent = node->ParentSize();
    return {(node->anchorMax.x - node->anchorMin.x) * parent.x + node->sizeDelta.x,
            (node->anchorMax.y - node->anchorMin.y) * parent.y + node->sizeDelta.y};
}

Vec2 Object::LocalPosition() const {
    Node* node = Live();
    if (!node) return {};
    return AnchorReference(*node) + node->anchoredPosition - ParentPivotPoint(*node);
}

void Object::SetLocalPosition(Vec2 position) {
    Node* node = Live();
    if (!node) return;
    SetAnchoredPosition(position + ParentPivotPoint(*node) - AnchorReference(*node));
}

Vec2 Object::ScreenToLocal(Vec2 screen) const {
    Node* node = Live();
    if (!node) return {};
    const QPointF local = node->mapFromScene(QPointF(screen.x, WindowHeight(*node) - screen.y));
    return {local.x() - node->pivot.x * node->width(), (node->height() - local.y()) - node->pivot.y * node->height()};
}

Vec2 Object::PivotOnScreen() const {
    Node* node = Live();
    if (!node) return {};
    const QPointF at = node->mapToScene(QPointF(node->pivot.x * node->width(), (1 - node->pivot.y) * node->height()));
    return {at.x(), WindowHeight(*node) - at.y()};
}

double Object::Alpha() const { return Live() ? Live()->opacity() : 0; }
void Object::SetAlpha(double alpha) {
    if (Node* node = Live()) node->setOpacity(std::clamp(alpha, 0.0, 1.0));
}

bool Object::Interactable() const { return Live() && Live()->interactable; }
void Object::SetInteractable(bool interactable) {
    if (Node* node = Live()) node->interactable = interactable;
}

bool Object::InteractableInHierarchy() const {
    Node* node = Live();
    if (!node) return false;
    for (Node* at = node; at; at = at->ParentNode()) {
        if (!at->interactable) return false;
    }
    return true;
}

bool Object::BlocksRaycasts() const { return Live() && Live()->blocksRaycasts; }
void Object::SetBlocksRaycasts(bool blocks) {
    if (Node* node = Live()) node->blocksRaycasts = blocks;
}

int Object::SortingOrder() const { return Live() ? Live()->sortingOrder : 0; }
void Object::SetSortingOrder(int order) {
    if (Node* node = Live()) {
        node->sortingOrder = order;
        node->setZ(order);
    }
}

void Object::SetCanvasScaler(const CanvasScaler& scaler) {
    if (Node* node = Live()) {
        node->canvas = scaler;
        node->Layout();
    }
}

std::optional<CanvasScaler> Object::GetCanvasScaler() const { return Live() ? Live()->canvas : std::nullopt; }

bool Object::Selectable() const { return Live() && Live()->selectable; }
void Object::SetSelectable(bool selectable) {
    if (Node* node = Live()) node->selectable = selectable;
}

Component* Object::Attach(std::unique_ptr<Component> component) {
    Node* node = Live();
    if (!node || !component) return nullptr;
    Component* attached = component.get();
    attached->node_ = node;
    node->components.push_back(std::move(component));
    FrameLoop::Main().Register(attached);
    QPointer<Node> alive(node);
    attached->OnAttach();
    if (alive) attached->Sync();
    return attached;
}

std::vector<Component*> Object::Components() const {
    std::vector<Component*> components;
    if (Node* node = Live()) {
        for (auto& component : node->components) {
            if (!component->Destroying()) components.push_back(component.get());
        }
    }
    return components;
}

}  // namespace Platform::Scene
