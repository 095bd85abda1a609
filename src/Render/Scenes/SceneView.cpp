/*
 * Builds one scene's root and stage canvas under a canvas that the scenes share, and removes them
 * together. The constructor finds or makes the shared canvas, rescales it, stretches both objects
 * over it and adds the backdrop. Since the scaler is shared, the view built last sets the scale
 * for the others as well.
 */
#include "Render/Scenes/SceneView.h"

#include <QColor>

#include <algorithm>

#include "Platform/Scene/Component.h"
#include "Platform/Scene/PointerEvents.h"
#include "Platform/Scene/SceneManager.h"
#include "Platform/Scene/Stage.h"
#include "Platform/Ui/Image.h"

namespace Render::Scenes {

namespace {

constexpr int kLargestSortingOrder = 32767;

/// Forwards a click on the backdrop to the scene.
class ClickCatcher : public Platform::Scene::Component, public Platform::Scene::PointerClickHandler {
public:
    explicit ClickCatcher(std::function<void()> onClick) : onClick_(std::move(onClick)) {}
    void OnPointerClick(Platform::Scene::PointerEventData&) override {
        if (onClick_) onClick_();
    }

private:
    std::function<void()> onClick_;
};

// Anchors in opposite corners with no extra size make the object cover its parent and follow its
// size.
void Fill(Platform::Scene::Object object) {
    object.SetAnchors({0, 0}, {1, 1});
    object.SetPivot({0.5, 0.5});
    object.SetSizeDelta({0, 0});
    object.SetAnchoredPosition({0, 0});
}

}  // namespace

Platform::Scene::Object SceneView::SharedCanvas() {
    auto* stage = Platform::Scene::Stage::Current();
    if (!stage) return {};
    if (auto found = stage->Scenes().Target().Find("SceneCanvas")) return found;
    auto canvas = Platform::Scene::Object::Create("SceneCanvas");
    canvas.SetCanvasScaler({{1920, 1080}, 1});
    return canvas;
}

// A design of 2560 x 1080 on a 1920 x 1080 screen compares 2 with 1 and gives 0; equal quotients
// give 1. A zero height counts as aspect 0.
double SceneView::MatchFactor(int width, int height, int screenWidth, int screenHeight) {
    const int design = height == 0 ? 0 : width / height;
    const int screen = screenHeight == 0 ? 0 : screenWidth / screenHeight;
    return design > screen ? 0 : 1;
}

SceneView::SceneView(const std::string& title, int width, int height, std::function<void()> onClick) {
    auto shared = SharedCanvas();
    // Without a stage the view stays empty, which the destructor allows for.
    if (!shared) return;
    if (auto* stage = Platform::Scene::Stage::Current()) {
        const auto screen = stage->Size();
        shared.SetCanvasScaler(
            {{double(width), double(height)}, MatchFactor(width, height, int(screen.x), int(screen.y))});
    }
    root_ = Platform::Scene::Object::Create(title, shared);
    Fill(root_);
    canvas_ = Platform::Scene::Object::Create("Canvas", root_);
    Fill(canvas_);
    backdrop_ = new Platform::Ui::Image(canvas_.Item());
    // Lies behind the stage objects, so they get a click first.
    backdrop_->setZ(-1);
    backdrop_->SetColor(QColor(0, 0, 0, 10));
    canvas_.AddComponent<ClickCatcher>(std::move(onClick));
}

SceneView::~SceneView() {
    if (root_) root_.Destroy();
}

void SceneView::SetSortingOrder(int order) { root_.SetSortingOrder(std::min(order, kLargestSortingOrder)); }

void SceneView::SetVisible(bool visible) {
    if (backdrop_) backdrop_->setVisible(visible);
}

}  // namespace Render::Scenes
