/*
 * Apply sets the parent's clip and remembers its earlier value, and Release restores it;
 * construction, switching and reparenting all go through Apply.
 */
#include "Platform/Ui/Mask.h"

namespace Platform::Ui {

Mask::Mask(QQuickItem* parent) : Control(parent, false) { Apply(); }

Mask::~Mask() { Release(); }

void Mask::SetActive(bool active) {
    if (active == active_) return;
    active_ = active;
    Apply();
    emit activeChanged();
}

void Mask::itemChange(ItemChange change, const ItemChangeData& data) {
    Control::itemChange(change, data);
    if (change == ItemParentHasChanged) Apply();
}

void Mask::Release() {
    if (clipped_) clipped_->setClip(hadClip_);
    clipped_ = nullptr;
}

void Mask::Apply() {
    QQuickItem* parent = parentItem();
    if (!active_ || parent != clipped_) Release();
    // Once applied, stop here: reading the clip again would save our own `true` as the earlier
    // value.
    if (!active_ || !parent || clipped_) return;
    clipped_ = parent;
    hadClip_ = parent->clip();
    parent->setClip(true);
}

}  // namespace Platform::Ui
