/*
 * Ties a control to its current parent: construction and every later change of parent go through
 * FollowParent, which replaces the size connections and fits at once.
 */
#include "Platform/Ui/Control.h"

namespace Platform::Ui {

Control::Control(QQuickItem* parent, bool raycastTarget) : QQuickItem(parent), raycastTarget_(raycastTarget) {
    // The base constructor cannot reach this class's itemChange, so the first parent is followed
    // here.
    FollowParent();
}

void Control::SetRaycastTarget(bool target) {
    if (target == raycastTarget_) return;
    raycastTarget_ = target;
    emit raycastTargetChanged();
}

void Control::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemParentHasChanged) FollowParent();
}

void Control::FollowParent() {
    // Otherwise a former parent's resizing would still trigger a fit.
    disconnect(widthConnection_);
    disconnect(heightConnection_);
    QQuickItem* parent = parentItem();
    if (!parent) return;
    auto fit = [this] {
        if (QQuickItem* p = parentItem()) {
            setPosition(QPointF(0, 0));
            setSize(p->size());
        }
    };
    widthConnection_ = connect(parent, &QQuickItem::widthChanged, this, fit);
    heightConnection_ = connect(parent, &QQuickItem::heightChanged, this, fit);
    fit();
}

}  // namespace Platform::Ui
