/*
 * Hands the frame's wheel turn to the listeners, and skips frames without a turn or without
 * listeners.
 */
#include "Render/Components/EventHandlers.h"

#include "Platform/Scene/Input.h"

namespace Render::Components::EventHandlers {

void MouseHandler::Update() {
    const auto wheel = static_cast<float>(Platform::Scene::Input::Main().WheelAxis());
    if (wheel != 0 && !OnMouseWheel.Empty()) OnMouseWheel.Raise(wheel);
}

}  // namespace Render::Components::EventHandlers
