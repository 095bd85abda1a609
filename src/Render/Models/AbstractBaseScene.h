#pragma once
// The model of one running scene or plugin: its own copy of the scene record
// (whose lists and maps it shares with the document), getters for its parts,
// and the host's delegates through which jobs reach the engine instance. The
// engine instance owns the models and sets the delegates; an unset delegate
// does nothing when called through the Call* helpers.
#include <array>
#include <functional>
#include <string_view>

#include "Render/Structs/AppNavigation.h"
#include "Render/Structs/GameScene.h"

namespace Render::Models {

class AbstractBaseScene {
public:
    using SceneRecord = Structs::Game::Scene;
    using JobList = Structs::List<Structs::Game::Job>;

    /// The job lists of a scene that the lifecycle walks, in order ("created_bind" runs apart).
    static constexpr std::array<std::string_view, 9> lifecycle = {"watch",        "before_create",  "created",
                                                                  "before_mount", "mounted",        "before_update",
                                                                  "updated",      "before_destroy", "destroyed"};

    explicit AbstractBaseScene(SceneRecord record);
    virtual ~AbstractBaseScene() = default;
    AbstractBaseScene(const AbstractBaseScene&) = delete;
    AbstractBaseScene& operator=(const AbstractBaseScene&) = delete;

    /// How the scene is addressed: its uuid (a plugin: its id).
    virtual Structs::Text Uuid() const { return data.uuid; }
    const Structs::Text& Id() const { return data.id; }
    const Structs::Text& Name() const { return data.name; }
    const Structs::Text& Type() const { return data.type; }
    const Structs::Map<Structs::Game::Prop>& Props() const { return data.props; }
    const Structs::List<Structs::Game::Element>& Elements() const { return data.elements; }
    const Structs::List<Structs::Game::Effect>& Effects() const { return data.effects; }
    const JobList& Watch() const { return data.watch; }
    const JobList& BeforeCreate() const { return data.before_create; }
    const JobList& Created() const { return data.created; }
    const JobList& CreatedBind() const { return data.created_bind; }
    const JobList& BeforeMount() const { return data.before_mount; }
    const JobList& Mounted() const { return data.mounted; }
    const JobList& BeforeUpdate() const { return data.before_update; }
    const JobList& Updated() const { return data.updated; }
    const JobList& BeforeDestroy() const { return data.before_destroy; }
    const JobList& Destroyed() const { return data.destroyed; }
    /// The job list named by an entry of `lifecycle`; none for any other name.
    const JobList* ListNamed(std::string_view name) const;

    SceneRecord data;

    /// Opens or closes a plugin: its id, the job, the parameters.
    std::function<void(const Structs::Text&, const Structs::Game::Job&, const Structs::JsonMap&)> RunPluginJob;
    /// Asks the dispatcher for a navigation.
    std::function<void(const Structs::App::DispatchArgs&)> Next;
    /// Replays the CG of the given key.
    std::function<void(const Structs::Text&)> Cg;
    /// Applies a screen mode: resolution type, width, height.
    std::function<void(int, int, int)> Screen;
    /// Applies a language change: action ("change") and code.
    std::function<void(const Structs::Text&, const Structs::Text&)> Language;
    /// Ends the game.
    std::function<void()> Exit;
    /// Set by the engine instance; the engine itself never calls it.
    std::function<void()> Error;

    /// For a plugin: the parameters it was opened with, and the job that opened it.
    Structs::JsonMap Parameters;
    Structs::Game::Job Job;

private:
    void Init();
};

/// A story scene.
class Scene : public AbstractBaseScene {
public:
    using AbstractBaseScene::AbstractBaseScene;
};

/// An overlay scene, addressed by its id everywhere.
class Plugin : public AbstractBaseScene {
public:
    using AbstractBaseScene::AbstractBaseScene;
    Structs::Text Uuid() const override { return data.id; }
};

}  // namespace Render::Models
