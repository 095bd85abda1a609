#pragma once
// The shared canvas that every scene and plugin view sits under. The engine's
// platform scene holds one object named "SceneCanvas"; scene views sort
// against each other below it, and its scaler maps the design size onto the
// window.
#include "Platform/Scene/Object.h"

namespace Render::Scenes {

struct SceneCanvas {
    /// The shared canvas of the platform scene being built (else the active one), made when missing.
    static Platform::Scene::Object Shared();
    /// Scales the shared canvas to the design size `width` x `height` on the current window.
    static void Fit(int width, int height);
    /// The window pixels a design unit will cover once the canvas is fitted to `width` x `height`.
    static double PixelsPerUnit(int width, int height);
    /// The match factor: 0 (fit the width) when the design's whole-number aspect exceeds the
    /// screen's, else 1 (fit the height). The quotients drop their remainders.
    static double MatchFactor(int width, int height, int screenWidth, int screenHeight);
};

}  // namespace Render::Scenes
