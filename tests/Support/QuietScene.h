#pragma once
// A scene for stage objects made outside a played story.
#include <memory>
#include <string>
#include <vector>

#include "Render/Components/ElementCollection.h"
#include "Render/Components/IStageScene.h"
#include "Render/Components/LumGameObject.h"

namespace Testing {

/// A scene that only names its objects: its id and lifecycle, their elements, no props.
class QuietScene : public Render::Components::IStageScene {
public:
    std::string GetId() const override { return id; }
    Render::Components::IElementCollection& GetElements() override { return elements; }
    Render::Structs::JsonMap GetProps() const override { return nullptr; }
    Render::Structs::JsonMap GetPropsT() const override { return nullptr; }
    std::string CurrentLifecycle() const override { return lifecycle; }
    std::shared_ptr<Render::Components::GameObjects::LumGameObject> CreateGameObject(
        Render::Components::GameObjects::Element&, std::vector<Render::Components::GameObjects::Element>&) override {
        return nullptr;
    }

    std::string id = "scene-1";
    std::string lifecycle = "mounted";
    Render::Components::ElementCollection elements;
};

}  // namespace Testing
