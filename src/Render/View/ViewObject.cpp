/*
 * Holds the behaviour that views share: parts are built once through OnPrepare(), and visibility
 * is recorded here but applied by OnSetVisible(), which a view class may override.
 */
#include "Render/View/ViewObject.h"

#include <exception>

#include "Core/Log.h"
#include "Platform/Tween/Service.h"

namespace Render::View::ViewObjects {

void StopTweens(const Platform::Scene::Object& object) {
    if (auto target = TweenTarget(object)) Platform::Tween::Service::Main().KillAll(target);
}

void ViewObject::Prepare() {
    if (prepared_) return;
    // Set before OnPrepare(), so a nested call returns at once and a failed build is not tried
    // again.
    prepared_ = true;
    try {
        OnPrepare();
    } catch (const std::exception& error) {
        Core::Log::Error(std::string("Preparing view object failed : ") + error.what());
    }
}

void ViewObject::SetTitle(const std::string& title) { GetObject().SetName(title); }

void ViewObject::SetVisible(bool visible) {
    visible_ = visible;
    OnSetVisible(visible);
}

void ViewObject::OnSetVisible(bool visible) { GetObject().SetActive(visible); }

void ViewObject::ResetView() { GetObject().SetActive(true); }

}  // namespace Render::View::ViewObjects
