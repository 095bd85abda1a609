#pragma once
// Behaviour attached to a scene object. The object owns its components; a
// component never outlives it. Hooks run on the main thread:
//   OnAttach   at once when added (the object is reachable from here on)
//   Awake      the first time the object is active in the hierarchy
//   OnEnable   each time the component becomes enabled on an active object
//   OnDisable  each time that stops (also before OnDestroy)
//   Start      at the start of the first frame after the first OnEnable
//   Update     each frame, while enabled on an active object and SetUpdating(true)
//   OnDestroy  at the end of the frame in which it, or its object, was destroyed (after Awake)
// A component that has nothing to do each frame leaves updating off, or says so
// through WantsFrames, so the program can stop drawing while nothing changes.
#include <cstddef>
#include <memory>

#include "Platform/Scene/Object.h"

namespace Platform::Scene {

class Node;

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    /// The object this is attached to.
    Object GetObject() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, attached to an object active in the hierarchy, and not being destroyed.
    bool ActiveAndEnabled() const { return enabledState_ && !destroying_; }

    bool Updating() const { return updating_; }
    void SetUpdating(bool updating) { updating_ = updating; }
    /// Whether an updating component has per-frame work now. One that answers false lets the
    /// loop rest; its Update still runs on every frame that ticks for another reason.
    virtual bool WantsFrames() const { return true; }

    /// Removes the component at the end of the frame.
    void Destroy();
    bool Destroying() const { return destroying_; }

    /// Copy hook of Object::Clone: a new component with this one's settings, not yet
    /// attached. The default leaves the component out of copies.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }

protected:
    virtual void OnAttach() {}
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDestroy() {}

private:
    friend class Node;
    friend class Object;
    friend class FrameLoop;

    /// Brings the hooks in line with the enabled flag and the object's activity.
    void Sync();
    void RunStart();
    void RunUpdate();
    void RunDestroy();

    Node* node_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledState_ = false;
    bool started_ = false;
    bool updating_ = false;
    bool destroying_ = false;
    bool destroyed_ = false;
    size_t loopIndex_ = static_cast<size_t>(-1);

public:
    /// For the frame loop: Start is due.
    bool StartDue() const { return enabledState_ && !started_ && !destroying_; }
};

}  // namespace Platform::Scene
