#pragma once
// Finds the effect class for an effect name (in any letter case) and lends
// effect objects from pools, one pool per key and class.
//
// Pools are made with 8 objects and grow by 8 when they run dry; they never
// shrink, and the factory keeps every pool for the life of the process. An
// effect sequence takes its effects under its scene's id followed by the
// object's id and hands them back under the object's id alone, so an effect
// object that has been handed back is never lent again: its old sequence may
// still clear its handlers or read its type. Pools take their own lock.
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

    /// An effect object with no completion handlers, or none when the name has no class.
    static EffectPtr Get(std::string_view elId, std::string_view effectName);
    /// Hands `effect` back into the pool of `elId` and its class. Fails with
    /// std::invalid_argument ("Effect is null.") for none; an object already in that pool
    /// is refused with the error line "Duplicate item in pool.".
    static void Recycle(std::string_view elId, const EffectPtr& effect);
    /// The pool of `uniqueKey` for the class of `effectName`, made when missing; false
    /// (nothing made) when the name has no class.
    static bool TryGetPool(std::string_view uniqueKey, std::string_view effectName,
                           GenericUtils::Pools::ListPool<EffectPtr>*& pool);
    /// True when `effectName` selects an effect class.
    static bool HasClass(std::string_view effectName);
};

}  // namespace Render::Components::Effects
