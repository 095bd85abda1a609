#pragma once
// The first frame of a scene pays for more than its pictures: in software OpenGL, each
// way of drawing (an opaque picture, a blended one, a faded flat colour) is compiled to
// machine code the first time a frame draws it, some 15 to 20 ms in all. The stage warms
// its window up as it starts building its first scene: a frame of one hidden pixel of
// each way is drawn on the render thread while the scene is built on this one, and the
// scene's frame finds that compiling done.
class QQuickWindow;

namespace Platform::Scene {

/// Starts a frame of `window` that draws the pixels, and true; false when the window is
/// not shown yet. The pixels are removed once drawn. They are in the window's own colour
/// and lie below every other item, so no frame shows them.
bool WarmUpDrawing(QQuickWindow& window);

}  // namespace Platform::Scene
