/*
 * Turns an object's effect records into running effects and writes their end state back into the
 * object's config. Construction formats each record against the object and its parent, gets an
 * effect from the factory and hooks the write-back to its completion; Prepare and PlayAnim then
 * work on those effects. PlayAnim counts effects up as they start, and their completions count
 * down to OnAnimationComplete, while CompleteAnim drives everything to its end at once. The object
 * is held weakly, and because callbacks may destroy the sequence itself, handlers and loops test a
 * weak reference to alive_.
 */
#include "Render/Components/Animation.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Core/Strings.h"
#include "Render/Components/EffectFactory.h"
#include "Render/Components/LumElementConfig.h"
#include "Render/Components/LumGameObject.h"
#include "Render/Models/TypeString.h"
#include "Render/Utils/Number.h"

namespace Render::Components {

using GameObjects::LumGameObject;
using Platform::Scene::Vec2;
using Structs::Text;
using Structs::Game::Effect;
using Structs::Game::Element;

namespace {

// A value that is not finite is written 0.
std::string DecimalText(float value) { return Utils::Float::ToString(std::isfinite(value) ? value : 0); }

// A property after its variables are filled in. The text is kept beside the number because the
// angle is passed on as text.
struct Expanded {
    std::string text;
    bool percent = false;
    float value = 0;
};

Expanded Expand(const Text& prop, const Structs::JsonMap& variable) {
    Expanded expanded;
    expanded.text = Models::TypeString::Stringlize(prop.View(), variable, false, false);
    // Tested on the expanded text, not on the record's, so a variable may supply the percent sign.
    expanded.percent = expanded.text.find('%') != std::string::npos;
    expanded.value = Utils::Float::FromString(expanded.text);
    return expanded;
}

// Reached only for a percentage in x or y. The exception is not caught here or in Init, so it
// leaves through the Animation constructor.
Vec2 ParentSize(const LumGameObject& component) {
    const auto parent = component.GetGameObject().Parent();
    if (!parent) throw std::runtime_error("a percentage needs the rect of the object's parent, and it has none");
    return parent.Size();
}

// A target size in stage units as a factor of the current scale. The sign of a flip stays with
// the scale, and an object without a size cannot be sized by a factor, so it keeps its scale.
float FactorForSize(float target, double size, double scale) {
    // A width of 100 at scale -2 shows as 200, so a target of 300 gives the factor 1.5.
    const double magnitude = std::abs(size * scale);
    if (magnitude == 0) return 1;
    return static_cast<float>(target / magnitude);
}

}  // namespace

Animation::Animation(const std::shared_ptr<LumGameObject>& component, Structs::List<Effect> effects,
                     Structs::JsonMap variable)
    : _component(component), _effectConfigList(std::move(effects)), variable(std::move(variable)) {
    Init();
}

Animation::~Animation() {
    // Pooled effects outlive the sequence; none of them may call back into it.
    for (const auto& effect : _effects) effect->ClearEvent();
}

void Animation::Init() {
    _completeCounter = 0;
    auto component = _component.lock();
    if (!component) return;
    for (const Effect& record : Structs::Items(_effectConfigList)) {
        // Percentages and target sizes are resolved here, once, from the sizes and scale at
        // construction; a later change of the parent's size does not alter them.
        Effect formatted = FormattedTweenConfig(record, *component, variable);
        auto effect = AppendEffect(formatted, *component);
        if (!effect) continue;
        // The write-back captures no `this`, only a weak reference to the object and its own copy
        // of the formatted record, so it depends neither on the sequence nor on the object staying
        // alive.
        std::weak_ptr<LumGameObject> weak = _component;
        effect->AddOnEffectCompleted(Effects::MakeEffectHandler([weak, formatted] {
            if (auto target = weak.lock()) OnEffectCompleted(formatted, *target);
        }));
    }
}

// Effects are asked for by scene id (empty without a scene), object id and the effect's name in
// lower case. When the factory gives none, nothing is added and Init skips the record.
Effects::EffectPtr Animation::AppendEffect(const Effect& config, LumGameObject& component) {
    const std::string sceneId = component.GetScene() ? component.GetScene()->GetId() : std::string();
    auto effect = Effects::EffectFactory::Get(sceneId, component.GetId().Str(), Core::Lower(config.forString.View()));
    if (!effect) return nullptr;
    effect->SetConfig(config);
    _effects.push_back(effect);
    return effect;
}

void Animation::Prepare() {
    auto component = _component.lock();
    if (!component) return;
    for (const auto& effect : _effects) effect->Prepare(*component);
}

void Animation::PlayAnim() {
    isPlaying = true;
    auto component = _component.lock();
    if (!component) return;
    const auto effects = _effects;  // an effect may finish, and call back, while it starts
    std::weak_ptr<const bool> alive = alive_;
    for (const auto& effect : effects) {
        // The effect just started may have led the owner to destroy this sequence. The list and
        // the object are held by locals, so the loop itself stays valid, but StartEffect needs
        // live members.
        if (alive.expired()) return;
        StartEffect(effect, *component);
    }
}

void Animation::StartEffect(const Effects::EffectPtr& effect, LumGameObject& component) {
    // Counted before Start, because an effect may finish inside it; its completion must find
    // itself already in the count.
    _completeCounter += 1;
    std::weak_ptr<const bool> alive = alive_;
    effect->AddOnEffectCompleted(Effects::MakeEffectHandler([this, alive] {
        if (!alive.expired()) SetEffectComplete();
    }));
    // The effect holds this handler, so capturing a strong pointer would make the effect own
    // itself and never be freed.
    std::weak_ptr<Effects::IEffect> weakEffect = effect;
    effect->AddOnEffectCompleted(Effects::MakeEffectHandler([weakEffect] {
        if (auto finished = weakEffect.lock()) Effects::EffectFactory::Retire(finished);
    }));
    auto started = effect->Start(component, [this, alive, weakEffect](const Platform::Tween::Handle& tween) {
        if (alive.expired()) return;
        if (auto owner = weakEffect.lock()) OnTween(owner, tween);
    });
    // Start may have run callbacks that destroyed the sequence, so the handle is stored only while
    // the members still exist.
    if (!alive.expired() && started.IsValid()) _sequences.push_back(std::move(started));
}

void Animation::OnTween(const Effects::EffectPtr& effect, const Platform::Tween::Handle& tween) {
    _tweens.push_back(tween);
    // In normal play the tween is only recorded. One that arrives after CompleteAnim has set the
    // flag is brought to its end at once, so a late tween does not play on.
    if (!_resetToEnd) return;
    auto handle = tween;
    std::weak_ptr<const bool> alive = alive_;
    handle.Complete();
    effect->ClearEvent();
    if (_kill && !alive.expired()) handle.Kill();
}

// With three effects running the count goes 3, 2, 1, 0, and the callback runs on the last of them.
void Animation::SetEffectComplete() {
    _completeCounter -= 1;
    if (_completeCounter <= 0 && OnAnimationComplete) OnAnimationComplete(*this);
}

// Looks only at the effects still held, so it is false once CompleteAnim has cleared them.
bool Animation::HasTypewriter() const {
    return std::any_of(_effects.begin(), _effects.end(), [](const Effects::EffectPtr& effect) {
        return Core::Lower(effect->GetLumType()).find("typewriter") != std::string::npos;
    });
}

void Animation::CompleteAnim(bool kill) {
    // Both flags are set before any handle is completed, so that a tween reported during the loops
    // below is finished by OnTween as well.
    _resetToEnd = true;
    _kill = kill;
    std::weak_ptr<const bool> alive = alive_;
    // Completing runs write-backs, which render the object; the owner may drop us meanwhile.
    for (auto* list : {&_sequences, &_tweens}) {
        // Completing a handle may append to these lists. The index and the size read on each pass
        // take in new entries, and the handle is copied because growth would invalidate a
        // reference.
        for (size_t i = 0; i < list->size(); ++i) {
            auto handle = (*list)[i];
            handle.Complete();
            if (alive.expired()) return;
            if (kill) handle.Kill();
        }
        if (kill) list->clear();
    }
    // Every effect has finished; none may call back again, and the sequence lets them go.
    for (const auto& effect : _effects) effect->ClearEvent();
    // Cleared only after ClearEvent has run on each effect, since the destructor can no longer
    // reach them. A later PlayAnim has nothing left to start.
    _effects.clear();
    _completeCounter = 0;
    if (OnAnimationComplete) OnAnimationComplete(*this);
}

// Settings and write-back ------------------------------------------------------------------------

Effect Animation::FormattedTweenConfig(const Effect& config, LumGameObject& component,
                                       const Structs::JsonMap& variable) {
    Effect formatted = config;
    auto& props = formatted.tweenConfig.props.Mut();
    const auto object = component.GetGameObject();

    const Expanded x = Expand(props.x, variable);
    const Expanded y = Expand(props.y, variable);
    const Expanded scaleX = Expand(props.scaleX, variable);
    const Expanded scaleY = Expand(props.scaleY, variable);
    const Expanded angle = Expand(props.angle, variable);

    float moveX = x.value;
    // With a parent 400 wide, "50%" becomes a move of 200 stage units.
    if (x.percent) moveX = static_cast<float>(ParentSize(component).x * x.value / 100);
    float moveY = y.value;
    if (y.percent) moveY = static_cast<float>(ParentSize(component).y * y.value / 100);
    moveY = -moveY;  // web coordinates point down, stage coordinates up
    props.x = DecimalText(moveX);
    props.y = DecimalText(moveY);

    const Vec2 size = object.Size();
    const Vec2 scale = object.Scale();
    // A percentage is a factor as it stands, "150%" giving 1.5; a plain number is a target size,
    // so 300 on an object showing 200 wide also gives 1.5.
    props.scaleX = DecimalText(scaleX.percent ? scaleX.value / 100 : FactorForSize(scaleX.value, size.x, scale.x));
    props.scaleY = DecimalText(scaleY.percent ? scaleY.value / 100 : FactorForSize(scaleY.value, size.y, scale.y));
    props.angle = angle.text;

    // The record's own scale replaces both axes worked out above: "80%" gives 0.8, while a value
    // without a percent sign, or one that is not positive, gives 1.
    if (formatted.scale.HasValue()) {
        const float uniform = Utils::Float::FromString(formatted.scale);
        const float factor = formatted.scale->find('%') != std::string::npos ? uniform / 100 : 1;
        props.scaleX = props.scaleY = DecimalText(factor > 0 ? factor : 1);
    }
    // Runs last so that toAlpha wins over an alpha given in the tween's properties.
    if (formatted.toAlpha.HasValue()) props.alpha = formatted.toAlpha;
    return formatted;
}

void Animation::OnEffectCompleted(const Effect& config, LumGameObject& component) {
    // A back-and-forth effect ends where it started.
    if (GameObjects::StrictReading::Word(config.tweenConfig.yoyo)) return;
    const auto& props = config.tweenConfig.props.Get();
    const Element current = component.GetConfig();
    const auto object = component.GetGameObject();
    const std::string name = Core::Lower(config.forString.View());

    // Only the fields this effect changed are filled in; the rest stay unset in the patch.
    Element partial;
    // A fade ends on `toAlpha`, or on the tween's own alpha when it gives only that; the record keeps it,
    // or the next render would show the faded object again.
    const Core::Text& endAlpha = config.toAlpha.HasValue() || !name.starts_with("fade") ? config.toAlpha : props.alpha;
    if (endAlpha.HasValue()) partial.style.opacity = partial.style.alpha = endAlpha;
    if (props.x.HasValue()) {
        partial.x = std::to_string(int64_t(Utils::Number::FromString(props.x)) + Utils::Number::FromString(current.x));
    }
    if (props.y.HasValue()) {
        // Subtracted because formatting turned the sign: a web move of 30 down is held as -30, so
        // a current y of 100 becomes 130.
        partial.y = std::to_string(int64_t(Utils::Number::FromString(current.y)) - Utils::Number::FromString(props.y));
    }
    if (name.starts_with("scale")) {
        Vec2 size = object.SizeDelta();
        const auto& type = component.GetLumType();
        // For these types the scale is multiplied into the recorded size: a group 200 wide at
        // scale 1.5 is written as 300. Other types record their size delta unscaled.
        if (type == "component" || type == "group" || type == "spine") {
            size.x *= object.Scale().x;
            size.y *= object.Scale().y;
        }
        partial.style.width = DecimalText(static_cast<float>(size.x));
        partial.style.height = DecimalText(static_cast<float>(size.y));
    }
    if (name.starts_with("rotate")) {
        // Brought into 0 to 360 and then mirrored, as the config's angle runs the other way: 90 is
        // written as 270, -90 as 90, and 0 as 360.
        double rotation = std::fmod(object.Rotation(), 360.0);
        if (rotation < 0) rotation += 360;
        partial.style.angle = DecimalText(static_cast<float>(360 - rotation));
    }
    // Patched before the lifecycle tests, so the end state is recorded even when the object is not
    // rendered again.
    component.PatchConfig(partial);

    const auto* scene = component.GetScene();
    // An object without a scene does not count as gone; rendering is skipped only for a destroyed
    // scene or an object at or past BeforeDestroy.
    const bool sceneGone = scene && scene->CurrentLifecycle() == GameObjects::Lifecycle::Destroyed;
    const auto& own = component.CurrentLifecycle();
    const bool objectGone = own == GameObjects::Lifecycle::BeforeDestroy || own == GameObjects::Lifecycle::Destroyed;
    if (!sceneGone && !objectGone) component.Render(nullptr, false, false);
}

}  // namespace Render::Components
