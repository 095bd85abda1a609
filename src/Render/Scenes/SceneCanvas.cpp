/*
 * Finds or creates the one canvas of the target scene and scales it from a design size to the
 * current stage. Shared looks the canvas up by name on each call, so nothing is cached here. Fit
 * and PixelsPerUnit build their scaler through the same helper and therefore agree for equal
 * sizes.
 */
#include "Render/Scenes/SceneCanvas.h"

#include "Platform/Scene/SceneManager.h"
#include "Platform/Scene/Stage.h"

#include <QQuickWindow>

namespace Render::Scenes {

Platform::Scene::Object SceneCanvas::Shared() {
    auto* stage = Platform::Scene::Stage::Current();
    if (!stage) return {};
    if (auto found = stage->Scenes().Target().Find("SceneCanvas")) return found;
    auto canvas = Platform::Scene::Object::Create("SceneCanvas");
    canvas.SetCanvasScaler({{1920, 1080}, 1});
    return canvas;
}

namespace {
Platform::Scene::CanvasScaler Scaler(int width, int height, Platform::Scene::Vec2 screen) {
    return {{double(width), double(height)}, SceneCanvas::MatchFactor(width, height, int(screen.x), int(screen.y))};
}
}  // namespace

void SceneCanvas::Fit(int width, int height) {
    auto* stage = Platform::Scene::Stage::Current();
    auto canvas = Shared();
    // Without a stage Shared gives an empty object, and there is no size to fit to.
    if (!stage || !canvas) return;
    canvas.SetCanvasScaler(Scaler(width, height, stage->Size()));
}

double SceneCanvas::PixelsPerUnit(int width, int height) {
    auto* stage = Platform::Scene::Stage::Current();
    if (!stage) return 1;
    // Canvas scale times device pixel ratio: 0.5 on a display with ratio 2 gives 1.
    return Scaler(width, height, stage->Size()).ScaleFactor(stage->Size()) *
           stage->Window().effectiveDevicePixelRatio();
}

double SceneCanvas::MatchFactor(int width, int height, int screenWidth, int screenHeight) {
    const int design = height == 0 ? 0 : width / height;
    const int screen = screenHeight == 0 ? 0 : screenWidth / screenHeight;
    return design > screen ? 0 : 1;
}

}  // namespace Render::Scenes
