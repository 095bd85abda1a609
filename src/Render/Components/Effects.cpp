#include "Render/Components/Effects.h"

#include "Platform/Tween/Service.h"
#include "Render/Components/LumElementConfig.h"
#include "Render/Components/LumGameObject.h"
#include "Render/Utils/Number.h"
#include "Render/View/ViewObject.h"

namespace Render::Components::Effects {

using GameObjects::StrictReading;
using Platform::Scene::Object;
using Platform::Scene::Vec2;
using Platform::Tween::Handle;
using Platform::Tween::Vector3;

namespace {

Platform::Tween::Target TargetOf(const Object& object) { return View::ViewObjects::TweenTarget(object); }

// Reads a text field only when present, so an absent one keeps the earlier value.
template <class T, class Read>
void ReadIfPresent(const Core::Text& text, T& field, Read read) {
    if (text.HasValue()) field = static_cast<T>(read(text));
}

float Decimal(const Core::Text& text) { return StrictReading::Decimal(text); }

// A tween of a two-axis property of `view` (its position or its scale) to `end`; `z` fills
// the third axis, which the property does not have.
Platform::Tween::Track PlaneTo(Object view, Vec2 (Object::*get)() const, void (Object::*set)(Vec2), Vec2 end, double z,
                               double duration) {
    return Platform::Tween::To(
        TargetOf(view),
        [view, get, z] {
            const Vec2 at = (view.*get)();
            return Vector3{at.x, at.y, z};
        },
        [view, set](const Vector3& at) mutable {
            (view.*set)({at.x, at.y});
        },
        Vector3{end.x, end.y, z}, duration);
}

}  // namespace

void LumEffect::SetConfig(const Effect& record) {
    config = record;
    const auto& tween = record.tweenConfig;
    const auto& props = tween.props.Get();
    ReadIfPresent(tween.duration, duration, [](const auto& t) { return Decimal(t) / 1000; });
    ReadIfPresent(tween.delay, delay, [](const auto& t) { return Decimal(t) / 1000; });
    ReadIfPresent(tween.repeatDelay, repeatDelay, [](const auto& t) { return Decimal(t) / 1000; });
    ReadIfPresent(record.intensity, intensity, [](const auto& t) { return Decimal(t) * 2000; });
    ReadIfPresent(tween.repeat, repeat, [](const auto& t) { return StrictReading::Whole(t); });
    ReadIfPresent(tween.yoyo, yoyo, [](const auto& t) { return StrictReading::Word(t); });
    ReadIfPresent(props.alpha, toAlpha, Decimal);
    ReadIfPresent(record.fromAlpha, fromAlpha, Decimal);
    ReadIfPresent(props.x, x, [](const auto& t) { return Utils::Number::FromString(t); });
    ReadIfPresent(props.y, y, [](const auto& t) { return Utils::Number::FromString(t); });
    ReadIfPresent(props.angle, angle, [](const auto& t) { return -Decimal(t); });
    ReadIfPresent(props.scaleX, scaleX, Decimal);
    ReadIfPresent(props.scaleY, scaleY, Decimal);
    // `repeat` counts extra runs; a back-and-forth run is two loops, and a negative repeat is endless.
    loops = repeat + 1;
    if (yoyo || repeat < 0) loops = repeat < 0 ? -1 : 2 * (repeat + 1);
}

// Timeline kinds ---------------------------------------------------------------------------------

Handle TimelineEffect::Start(LumGameObject& component, TweenCallback cb) {
    const Object target = component.GetGameObject();
    if (!target) {
        RaiseCompleted();
        return {};
    }
    if (delay <= 0) return BuildMain(target, cb);
    // The waiting timeline starts the effect; the main one reaches the caller only through cb.
    auto waiting = Platform::Tween::Service::Main().Sequence();
    std::weak_ptr<LumEffect> weak = weak_from_this();
    waiting.SetDelay(delay).SetTarget(TargetOf(target)).OnComplete([weak, target, cb] {
        auto self = std::static_pointer_cast<TimelineEffect>(weak.lock());
        if (self) self->BuildMain(target, cb);
    });
    return waiting;
}

Handle TimelineEffect::BuildMain(const Object& target, const TweenCallback& cb) {
    auto timeline = Platform::Tween::Service::Main().Sequence();
    timeline.SetTarget(TargetOf(target));
    timeline.SetLoops(loops, yoyo ? Platform::Tween::LoopMode::Yoyo : Platform::Tween::LoopMode::Restart);
    AddTween(timeline, target);
    timeline.AppendInterval(repeatDelay);
    std::weak_ptr<LumEffect> weak = weak_from_this();
    timeline.OnComplete([weak] {
        if (auto self = weak.lock()) self->RaiseCompleted();
    });
    OnTimelineStart(timeline, target);
    if (cb) cb(timeline);
    return timeline;
}

void FadeIn::AddTween(Handle& timeline, const Object& view) {
    Object target = view;
    timeline.Append(Platform::Tween::To(
        TargetOf(target), [target] { return target.Alpha(); },
        [target](double alpha) mutable { target.SetAlpha(alpha); }, toAlpha, duration));
}

void FadeIn::OnTimelineStart(Handle& timeline, const Object& view) {
    Object target = view;
    // The fade reads the text itself: an absent fromAlpha starts at 0, a negative one keeps the alpha.
    const float from = Utils::Float::FromString(config.fromAlpha);
    timeline.OnStart([target, from]() mutable {
        if (from >= 0) target.SetAlpha(from);
    });
}

void Move::AddTween(Handle& timeline, const Object& view) {
    // The anchored position is what the element's x and y set; moving it keeps the object where
    // its record says it is whatever the parent's pivot.
    const Vec2 start = view.AnchoredPosition();
    timeline.Append(PlaneTo(view, &Object::AnchoredPosition, &Object::SetAnchoredPosition, {start.x + x, start.y + y},
                            0, duration));
}

void Rotate::AddTween(Handle& timeline, const Object& view) {
    Object target = view;
    const float turn = Utils::Float::FromString(config.tweenConfig.props->angle);
    timeline.Append(Platform::Tween::Rotate(
        TargetOf(target),
        [target] {
            return Vector3{0, 0, target.Rotation()};
        },
        [target](const Vector3& at) mutable { target.SetRotation(at.z); }, Vector3{0, 0, -turn}, duration));
}

void Scale::AddTween(Handle& timeline, const Object& view) {
    const Vec2 start = view.Scale();
    timeline.Append(
        PlaneTo(view, &Object::Scale, &Object::SetScale, {start.x * scaleX, start.y * scaleY}, 1, duration));
}

void Shake::AddTween(Handle& timeline, const Object& view) {
    Object target = view;
    Platform::Tween::ShakeSettings settings{{intensity, 0, 0}, 100, 80, true};
    timeline.Append(Platform::Tween::Shake(
        TargetOf(target),
        [target] {
            const Vec2 at = target.AnchoredPosition();
            return Vector3{at.x, at.y, 0};
        },
        [target](const Vector3& at) mutable {
            target.SetAnchoredPosition({at.x, at.y});
        },
        settings, duration));
}

}  // namespace Render::Components::Effects
