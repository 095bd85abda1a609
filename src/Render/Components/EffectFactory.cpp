/*
 * Lends effect objects from a process-wide table of pools, found first by scene id joined with
 * element id, then by effect class. Get turns the name into a class, notes the key under its scene
 * and takes an object from a pool made on first use; ReleaseScene follows those notes to find what
 * to drop. Retire puts nothing back into a pool and keeps only weak references. One mutex guards
 * the table and the notes.
 */
#include "Render/Components/EffectFactory.h"

#include <algorithm>
#include <functional>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Core/Log.h"
#include "Core/Strings.h"

namespace Render::Components::Effects {

namespace {

using Pool = GenericUtils::Pools::ListPool<EffectPtr>;

// The type picks the pool within a key; makePool hides the concrete class, so pools of different
// effects fit in one map.
struct EffectClass {
    std::type_index type;
    std::function<std::unique_ptr<Pool>(size_t)> makePool;
};

template <class T>
EffectClass ClassOf() {
    return {typeid(T), [](size_t amount) { return std::make_unique<EffectPool<T>>(amount); }};
}

// By lower-cased effect name.
const std::unordered_map<std::string, EffectClass>& Classes() {
    static const std::unordered_map<std::string, EffectClass> classes{
        {"fadein", ClassOf<FadeIn>()},
        {"fadeout", ClassOf<FadeOut>()},
        {"move", ClassOf<Move>()},
        {"rotate", ClassOf<Rotate>()},
        {"scale", ClassOf<Scale>()},
        {"shake", ClassOf<Shake>()},
        {"typewriter1", ClassOf<TypeWriter1>()},
        {"typewriter", ClassOf<TypeWriter>()},
        {"typewriter2", ClassOf<TypeWriter2>()},
    };
    return classes;
}

const EffectClass* ClassByName(std::string_view name) {
    const auto& classes = Classes();
    // The table's keys are lower case, so "fadeIn" must become "fadein" before the search. The
    // returned pointer stays valid because the table never changes.
    auto found = classes.find(Core::Lower(name));
    return found == classes.end() ? nullptr : &found->second;
}

struct Pools {
    std::mutex mutex;
    std::unordered_map<std::string, std::map<std::type_index, std::unique_ptr<Pool>>> byKey;
    // The pool keys each scene has borrowed under, so its pools can go with it.
    std::unordered_map<std::string, std::unordered_set<std::string>> keysOfScene;
    // Retired objects, held weakly: enough to refuse one handed back twice while it lives.
    std::vector<std::weak_ptr<IEffect>> retired;
    size_t pruneAt = 64;
};

Pools& AllPools() {
    static Pools* pools = new Pools;  // lives as long as the process; effects may be retired at exit
    return *pools;
}

Pool& PoolOf(std::string_view key, const EffectClass& effectClass) {
    auto& pools = AllPools();
    std::lock_guard lock(pools.mutex);
    auto& byClass = pools.byKey[std::string(key)];
    auto& pool = byClass[effectClass.type];
    // The lookup above leaves an empty pointer for a new class, which is filled here under the
    // lock.
    if (!pool) pool = effectClass.makePool(EffectFactory::_initCount);
    // The pool sits on the heap, so the reference survives growth of the maps, until ReleaseScene
    // drops its key.
    return *pool;
}

}  // namespace

bool EffectFactory::HasClass(std::string_view effectName) { return ClassByName(effectName) != nullptr; }

EffectPtr EffectFactory::Get(std::string_view sceneId, std::string_view elId, std::string_view effectName) {
    const EffectClass* effectClass = ClassByName(effectName);
    if (!effectClass) return nullptr;
    std::string key = std::string(sceneId) + std::string(elId);
    {
        // This scope ends before PoolOf is called, which locks the same non-recursive mutex;
        // holding it across that call would deadlock.
        auto& pools = AllPools();
        std::lock_guard lock(pools.mutex);
        pools.keysOfScene[std::string(sceneId)].insert(key);
    }
    EffectPtr effect = PoolOf(key, *effectClass).Get();
    effect->ClearEvent();
    return effect;
}

void EffectFactory::Retire(const EffectPtr& effect) {
    if (!effect) throw std::invalid_argument("Effect is null.");
    auto& pools = AllPools();
    std::lock_guard lock(pools.mutex);
    auto& retired = pools.retired;
    const bool again = std::any_of(retired.begin(), retired.end(), [&](const std::weak_ptr<IEffect>& held) {
        // Neither side ordering before the other means both share one control block. This needs no
        // lock() on the weak reference, and an expired entry cannot match a new object.
        return !held.owner_before(effect) && !effect.owner_before(held);
    });
    if (again) {
        Core::Log::Error("Duplicate item in pool.");
        return;
    }
    retired.push_back(effect);
    // Objects die with their sequences; forget them in batches, so the note stays as
    // small as the sequences alive.
    if (retired.size() >= pools.pruneAt) {
        std::erase_if(retired, [](const std::weak_ptr<IEffect>& held) { return held.expired(); });
        // With 50 survivors the next sweep waits for 100 entries; with 10 it waits for 64.
        // Doubling keeps sweeps rare as the list grows.
        pools.pruneAt = std::max<size_t>(64, retired.size() * 2);
    }
}

void EffectFactory::ReleaseScene(std::string_view sceneId) {
    std::vector<std::unique_ptr<Pool>> dropped;  // destroyed outside the lock
    {
        auto& pools = AllPools();
        std::lock_guard lock(pools.mutex);
        auto found = pools.keysOfScene.find(std::string(sceneId));
        if (found == pools.keysOfScene.end()) return;
        for (const std::string& key : found->second) {
            auto byClass = pools.byKey.find(key);
            // Get notes a key before its pool exists, so a noted key may have no entry yet.
            if (byClass == pools.byKey.end()) continue;
            for (auto& [type, pool] : byClass->second) dropped.push_back(std::move(pool));
            pools.byKey.erase(byClass);
        }
        pools.keysOfScene.erase(found);
    }
}

size_t EffectFactory::IdleCount() {
    auto& pools = AllPools();
    std::lock_guard lock(pools.mutex);
    size_t count = 0;
    for (const auto& [key, byClass] : pools.byKey) {
        // Lent and retired objects are outside the pools and do not count.
        for (const auto& [type, pool] : byClass) count += pool->UsableCount();
    }
    return count;
}

}  // namespace Render::Components::Effects
