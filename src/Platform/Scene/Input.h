#pragma once
// What the keyboard, mouse and wheel are doing, for code that polls once a
// frame. "Down" and "up" mean it happened since the previous frame ended; the
// frame loop clears them at the end of each frame. The event system feeds it
// as events arrive. Keys are Qt::Key codes; mouse buttons 0 left, 1 right, 2 middle.
#include <set>

#include "Core/Signal.h"

#include "Platform/Scene/Geometry.h"

namespace Platform::Scene {

class Input {
public:
    static Input& Main();

    bool GetKey(int key) const { return held_.count(key) != 0; }
    bool GetKeyDown(int key) const { return down_.count(key) != 0; }
    bool GetKeyUp(int key) const { return up_.count(key) != 0; }
    bool GetMouseButton(int button) const { return held_.count(MouseCode(button)) != 0; }
    bool GetMouseButtonDown(int button) const { return down_.count(MouseCode(button)) != 0; }
    bool GetMouseButtonUp(int button) const { return up_.count(MouseCode(button)) != 0; }
    /// A key or a mouse button went down this frame.
    bool AnyDown() const { return !down_.empty(); }
    /// A key or a mouse button is held.
    bool AnyHeld() const { return !held_.empty(); }
    bool EscapePressed() const;
    /// Window pixels, y-up from the bottom-left corner.
    Vec2 MousePosition() const { return mouse_; }
    /// Wheel notches turned this frame; positive away from the user.
    double WheelAxis() const { return wheel_; }

    void Press(int key);
    void Release(int key);
    void PressMouse(int button) { Press(MouseCode(button)); }
    void ReleaseMouse(int button) { Release(MouseCode(button)); }
    void MoveMouse(Vec2 position) { mouse_ = position; }
    void TurnWheel(double notches);
    /// Lets go of everything held (the window lost the focus).
    void ReleaseAll();
    void EndFrame();

private:
    Input();
    // Mouse buttons share the key sets under codes no key uses.
    static int MouseCode(int button) { return -1 - button; }
    std::set<int> held_;
    std::set<int> down_;
    std::set<int> up_;
    Vec2 mouse_;
    double wheel_ = 0;
    Core::Connection endFrame_;
};

}  // namespace Platform::Scene
