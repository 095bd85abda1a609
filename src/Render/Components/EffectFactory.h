#pragma once
// Finds the effect class for an effect name (in any letter case) and lends
// effect objects from pools, one pool per key and class.
//
// Pools are made with 8 objects and grow by 8 when they run dry. An effect
// sequence borrows its effects from the pools of its scene and retires them when
// they end: a retired object is never lent again, since its old sequence may
// still clear its handlers or read its type, so the factory keeps none of it
// and it goes when its sequence lets go. A scene's pools go when the scene is
// torn down (ReleaseScene); what the factory holds is thus bounded by the
// scenes alive, not by the scenes played. Pools take their own lock.
#include <memory>
#include <string>
#include <string_view>

#include "Render/Components/Effects.h"
#include "Render/GenericUtils/Pools.h"

namespace Render::Components::Effects {

/// A last-in-first-out pool of one effect class.
template <class T>
class EffectPool final : public GenericUtils::Pools::ListPool<EffectPtr> {
public:
    explicit EffectPool(size_t amount) { Create(amount); }
    using ListPool<EffectPtr>::Create;
    EffectPtr Create() override { return std::make_shared<T>(); }
};

class EffectFactory {
public:
    /// The number of effect objects a new pool makes at once.
    static constexpr size_t _initCount = 8;

    /// An effect object with no completion handlers from the pool of the object `elId` of the
    /// scene `sceneId`, or none when the name has no class; the pool goes with ReleaseScene(sceneId).
    static EffectPtr Get(std::string_view sceneId, std::string_view elId, std::string_view effectName);
    /// Hands back an effect object that must never be lent again. Nothing of it is kept
    /// beyond a note that refuses a second hand-back of the same living object with the
    /// error line "Duplicate item in pool."; std::invalid_argument for none.
    static void Retire(const EffectPtr& effect);
    /// Drops the pools of a scene that is torn down, with their idle objects. Objects lent
    /// from them stay with their borrowers; a later Get makes the pools afresh.
    static void ReleaseScene(std::string_view sceneId);
    /// The number of idle effect objects in all pools.
    static size_t IdleCount();
    /// True when `effectName` selects an effect class.
    static bool HasClass(std::string_view effectName);
};

}  // namespace Render::Components::Effects
