#pragma once
// Pools of reusable objects (views of stage objects, effect objects), so that
// scenes do not make and drop them on every change. A pool grows in steps of 8
// and never shrinks; it never destroys an item. Each operation holds the pool's
// own re-entrant lock, hooks included, so a hook must not wait for another
// thread that uses the same pool. An error from Create() or a hook reaches the
// caller; items made before it stay pooled.
//
// Items are handles (pointers, shared pointers) compared by identity. A derived
// pool implements Create() and may fill itself in its own constructor with
// Create(n), since a base constructor cannot reach the derived Create().
#include <algorithm>
#include <any>
#include <deque>
#include <mutex>
#include <vector>

#include "Core/Log.h"

namespace Render::GenericUtils::Pools {

template <class T = void>
class IPool;

/// The untyped face of every pool, for callers that keep pools of several types together.
template <>
class IPool<void> {
public:
    virtual ~IPool() = default;
    /// The number of items waiting in the pool.
    virtual size_t UsableCount() const = 0;
    /// A new item, not pooled.
    virtual std::any CreateAny() = 0;
    virtual std::any GetAny() = 0;
    /// Hands back an item; one of another type is ignored.
    virtual void RecycleAny(const std::any& item) = 0;
};

template <class T>
class IPool {
public:
    virtual ~IPool() = default;
    virtual T Create() = 0;
    virtual T Get() = 0;
    virtual void Recycle(T item) = 0;
};

namespace detail {

inline constexpr size_t kGrowth = 8;

/// The shared body of both pools; `Lifo` picks where Get() takes from.
template <class T, bool Lifo>
class BasicPool : public IPool<>, public IPool<T> {
public:
    BasicPool() = default;
    BasicPool(const BasicPool&) = delete;
    BasicPool& operator=(const BasicPool&) = delete;

    using IPool<T>::Create;
    /// Makes `count` new items, pools each and calls OnCreate on it.
    void Create(size_t count) {
        std::lock_guard lock(mutex_);
        for (size_t i = 0; i < count; ++i) {
            T item = Create();
            items_.push_back(item);
            OnCreate(item);
        }
    }

    T Get() override {
        std::lock_guard lock(mutex_);
        if (items_.empty()) Create(kGrowth);
        T item;
        if constexpr (Lifo) {
            item = std::move(items_.back());
            items_.pop_back();
        } else {
            item = std::move(items_.front());
            items_.pop_front();
        }
        OnGet(item);
        return item;
    }

    /// Hands an item back. One that is already pooled is refused with an error line.
    void Recycle(T item) override {
        std::lock_guard lock(mutex_);
        if (std::find(items_.begin(), items_.end(), item) != items_.end()) {
            Core::Log::Error("Duplicate item in pool.");
            return;
        }
        items_.push_back(item);
        OnRecycle(item);
    }

    size_t UsableCount() const override {
        std::lock_guard lock(mutex_);
        return items_.size();
    }
    std::any CreateAny() override { return std::any(Create()); }
    std::any GetAny() override { return std::any(Get()); }
    void RecycleAny(const std::any& item) override {
        if (const T* typed = std::any_cast<T>(&item)) Recycle(*typed);
    }

protected:
    virtual void OnCreate(T&) {}
    virtual void OnGet(T&) {}
    virtual void OnRecycle(T&) {}

private:
    mutable std::recursive_mutex mutex_;
    std::deque<T> items_;
};

}  // namespace detail

/// Hands out the oldest pooled item first (first in, first out).
template <class T>
class QueuePool : public detail::BasicPool<T, false> {};

/// Hands out the most recently pooled item first (last in, first out).
template <class T>
class ListPool : public detail::BasicPool<T, true> {};

}  // namespace Render::GenericUtils::Pools
