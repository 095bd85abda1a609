#pragma once
// Stage objects on a real window: a scene of our own holding them, a stage
// object (1920 x 1080 design units, shown at a quarter in a 480 x 270 window)
// that plays the scene's canvas, and a game package made in memory for the
// sprites that the objects load.

#include <map>
#include <memory>
#include <string>

#include "Render/Assets/Request.h"
#include "Render/Components/ElementCollection.h"
#include "Render/Components/IStageScene.h"
#include "Render/Components/LumGameObject.h"
#include "Render/Models/AppStatics.h"
#include "Render/Models/I18n.h"
#include "Render/Structs/Binding.h"
#include "Render/View/ViewStage.h"
#include "Support/Png.h"
#include "Support/Zip.h"

namespace Testing {

using Render::Components::GameObjects::Element;

/// The scene side of stage objects: an id, the elements, the props.
class FakeScene : public Render::Components::IStageScene {
public:
    std::string GetId() const override { return "scene-1"; }
    Render::Components::IElementCollection& GetElements() override { return elements; }
    Render::Structs::JsonMap GetProps() const override { return props; }
    Render::Structs::JsonMap GetPropsT() const override { return propsT; }
    std::string CurrentLifecycle() const override { return "mounted"; }
    std::shared_ptr<Render::Components::GameObjects::LumGameObject> CreateGameObject(Element&,
                                                                                     std::vector<Element>&) override {
        return nullptr;
    }

    Render::Components::ElementCollection elements;
    Render::Structs::JsonMap props = Render::Structs::MakeMap<Core::Json>();
    Render::Structs::JsonMap propsT = Render::Structs::MakeMap<Core::Json>();
};

class StageObjects : public ViewStage {
protected:
    void SetUp() override {
        ViewStage::SetUp();
        Render::EngineConfig::config.width = 1920;
        Render::EngineConfig::config.height = 1080;
        canvas_ = Platform::Scene::Object::Create("Canvas", sceneCanvas_);
        canvas_.SetAnchors({0, 0}, {1, 1});
        canvas_.SetSizeDelta({0, 0});
        Render::Request::useBundle = true;
        Render::Request::assetBundle = Platform::Storage::Package::OpenBytes(
            ZipArchive({{"Assets/AssetBundleResources/red.png", Png(Qt::red, 120, 40)},
                        {"Assets/AssetBundleResources/blue.png", Png(Qt::blue, 200, 100)}}),
            "test.ab");
    }

    void TearDown() override {
        for (const auto& object : owned_) object->Destroy();
        owned_.clear();
        Render::Request::assetBundle.reset();
        Render::Request::useBundle = false;
        Render::Models::I18n::SetLocale("");
        ViewStage::TearDown();
    }

    /// An element of `type` from JSON, e.g. {"_cid": "a", "style": {"width": "40"}}.
    static Element Record(const std::string& type, const Core::Json& json);

    /// Makes a stage object of kind K under the canvas; the fixture destroys it.
    template <class K>
    std::shared_ptr<K> Make(const Element& element) {
        auto object = std::make_shared<K>(scene_, element);
        if (auto container = object->GetGameObject()) container.SetParent(canvas_);
        owned_.push_back(object);
        return object;
    }

    FakeScene scene_;
    Platform::Scene::Object canvas_;
    std::vector<std::shared_ptr<Render::Components::GameObjects::LumGameObject>> owned_;
};

}  // namespace Testing

namespace Testing {

inline Element StageObjects::Record(const std::string& type, const Core::Json& json) {
    Core::Json record = json;
    record["type"] = type;
    return Render::Structs::FromJson<Element>(record);
}

}  // namespace Testing
