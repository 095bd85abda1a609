#pragma once
// The effect sequence of one stage object: the "animate" effects of an element
// (or of an element job) made runnable. Playing starts every effect at once;
// as each one ends, its end state is written back into the object's element
// record (position, size, angle, opacity), so that a later render keeps it.
//
// Ownership: the owner (a scene, a component, an element job) keeps the
// sequence and drops it when it clears its list. The sequence refers to its
// stage object weakly and borrows its effect objects from EffectFactory; it
// owns the tweens they make, so dropping the sequence stops them without any
// callback. Calling order: construct, Prepare, later PlayAnim; CompleteAnim at
// any time (false on a click while typing, true when the owner is cleared).
//
// Failures: an effect name without a class is skipped without a message. An
// error while resolving the settings (a percentage on an object without a
// parent) leaves the constructor. Main thread only; completions run inside the
// tween service's step, or at once inside PlayAnim and CompleteAnim.
#include <functional>
#include <memory>
#include <vector>

#include "Platform/Tween/Handle.h"
#include "Render/Components/Effects.h"
#include "Render/Structs/Fields.h"

namespace Render::Components {

class Animation {
public:
    using AnimationCompleteHandler = std::function<void(Animation&)>;

    Animation(const std::shared_ptr<GameObjects::LumGameObject>& component,
              Structs::List<Structs::Game::Effect> effects, Structs::JsonMap variable);
    ~Animation();
    Animation(const Animation&) = delete;
    Animation& operator=(const Animation&) = delete;

    /// Lets every effect get its object ready (a typewriter blanks the text).
    void Prepare();
    /// Starts every effect.
    void PlayAnim();
    /// True while no started effect is still running; also before PlayAnim.
    bool IsCompleted() const { return _completeCounter <= 0; }
    bool HasTypewriter() const;
    /// Makes every effect finish at once (its write-back runs); with `kill` also drops the tweens.
    void CompleteAnim(bool kill);

    /// The record with its tween settings in stage units: x and y (percentages of the
    /// parent's rect, y turned upwards), scale factors (a width or a percentage), angle and
    /// alpha. Fails with std::runtime_error for a percentage on an object without a parent.
    static Structs::Game::Effect FormattedTweenConfig(const Structs::Game::Effect& config,
                                                      GameObjects::LumGameObject& component,
                                                      const Structs::JsonMap& variable);
    /// Writes the end state of a finished effect into the object's record and renders it.
    static void OnEffectCompleted(const Structs::Game::Effect& config, GameObjects::LumGameObject& component);

    /// Raised when the count of running effects drops to 0, and by CompleteAnim.
    AnimationCompleteHandler OnAnimationComplete;
    bool isPlaying = false;

private:
    void Init();
    Effects::EffectPtr AppendEffect(const Structs::Game::Effect& config, GameObjects::LumGameObject& component);
    void StartEffect(const Effects::EffectPtr& effect, GameObjects::LumGameObject& component);
    void SetEffectComplete();
    void OnTween(const Effects::EffectPtr& effect, const Platform::Tween::Handle& tween);

    std::vector<Platform::Tween::Handle> _sequences;
    std::vector<Platform::Tween::Handle> _tweens;
    std::weak_ptr<GameObjects::LumGameObject> _component;
    std::vector<Effects::EffectPtr> _effects;
    bool _resetToEnd = false;
    bool _kill = false;
    Structs::List<Structs::Game::Effect> _effectConfigList;
    Structs::JsonMap variable;
    int _completeCounter = 0;
    // Held while the sequence lives; handlers left on pooled effects find it gone.
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace Render::Components
