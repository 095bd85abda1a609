#include "Render/Components/Effects.h"

#include "Core/Utf8.h"
#include "Render/Components/LumGameObject.h"

namespace Render::Components::Effects {

void TypeWriter1::Prepare(LumGameObject&) {}

Platform::Tween::Handle TypeWriter1::Start(LumGameObject&, TweenCallback) {
    RaiseCompleted();
    return {};
}

double TypeWriter1::TypingTime(const std::string& text) const { return double(delay) * double(text.size()); }

double TypeWriter2::TypingTime(const std::string&) const { return duration; }

}  // namespace Render::Components::Effects
