#pragma once
// What a stage object knows of the scene it belongs to. The running scene (and a
// plugin, which is a scene) implements this; stage objects, effects and the
// objects that build children of their own (components, groups, the game log)
// reach the scene only through it, so they never include the scene runtime.
//
// The scene outlives every stage object it holds: it destroys them in its
// teardown. A stage object keeps a plain pointer to its scene and gets a new
// one when it is handed over to the next scene.
#include <memory>
#include <string>
#include <vector>

#include "Render/Structs/Fields.h"
#include "Render/Structs/GameElement.h"

namespace Render::Components {

class IElementCollection;
namespace GameObjects {
class LumGameObject;
}

class IStageScene {
public:
    /// The scene's uuid, or the plugin's id; it names the engine objects of the scene's stage objects.
    virtual std::string GetId() const = 0;
    /// The stage objects of the scene by element id.
    virtual IElementCollection& GetElements() = 0;
    /// The resolved prop values, raw (templates expand against them); none before they are resolved.
    virtual Structs::JsonMap GetProps() const = 0;
    /// The resolved prop values with translations applied, which stage objects render; none before
    /// they are resolved.
    virtual Structs::JsonMap GetPropsT() const = 0;
    /// The name of the scene's current lifecycle hook ("beforeMount", "mounted", ...).
    virtual std::string CurrentLifecycle() const = 0;
    /// Builds the stage object for an element record with the engine's element factory (templates
    /// expanded in place, groups gathered from `ownerElements`). None for an element that yields no
    /// object. The caller owns what it gets and attaches its engine object itself.
    virtual std::shared_ptr<GameObjects::LumGameObject> CreateGameObject(
        Structs::Game::Element& element, std::vector<Structs::Game::Element>& ownerElements) = 0;

protected:
    ~IStageScene() = default;
};

}  // namespace Render::Components
