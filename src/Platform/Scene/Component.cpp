/*
 * Drives a component's hooks from flags that record which of them have already run. SetEnabled
 * goes through Sync, which compares the wanted state with the last one reported, while Destroy
 * only sets a flag and queues the removal. RunDestroy calls OnDestroy at most once, and only after
 * an Awake.
 */
#include "Platform/Scene/Component.h"

#include "Platform/Scene/FrameLoop.h"
#include "Platform/Scene/Node.h"

namespace Platform::Scene {

Component::~Component() { FrameLoop::Main().Unregister(this); }

Object Component::GetObject() const {
    if (!node_ || node_->destroying) return {};
    return Object(node_);
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Sync();
}

void Component::Destroy() {
    if (destroying_ || !node_) return;
    destroying_ = true;
    FrameLoop::Main().DestroyAtEndOfFrame(node_, this);
}

void Component::Sync() {
    if (!node_ || destroyed_) return;
    if (node_->active && !destroying_ && !awoken_) {
        awoken_ = true;
        Awake();
    }
    // Worked out after Awake, so a component that disables itself there gets no OnEnable.
    const bool should = enabled_ && node_->active && !destroying_;
    if (should == enabledState_) return;
    enabledState_ = should;
    if (should) {
        OnEnable();
    } else {
        OnDisable();
    }
}

void Component::RunStart() {
    started_ = true;
    Start();
}

void Component::RunUpdate() { Update(); }

void Component::RunDestroy() {
    if (destroyed_) return;
    destroyed_ = true;
    if (awoken_) OnDestroy();
}

}  // namespace Platform::Scene
