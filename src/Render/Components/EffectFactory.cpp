#include "Render/Components/EffectFactory.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>

namespace Render::Components::Effects {

namespace {

using Pool = GenericUtils::Pools::ListPool<EffectPtr>;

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
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto& classes = Classes();
    auto found = classes.find(lower);
    return found == classes.end() ? nullptr : &found->second;
}

const EffectClass* ClassByType(const std::type_index& type) {
    for (const auto& [name, effectClass] : Classes()) {
        if (effectClass.type == type) return &effectClass;
    }
    return nullptr;
}

struct Pools {
    std::mutex mutex;
    std::unordered_map<std::string, std::map<std::type_index, std::unique_ptr<Pool>>> byKey;
};

Pools& AllPools() {
    static Pools* pools = new Pools;  // kept for the life of the process, never emptied
    return *pools;
}

Pool& PoolOf(std::string_view key, const EffectClass& effectClass) {
    auto& pools = AllPools();
    std::lock_guard lock(pools.mutex);
    auto& byClass = pools.byKey[std::string(key)];
    auto& pool = byClass[effectClass.type];
    if (!pool) pool = effectClass.makePool(EffectFactory::_initCount);
    return *pool;
}

}  // namespace

bool EffectFactory::HasClass(std::string_view effectName) { return ClassByName(effectName) != nullptr; }

bool EffectFactory::TryGetPool(std::string_view uniqueKey, std::string_view effectName, Pool*& pool) {
    pool = nullptr;
    const EffectClass* effectClass = ClassByName(effectName);
    if (!effectClass) return false;
    pool = &PoolOf(uniqueKey, *effectClass);
    return true;
}

EffectPtr EffectFactory::Get(std::string_view elId, std::string_view effectName) {
    Pool* pool = nullptr;
    if (!TryGetPool(elId, effectName, pool)) return nullptr;
    EffectPtr effect = pool->Get();
    effect->ClearEvent();
    return effect;
}

void EffectFactory::Recycle(std::string_view elId, const EffectPtr& effect) {
    if (!effect) throw std::invalid_argument("Effect is null.");
    const IEffect& held = *effect;
    const EffectClass* effectClass = ClassByType(typeid(held));
    if (!effectClass) return;  // not one of ours: there is no pool it could go back to
    PoolOf(elId, *effectClass).Recycle(effect);
}

}  // namespace Render::Components::Effects
