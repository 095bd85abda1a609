#pragma once
// A pool of views of one class, first in first out, growing by 8. The manager
// listens on it: a created view is parked, a returned one reset and parked. The
// listener lists take listeners at any time; raising reads the list once.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "Platform/Scene/Object.h"
#include "Render/GenericUtils/Pools.h"

namespace Render::View {

/// Makes a view of class T on a new engine object named `name` (the class's name when
/// blank): prepared, then hidden.
template <class T>
struct ViewObjectFactory {
    static T* Create(std::string name = {});
};

/// The factory the pools use; the same in effect as ViewObjectFactory.
template <class T>
struct TypeCacheViewObjectFactory {
    static T* Create(std::string name = {}) { return ViewObjectFactory<T>::Create(std::move(name)); }
};

/// The plain class name of T, without its namespaces ("LumTextViewObject").
std::string ViewClassName(const std::type_info& type);

template <class T>
class ViewObjectPool final : public GenericUtils::Pools::QueuePool<T*> {
public:
    using Listener = std::shared_ptr<const std::function<void(T*)>>;

    class Listeners {
    public:
        void Add(Listener listener) {
            auto next = std::make_shared<std::vector<Listener>>(*list_);
            next->push_back(std::move(listener));
            list_ = std::move(next);
        }
        void Remove(const Listener& listener) {
            auto next = std::make_shared<std::vector<Listener>>(*list_);
            std::erase(*next, listener);
            list_ = std::move(next);
        }
        void Raise(T* view) const {
            const std::shared_ptr<const std::vector<Listener>> current = list_;
            for (const auto& listener : *current) (*listener)(view);
        }

    private:
        std::shared_ptr<const std::vector<Listener>> list_ = std::make_shared<const std::vector<Listener>>();
    };

    Listeners OnCreated;
    Listeners OnGot;
    Listeners OnRecycled;

    using GenericUtils::Pools::QueuePool<T*>::Create;
    T* Create() override { return TypeCacheViewObjectFactory<T>::Create(); }

protected:
    void OnCreate(T*& view) override { OnCreated.Raise(view); }
    void OnGet(T*& view) override { OnGot.Raise(view); }
    void OnRecycle(T*& view) override { OnRecycled.Raise(view); }
};

template <class T>
T* ViewObjectFactory<T>::Create(std::string name) {
    if (name.find_first_not_of(" \t\r\n") == std::string::npos) name = ViewClassName(typeid(T));
    Platform::Scene::Object object = Platform::Scene::Object::Create(std::move(name));
    T* view = object.AddComponent<T>();
    if (!view) throw std::runtime_error("cannot make a view: there is no stage");
    view->Prepare();
    view->SetVisible(false);
    return view;
}

}  // namespace Render::View
