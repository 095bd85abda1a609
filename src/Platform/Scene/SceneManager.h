#pragma once
// Scenes by name. A program registers a builder per scene name; loading a name
// replaces every loaded scene by a fresh one that the builder fills. Loads run
// at the start of the next frame, so the caller finishes its own frame on the
// old scene first. A background load builds the scene at once but holds it,
// inactive and unseen, until its activation is allowed. Objects kept across
// loads live in a scene of their own that is never unloaded.
//
// Owned by the Stage; main thread only.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Signal.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Object.h"

class QQuickItem;

namespace Platform::Scene {

class Node;

/// One loaded (or held) scene: a set of root objects. Unloading destroys them.
class Scene {
public:
    Scene(std::string name, QQuickItem& stageRoot) : name_(std::move(name)), stageRoot_(stageRoot) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    /// Root objects in sibling order.
    std::vector<Object> Roots() const;
    /// The object at a path whose first name is a root's ("Canvas/LoginPanel/Button").
    Object Find(std::string_view path) const;
    bool Activated() const { return activated_; }

private:
    friend class SceneManager;
    std::vector<Node*> RootNodes() const;
    void Activate();
    void Unload();

    std::string name_;
    QQuickItem& stageRoot_;
    bool activated_ = false;
};

/// A background load. Hold on to it to release its activation later.
class SceneLoad {
public:
    /// The builder has run; the scene waits, inactive, until activation is allowed.
    bool Built() const { return built_; }
    /// The scene has replaced the previous ones.
    bool Done() const { return done_; }
    /// Lets the held scene replace the loaded ones at the start of the next frame.
    void AllowActivation(bool allow = true) { allowed_ = allow; }

private:
    friend class SceneManager;
    explicit SceneLoad(std::string name) : name_(std::move(name)) {}
    std::string name_;
    std::unique_ptr<Scene> scene_;
    bool built_ = false;
    bool done_ = false;
    bool allowed_ = false;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    explicit SceneManager(QQuickItem& stageRoot);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    void Register(std::string name, Builder builder);
    bool Has(std::string_view name) const;

    /// Replaces the loaded scenes by a new `name` at the start of the next frame.
    /// False, with an error line, for a name without a builder.
    bool Load(std::string_view name);
    /// Builds `name` at once, held; none, with an error line, for an unknown name.
    /// Loads run in the order asked; one that is held holds those after it.
    std::shared_ptr<SceneLoad> LoadInBackground(std::string_view name);

    /// The scene that new root objects join: the one being built, else the active one.
    Scene& Target();
    Scene& Active() { return *active_; }
    /// The scene of objects kept across loads.
    Scene& Kept() { return *kept_; }
    /// Moves a root object (or the root above it) into the kept scene.
    void KeepAcrossLoads(Object object);

    /// The first enabled component of type T on an active object of the active scene,
    /// else of the kept scene, searching each tree depth first; none when there is none.
    template <class T>
    T* FindComponent() const {
        for (const Scene* scene : {active_.get(), kept_.get()}) {
            for (const auto& root : scene->Roots()) {
                if (auto* found = FindIn<T>(root)) return found;
            }
        }
        return nullptr;
    }

    /// Raised after a scene has replaced the previous ones.
    Core::Signal<Scene&>& SceneLoaded() { return sceneLoaded_; }

    /// Runs the loads that are due; the frame loop calls it first in each frame.
    void ProcessLoads();
    /// A load waits that is not held.
    bool LoadDue() const;

private:
    template <class T>
    static T* FindIn(const Object& object) {
        if (!object.ActiveInHierarchy()) return nullptr;
        if (auto* found = object.GetComponent<T>(); found && found->Enabled()) return found;
        for (const auto& child : object.Children()) {
            if (auto* found = FindIn<T>(child)) return found;
        }
        return nullptr;
    }
    void Build(SceneLoad& load);

    QQuickItem& root_;
    std::map<std::string, Builder, std::less<>> builders_;
    std::unique_ptr<Scene> kept_;
    std::unique_ptr<Scene> active_;
    Scene* building_ = nullptr;
    std::vector<std::shared_ptr<SceneLoad>> queue_;
    Core::Signal<Scene&> sceneLoaded_;
};

}  // namespace Platform::Scene
