#include "Platform/Scene/Object.h"

#include <QQuickWindow>

#include <algorithm>

#include "Core/Log.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/FrameLoop.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/SceneManager.h"
#include "Platform/Scene/Stage.h"

namespace Platform::Scene {

namespace {

Node* MakeNode(std::string name, Node* parent, bool activeSelf) {
    Scene* scene = nullptr;
    QQuickItem* stageRoot = nullptr;
    if (!parent) {
        auto* stage = Stage::Current();
        if (!stage) {
            Core::Log::Error("cannot make object " + name + ": there is no stage");
            return nullptr;
        }
        scene = &stage->Scenes().Target();
        stageRoot = &stage->Root();
    }
    auto* node = new Node(parent, scene, stageRoot);
    node->name = std::move(name);
    node->setObjectName(QString::fromStdString(node->name));
    node->activeSelf = activeSelf;
    node->ApplyVisible();
    node->Layout();
    node->RefreshActive();
    return node;
}

Node* CloneTree(const Node& source, Node* parent, std::string name) {
    // Taken first: a copy placed inside its own template must not copy itself.
    const auto children = source.ChildNodes();
    Node* copy = MakeNode(std::move(name), parent, false);
    if (!copy) return nullptr;
    copy->anchorMin = source.anchorMin;
    copy->anchorMax = source.anchorMax;
    copy->pivot = source.pivot;
    copy->anchoredPosition = source.anchoredPosition;
    copy->sizeDelta = source.sizeDelta;
    copy->rotation = source.rotation;
    copy->scale = source.scale;
    copy->canvas = source.canvas;
    copy->interactable = source.interactable;
    copy->blocksRaycasts = source.blocksRaycasts;
    copy->selectable = source.selectable;
    copy->sortingOrder = source.sortingOrder;
    copy->setZ(source.z());
    copy->setOpacity(source.opacity());
    copy->Layout();
    Object handle(copy);
    for (const auto& component : source.components) {
        if (component->Destroying()) continue;
        if (auto cloned = component->Clone()) handle.Attach(std::move(cloned));
    }
    for (auto* child : children) {
        if (!child->destroying) CloneTree(*child, copy, child->name);
    }
    copy->activeSelf = source.activeSelf;
    copy->ApplyVisible();
    return copy;
}

}  // namespace

Object::Object(Node* node) : node_(node), bound_(node != nullptr) {}

bool operator==(const Object& a, const Object& b) { return a.node_.data() == b.node_.data(); }

Node* Object::Live() const { return node_ && !node_->destroying ? node_.data() : nullptr; }
Node* Object::GetNode() const { return Live(); }
QQuickItem* Object::Item() const { return Live(); }
Object::operator bool() const { return Live() != nullptr; }

Object Object::Create(std::string name) { return Object(MakeNode(std::move(name), nullptr, true)); }

Object Object::Create(std::string name, Object parent) {
    if (parent.bound_ && !parent.Live()) {
        Core::Log::Error("cannot make object " + name + ": its parent is gone");
        return {};
    }
    return Object(MakeNode(std::move(name), parent.Live(), true));
}

Object Object::CreateFilling(std::string name, Object parent) {
    Object child = Create(std::move(name), parent);
    child.SetAnchors({0, 0}, {1, 1});
    child.SetSizeDelta({0, 0});
    child.SetAnchoredPosition({0, 0});
    return child;
}

std::string Object::Name() const { return Live() ? Live()->name : std::string(); }

void Object::SetName(std::string name) {
    if (Node* node = Live()) {
        node->name = std::move(name);
        node->setObjectName(QString::fromStdString(node->name));
    }
}

Object Object::Parent() const {
    Node* node = Live();
    return node ? Object(node->ParentNode()) : Object();
}

void Object::SetParent(Object parent, bool keepScreenPosition) {
    Node* node = Live();
    if (!node) return;
    if (parent.bound_ && !parent.Live()) {
        Core::Log::Error("cannot move object " + node->name + ": its new parent is gone");
        return;
    }
    Node* target = parent.Live();
    for (Node* at = target; at; at = at->ParentNode()) {
        if (at == node) {
            Core::Log::Error("cannot move object " + node->name + " under itself");
            return;
        }
    }
    if (target == node->ParentNode() && (target || node->scene)) return;
    const Vec2 screen = PivotOnScreen();
    Scene* scene = node->SceneOf();
    node->Reparent(target, scene, node->window() ? node->window()->contentItem() : node->Root()->parentItem());
    node->Layout();
    if (keepScreenPosition) SetLocalPosition(parent ? parent.ScreenToLocal(screen) : screen);
    node->RefreshActive();
}

std::vector<Object> Object::Children() const {
    std::vector<Object> children;
    if (Node* node = Live()) {
        for (auto* child : node->ChildNodes()) {
            if (!child->destroying) children.emplace_back(child);
        }
    }
    return children;
}

size_t Object::ChildCount() const { return Children().size(); }

Object Object::Child(size_t index) const {
    auto children = Children();
    return index < children.size() ? children[index] : Object();
}

int Object::SiblingIndex() const {
    Node* node = Live();
    if (!node || !node->parentItem()) return -1;
    int index = 0;
    for (auto* item : node->parentItem()->childItems()) {
        if (item == node) return index;
        if (qobject_cast<Node*>(item)) ++index;
    }
    return -1;
}

void Object::SetSiblingIndex(int index) {
    Node* node = Live();
    if (!node || !node->parentItem()) return;
    std::vector<Node*> siblings;
    for (auto* item : node->parentItem()->childItems()) {
        if (auto* sibling = qobject_cast<Node*>(item); sibling && sibling != node) siblings.push_back(sibling);
    }
    if (siblings.empty()) return;
    if (index >= 0 && size_t(index) < siblings.size()) {
        node->stackBefore(siblings[size_t(index)]);
    } else {
        node->stackAfter(siblings.back());
    }
}

void Object::SetAsLastSibling() { SetSiblingIndex(-1); }

Object Object::Find(std::string_view path) const {
    Node* at = Live();
    while (at && !path.empty()) {
        const auto slash = path.find('/');
        const auto name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (name.empty()) continue;
        Node* next = nullptr;
        for (auto* child : at->ChildNodes()) {
            if (!child->destroying && child->name == name) {
                next = child;
                break;
            }
        }
        at = next;
    }
    return Object(at);
}

Scene* Object::GetScene() const { return Live() ? Live()->SceneOf() : nullptr; }

bool Object::ActiveSelf() const { return Live() && Live()->activeSelf; }
bool Object::ActiveInHierarchy() const { return Live() && Live()->active; }

void Object::SetActive(bool active) {
    Node* node = Live();
    if (!node || node->activeSelf == active) return;
    node->activeSelf = active;
    node->ApplyVisible();
    node->RefreshActive();
}

}  // namespace Platform::Scene

namespace Platform::Scene {

Object Object::Clone() const { return Clone(Object()); }

Object Object::Clone(Object parent) const {
    Node* node = Live();
    if (!node || (parent.bound_ && !parent.Live())) return {};
    Node* copy = CloneTree(*node, parent.Live(), node->name + "(Clone)");
    if (!copy) return {};
    copy->RefreshActive();
    return Object(copy);
}

void Object::Destroy() {
    Node* node = Live();
    if (!node) return;
    node->MarkDestroying();
    FrameLoop::Main().DestroyAtEndOfFrame(node);
}

}  // namespace Platform::Scene
