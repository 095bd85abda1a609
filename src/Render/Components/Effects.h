#pragma once
// The effects that animate one stage object: fades, a move, a rotation, a
// scale, a shake and the typewriters. Each takes one effect record, already
// resolved into stage units by its effect sequence (Animation), reads its
// numbers once in SetConfig, and on Start builds a tween of the object's view
// on the main tween service. It reports its end through one completion event.
//
// Ownership: effect objects come from the pools of EffectFactory and live as
// long as their pool or the sequence that borrowed them. Their tweens belong to the caller of Start: Start
// returns the timeline it built (or the one that waits for its start delay)
// and hands every tween it makes to the start callback; a tween whose last
// handle is dropped is killed, so an effect never outlives the sequence that
// plays it. Nothing here fails: a stage object without the part an effect
// animates makes the effect complete at once. Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "Platform/Scene/Object.h"
#include "Platform/Tween/Handle.h"
#include "Render/Components/EventHandlers.h"
#include "Render/Structs/GameCommon.h"

namespace Render::Components::GameObjects {
class LumGameObject;
}

namespace Render::Components::Effects {

using GameObjects::LumGameObject;
using Structs::Game::Effect;
/// A completion handler; compared by identity, so the one who added it can remove it.
using EffectHandler = std::shared_ptr<const std::function<void()>>;
/// Receives every tween an effect makes.
using TweenCallback = std::function<void(const Platform::Tween::Handle&)>;

inline EffectHandler MakeEffectHandler(std::function<void()> handler) {
    return std::make_shared<const std::function<void()>>(std::move(handler));
}

class IEffect {
public:
    virtual ~IEffect() = default;
    /// The effect's type name ("fadeIn", "typewriter1", ...).
    virtual std::string GetLumType() const = 0;
    virtual void AddOnEffectCompleted(EffectHandler handler) = 0;
    virtual void RemoveOnEffectCompleted(const EffectHandler& handler) = 0;
    virtual void SetConfig(const Effect& config) = 0;
    virtual void Prepare(LumGameObject& component) = 0;
    /// Starts the effect on `component`: the timeline built (or the one waiting for the
    /// start delay), or none. `cb` receives every tween the effect makes.
    virtual Platform::Tween::Handle Start(LumGameObject& component, TweenCallback cb) = 0;
    /// Removes every completion handler.
    virtual void ClearEvent() = 0;
};

using EffectPtr = std::shared_ptr<IEffect>;

/// The base of every effect: the record's numbers and the completion event. On its own
/// it animates nothing and never completes.
class LumEffect : public IEffect, public std::enable_shared_from_this<LumEffect> {
public:
    std::string GetLumType() const override { return "LumEffect"; }
    void AddOnEffectCompleted(EffectHandler handler) override { OnEffectCompleted.Add(std::move(handler)); }
    void RemoveOnEffectCompleted(const EffectHandler& handler) override { OnEffectCompleted.Remove(handler); }
    /// Reads the record: times from milliseconds to seconds, loops from repeat and yoyo.
    void SetConfig(const Effect& config) override;
    void Prepare(LumGameObject&) override {}
    Platform::Tween::Handle Start(LumGameObject&, TweenCallback) override { return {}; }
    void ClearEvent() override { OnEffectCompleted = {}; }

    Effect config;
    float duration = 0;  ///< seconds
    float delay = 0;     ///< seconds: the start delay, or a typewriter's time per character
    float repeatDelay = 0;
    int loops = 0;  ///< handed to the tween service; -1 endless
    int repeat = 0;
    bool yoyo = false;
    float fromAlpha = 0;
    float toAlpha = 0;
    float intensity = 0;  ///< stage units
    int x = 0;
    int y = 0;
    float angle = 0;  ///< the record's angle negated
    float scaleX = 0;
    float scaleY = 0;
    EventHandlers::ListenerList<> OnEffectCompleted;

    /// Runs the completion handlers.
    void RaiseCompleted() const { OnEffectCompleted.Raise(); }
};

/// The effects that build a timeline of one tween on the object's engine object: wait the
/// start delay, then play `loops` loops of the tween and a pause of `repeatDelay`.
class TimelineEffect : public LumEffect {
public:
    Platform::Tween::Handle Start(LumGameObject& component, TweenCallback cb) override;

protected:
    /// Appends the kind's tween to `timeline`, taking start values now.
    virtual void AddTween(Platform::Tween::Handle& timeline, const Platform::Scene::Object& target) = 0;
    /// Sets the start callback; only the fades have one.
    virtual void OnTimelineStart(Platform::Tween::Handle&, const Platform::Scene::Object&) {}

private:
    Platform::Tween::Handle BuildMain(const Platform::Scene::Object& target, const TweenCallback& cb);
};

/// Fades the canvas group to `toAlpha`, from the record's `fromAlpha` when it is not negative.
class FadeIn : public TimelineEffect {
public:
    std::string GetLumType() const override { return "fadeIn"; }

protected:
    void AddTween(Platform::Tween::Handle& timeline, const Platform::Scene::Object& target) override;
    void OnTimelineStart(Platform::Tween::Handle& timeline, const Platform::Scene::Object& target) override;
};

class FadeOut : public FadeIn {
public:
    std::string GetLumType() const override { return "fadeOut"; }
};

/// Moves the rect by (`x`, `y`) from where it is when the tween is built.
class Move : public TimelineEffect {
public:
    std::string GetLumType() const override { return "move"; }

protected:
    void AddTween(Platform::Tween::Handle& timeline, const Platform::Scene::Object& target) override;
};

/// Turns the rect to the record's angle, the shortest way.
class Rotate : public TimelineEffect {
public:
    std::string GetLumType() const override { return "rotate"; }

protected:
    void AddTween(Platform::Tween::Handle& timeline, const Platform::Scene::Object& target) override;
};

/// Multiplies the rect's scale by (`scaleX`, `scaleY`).
class Scale : public TimelineEffect {
public:
    std::string GetLumType() const override { return "scale"; }

protected:
    void AddTween(Platform::Tween::Handle& timeline, const Platform::Scene::Object& target) override;
};

/// Shakes the rect sideways by up to `intensity` and puts it back.
class Shake : public TimelineEffect {
public:
    std::string GetLumType() const override { return "shake"; }

protected:
    void AddTween(Platform::Tween::Handle& timeline, const Platform::Scene::Object& target) override;
};

/// Blanks a text object's text and types its last shown text back, `delay` per UTF-16
/// code unit. On any other object it completes at once.
class TypeWriter1 : public LumEffect {
public:
    std::string GetLumType() const override { return "typewriter1"; }
    void Prepare(LumGameObject& component) override;
    Platform::Tween::Handle Start(LumGameObject& component, TweenCallback cb) override;

protected:
    /// The typing time of `text`.
    virtual double TypingTime(const std::string& text) const;
};

class TypeWriter : public TypeWriter1 {};

/// As TypeWriter1, typing any text in `duration`.
class TypeWriter2 : public TypeWriter1 {
public:
    std::string GetLumType() const override { return "typewriter2"; }

protected:
    double TypingTime(const std::string& text) const override;
};

}  // namespace Render::Components::Effects
