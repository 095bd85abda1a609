/*
 * Keeps the held keys and buttons, plus the presses, releases and wheel turns of the current
 * frame. Each of those requests a frame, since a resting loop would otherwise run none in which
 * pollers could see it.
 */
#include "Platform/Scene/Input.h"

#include <Qt>

#include "Platform/Scene/FrameLoop.h"

namespace Platform::Scene {

Input& Input::Main() {
    static Input input;
    return input;
}

Input::Input() : endFrame_(FrameLoop::Main().FrameEnded().Connect([this] { EndFrame(); })) {}

bool Input::EscapePressed() const { return GetKeyDown(Qt::Key_Escape); }

void Input::Press(int key) {
    // A repeated press of a held key does not count as down again.
    if (held_.insert(key).second) down_.insert(key);
    FrameLoop::Main().RequestFrame();
}

void Input::Release(int key) {
    if (held_.erase(key) != 0) up_.insert(key);
    FrameLoop::Main().RequestFrame();
}

void Input::TurnWheel(double notches) {
    wheel_ += notches;
    FrameLoop::Main().RequestFrame();
}

void Input::ReleaseAll() {
    for (int key : held_) up_.insert(key);
    held_.clear();
    FrameLoop::Main().RequestFrame();
}

void Input::EndFrame() {
    down_.clear();
    up_.clear();
    wheel_ = 0;
}

}  // namespace Platform::Scene
