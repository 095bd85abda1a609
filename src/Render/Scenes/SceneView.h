#pragma once
// The objects a running scene shows itself on: a root under the shared scene
// canvas, the stage canvas inside it (stage objects are parented to it), and a
// nearly invisible backdrop over the whole design size that takes the clicks
// which no stage object takes. Destroying the view destroys the objects.
#include <QPointer>

#include <functional>
#include <string>

#include "Platform/Scene/Object.h"

#include "Platform/Ui/Image.h"

namespace Render::Scenes {

class SceneView {
public:
    /// Builds the view under the shared canvas of the active platform scene, which is made
    /// ("SceneCanvas") when missing and scaled to the design size `width` x `height`.
    SceneView(const std::string& title, int width, int height, std::function<void()> onClick);
    ~SceneView();
    SceneView(const SceneView&) = delete;
    SceneView& operator=(const SceneView&) = delete;

    Platform::Scene::Object Root() const { return root_; }
    Platform::Scene::Object Canvas() const { return canvas_; }
    Platform::Ui::Image* Backdrop() const { return backdrop_.data(); }
    void SetSortingOrder(int order);
    int SortingOrder() const { return root_.SortingOrder(); }
    void SetVisible(bool visible);

    /// The shared canvas that every scene view sits under, made when missing.
    static Platform::Scene::Object SharedCanvas();
    /// The match factor of the shared canvas: 0 (fit the width) when the design's whole-number
    /// aspect exceeds the screen's, else 1 (fit the height).
    static double MatchFactor(int width, int height, int screenWidth, int screenHeight);

private:
    Platform::Scene::Object root_;
    Platform::Scene::Object canvas_;
    QPointer<Platform::Ui::Image> backdrop_;
};

}  // namespace Render::Scenes
