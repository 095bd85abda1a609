#pragma once
// Lends views to scenes and stage objects from one pool per view class and takes
// them back. The common pools are filled when the manager starts, so the first
// scenes borrow without building engine objects; an empty pool grows by 8. Views
// are never destroyed by the pools, and pools never shrink.
//
// The manager is a component of its own engine object "ViewObjectManager"; the
// parked views live below it, in one storage object per class, under a canvas
// group of alpha 0 that hides them. It belongs to the platform scene it was made
// in: once that scene is gone, the next use makes a new manager with fresh
// pools. A borrower that still holds a view from the old one finds the view's
// container gone and must not give it back. Main thread only.
#include <map>
#include <memory>
#include <typeindex>

#include "Platform/Scene/Component.h"
#include "Platform/Scene/Object.h"
#include "Render/View/ViewObjectPool.h"
#include "Render/View/ViewObject.h"

namespace Render::View {

class ViewObjectManager final : public Platform::Scene::Component {
public:
    ~ViewObjectManager() override;

    /// The live manager: the known one, else one found in the loaded scenes, else a new one.
    static ViewObjectManager& Singleton();

    /// A view of class T; the borrower owns it until it gives it back.
    template <class T>
    static T* Get() {
        return Singleton().GetPool<T>().Get();
    }
    /// Gives `view` back to the pool of class T: hidden, reset, parked, and its name
    /// marked "(Recycled)". A view given back twice is refused with an error line.
    template <class T>
    static void Recycle(T* view) {
        if (view) Singleton().GetPool<T>().Recycle(view);
    }

    /// A new pool of class T with `amount` views, replacing any earlier one.
    template <class T>
    ViewObjectPool<T>& CreatePool(size_t amount);
    /// The pool of class T, made with 4 views on first use.
    template <class T>
    ViewObjectPool<T>& GetPool();
    /// The object the parked views of class T live under, made on first use.
    template <class T>
    Platform::Scene::Object GetStorage() {
        return StorageOf(typeid(T));
    }
    template <class T>
    Platform::Scene::Object CreateStorage() {
        return CreateStorageOf(typeid(T));
    }

    bool IsInit() const { return isInit_; }

protected:
    void Awake() override;

private:
    void Init();
    Platform::Scene::Object StorageOf(const std::type_info& type);
    Platform::Scene::Object CreateStorageOf(const std::type_info& type);
    void ParkCreated(ViewObjects::ViewObject* view, const std::type_info& type);
    void ParkRecycled(ViewObjects::ViewObject* view, const std::type_info& type);

    static inline ViewObjectManager* _singleton = nullptr;
    bool isInit_ = false;
    std::map<std::type_index, std::unique_ptr<GenericUtils::Pools::IPool<>>> _pools;
    std::map<std::type_index, Platform::Scene::Object> _storages;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

template <class T>
ViewObjectPool<T>& ViewObjectManager::CreatePool(size_t amount) {
    auto pool = std::make_unique<ViewObjectPool<T>>();
    const std::type_info& type = typeid(T);
    std::weak_ptr<bool> alive = alive_;
    auto* self = this;
    pool->OnCreated.Add(std::make_shared<const std::function<void(T*)>>([self, alive, &type](T* view) {
        if (alive.lock()) self->ParkCreated(view, type);
    }));
    pool->OnGot.Add(std::make_shared<const std::function<void(T*)>>([](T*) {}));
    pool->OnRecycled.Add(std::make_shared<const std::function<void(T*)>>([self, alive, &type](T* view) {
        if (alive.lock()) self->ParkRecycled(view, type);
    }));
    auto& created = *pool;
    _pools[std::type_index(type)] = std::move(pool);
    created.Create(amount);
    return created;
}

template <class T>
ViewObjectPool<T>& ViewObjectManager::GetPool() {
    auto found = _pools.find(std::type_index(typeid(T)));
    if (found == _pools.end()) return CreatePool<T>(4);
    return static_cast<ViewObjectPool<T>&>(*found->second);
}

}  // namespace Render::View
