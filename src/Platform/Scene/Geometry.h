#pragma once
// Plain 2D values of the scene layer. Positions and sizes are y-up: x grows to
// the right and y grows upwards, as on a drawing board, whatever the window does.
#include <cmath>

namespace Platform::Scene {

struct Vec2 {
    double x = 0;
    double y = 0;

    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, double s) { return {a.x * s, a.y * s}; }
    friend bool operator==(Vec2 a, Vec2 b) = default;
};

/// True when the two values differ by less than `tolerance` on both axes.
inline bool Near(Vec2 a, Vec2 b, double tolerance = 1e-6) {
    return std::abs(a.x - b.x) < tolerance && std::abs(a.y - b.y) < tolerance;
}

/// How a root canvas maps its design size onto the window: the design size is
/// scaled by one factor, chosen between fitting the width (match 0) and fitting
/// the height (match 1) on a logarithmic scale.
struct CanvasScaler {
    Vec2 referenceResolution{1920, 1080};
    double match = 0;

    /// The factor from design units to window pixels for a window of `screen` pixels.
    double ScaleFactor(Vec2 screen) const;
};

}  // namespace Platform::Scene
