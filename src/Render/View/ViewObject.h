#pragma once
// A view: the engine-side visual part of a stage object or a scene, an engine
// object with UI parts that is built once and then reused. Views come from the
// pools of ViewObjectManager; a borrower names, attaches, shows and styles the
// view it gets and gives it back when it is done. The views themselves only
// build their parts, reset them and switch them on and off.
//
// A view is a component of its own engine object and goes with it. A borrower
// therefore keeps the view's container beside the view and treats the view as
// gone once the container is. Tweens on a view name its object by
// TweenTarget(container), so that StopTweens() reaches them all.
#include <any>
#include <string>

#include <QQuickItem>

#include "Platform/Scene/Component.h"
#include "Platform/Scene/Object.h"
#include "Platform/Tween/Track.h"

namespace Render::View::ViewObjects {

class IViewObject {
public:
    virtual ~IViewObject() = default;
    virtual bool Visible() const = 0;
    /// Builds the parts, once.
    virtual void Prepare() = 0;
    virtual Platform::Scene::Object GetContainer() const = 0;
    /// Names the view's engine object.
    virtual void SetTitle(const std::string& title) = 0;
    virtual void EnableClick(bool enable) = 0;
    virtual void SetConfig(const std::any& config) = 0;
    virtual void SetVisible(bool visible) = 0;
    /// Puts the parts back as a fresh view has them.
    virtual void ResetView() = 0;
};

/// The tween target that names an engine object (its transform and canvas group alike).
inline Platform::Tween::Target TweenTarget(const Platform::Scene::Object& object) { return object.GetNode(); }
/// Stops every tween running on `object`.
void StopTweens(const Platform::Scene::Object& object);

/// The first graphic of type T on `object` (a UI part covering it), or none.
template <class T>
T* FindGraphic(const Platform::Scene::Object& object) {
    QQuickItem* item = object.Item();
    if (!item) return nullptr;
    for (auto* child : item->childItems()) {
        if (auto* found = qobject_cast<T*>(child)) return found;
    }
    return nullptr;
}

/// The graphic of type T on `object`, added when missing (none for a dead object).
template <class T>
T* GetOrAddGraphic(const Platform::Scene::Object& object) {
    if (auto* found = FindGraphic<T>(object)) return found;
    QQuickItem* item = object.Item();
    return item ? new T(item) : nullptr;
}

/// The component of type T on `object`, added when missing.
template <class T>
T* GetOrAddComponent(Platform::Scene::Object object) {
    if (auto* found = object.GetComponent<T>()) return found;
    return object.AddComponent<T>();
}

class ViewObject : public Platform::Scene::Component, public IViewObject {
public:
    bool Visible() const override { return visible_; }
    bool IsPrepared() const { return prepared_; }

    /// Runs OnPrepare() once. A failure is logged ("Preparing view object failed : ...");
    /// the view counts as prepared either way.
    void Prepare() override;
    Platform::Scene::Object GetContainer() const override { return GetObject(); }
    void SetTitle(const std::string& title) override;
    void SetVisible(bool visible) override;
    void EnableClick(bool) override {}
    void SetConfig(const std::any&) override {}
    /// Activates the view's engine object.
    void ResetView() override;

protected:
    virtual void OnPrepare() {}
    /// Activates or deactivates the view's engine object, children included.
    virtual void OnSetVisible(bool visible);

private:
    bool visible_ = false;
    bool prepared_ = false;
};

}  // namespace Render::View::ViewObjects
