/*
 * Keeps one live manager and parks the views of its pools. Singleton() finds or makes the manager,
 * and Init() fills the common pools. Each pool's listeners lead back to ParkCreated() and
 * ParkRecycled(), which move a view under the storage object of its class. Awake() and Singleton()
 * can each come first, so both check what the other has already done.
 */
#include "Render/View/ViewObjectManager.h"

#include <cxxabi.h>

#include <cstdlib>

#include "Platform/Scene/SceneManager.h"
#include "Platform/Scene/Stage.h"
#include "Render/View/ViewObjects.h"

namespace Render::View {

using Platform::Scene::Object;
using namespace ViewObjects;

std::string ViewClassName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence the std::free below, which accepts
    // null. If demangling fails, the raw type name is used.
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    if (auto scope = name.rfind("::"); scope != std::string::npos) name.erase(0, scope + 2);
    return name;
}

ViewObjectManager::~ViewObjectManager() {
    // A surplus manager that destroys itself in Awake() must not clear the pointer to the live
    // one.
    if (_singleton == this) _singleton = nullptr;
}

ViewObjectManager& ViewObjectManager::Singleton() {
    if (_singleton && _singleton->GetObject()) return *_singleton;
    _singleton = nullptr;
    if (auto* stage = Platform::Scene::Stage::Current()) {
        if (auto* found = stage->Scenes().FindComponent<ViewObjectManager>()) {
            _singleton = found;
            // A manager found in a scene may not have woken yet, and its pools must be there
            // before it is handed out.
            if (!found->isInit_) found->Init();
            return *found;
        }
    }
    Object object = Object::Create("ViewObjectManager");
    auto* manager = object.AddComponent<ViewObjectManager>();
    if (!manager) throw std::runtime_error("cannot make the view manager: there is no stage");
    // AddComponent() can run Awake(), which registers the new manager or, if another live one got
    // there first, destroys the new object. In that case the registered one is returned.
    if (_singleton && _singleton != manager && _singleton->GetObject()) return *_singleton;
    if (_singleton != manager) {
        // Made on an inactive scene: it has not woken yet.
        _singleton = manager;
        manager->Init();
    }
    return *manager;
}

void ViewObjectManager::Awake() {
    if (_singleton && _singleton != this && _singleton->GetObject()) {
        GetObject().Destroy();
        return;
    }
    _singleton = this;
    // Singleton() may have called Init() before this object woke; a second run would throw away
    // pools whose views are already lent.
    if (!isInit_) Init();
}

void ViewObjectManager::Init() {
    isInit_ = true;
    // Everything parked below the manager is hidden by its alpha.
    GetObject().SetAlpha(0);
    _pools.clear();
    // Must be emptied before the pools are made, because filling them creates the storage objects
    // anew through ParkCreated().
    _storages.clear();
    CreatePool<LumTextViewObject>(25);
    CreatePool<LumImageViewObject>(25);
    CreatePool<LumButtonViewObject>(4);
    CreatePool<LumBackgroundViewObject>(1);
    CreatePool<LumComponentViewObject>(20);
    CreatePool<LumSceneViewObject>(4);
}

Object ViewObjectManager::StorageOf(const std::type_info& type) {
    auto found = _storages.find(std::type_index(type));
    // An entry whose object is dead counts as missing and is overwritten by a new storage object.
    if (found != _storages.end() && found->second) return found->second;
    return CreateStorageOf(type);
}

Object ViewObjectManager::CreateStorageOf(const std::type_info& type) {
    Object storage = Object::Create(ViewClassName(type) + "-Storage", GetObject());
    storage.SetLocalPosition({0, 0});
    _storages[std::type_index(type)] = storage;
    return storage;
}

void ViewObjectManager::ParkCreated(ViewObject* view, const std::type_info& type) {
    if (!view) return;
    view->SetVisible(false);
    Object object = view->GetContainer();
    object.SetParent(StorageOf(type));
    object.SetLocalPosition({0, 0});
}

void ViewObjectManager::ParkRecycled(ViewObject* view, const std::type_info& type) {
    if (!view) return;
    view->SetVisible(false);
    // The base ResetView() activates the object again, so a parked view can be active while
    // Visible() is false; the manager's alpha is what hides it then.
    view->ResetView();
    Object object = view->GetContainer();
    object.SetParent(StorageOf(type), true);
    object.SetName(object.Name() + "(Recycled)");
}

}  // namespace Render::View
