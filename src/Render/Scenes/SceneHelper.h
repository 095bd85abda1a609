#pragma once
// Operations shared by the running scene, the plugins, the components, the audio
// objects and the jobs: resolving declared props into values and translated
// values, expanding an element record for layout, translating element and job
// records, and measuring a group. Holds no state. Records passed "in place" are
// the caller's working copies, never the document.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "Render/Components/ComponentServices.h"
#include "Render/Components/ElementCollection.h"
#include "Render/Components/IStageScene.h"
#include "Render/Structs/GameJob.h"

namespace Render::Scenes::Helpers {

using Structs::JsonMap;
using Structs::Game::Element;

class LumSceneHelper {
public:
    /// Fills `props` (created when none) with the resolved values and returns them translated;
    /// none when `propsConfig` is none. A prop's template reads the props resolved before it.
    static JsonMap SetProps(JsonMap& props, const Structs::Map<Structs::Game::Prop>& propsConfig,
                            const JsonMap& parameters, const Structs::List<Structs::Game::I18nConfig>& tConfig);

    /// Expands templates of the url and the style, turns percentages of left, top, width and
    /// height into design units of the parent, and copies url, left, top, opacity and anchor
    /// where the stage objects read them.
    static void FormatGameObjData(Element& element, const JsonMap& parameters, float parentWidth, float parentHeight);
    /// The current language's url and text of the element.
    static void TranslateElement(Element& element);
    /// The current language's url and text of the job's payload.
    static void TranslateJob(Structs::Game::Job& job);
    /// Least left, least top, greatest right, greatest bottom of the elements.
    static std::array<float, 4> CalcBound(const std::vector<Element>& elements);
    /// Rebuilds a group record: its children (records of `owner` whose groupId is its _cid),
    /// placed relative to it, become its inline component, and its style is the children's bounds.
    static void BuildGroup(Element& group, const std::vector<Element>& owner);

    /// The element factory: groups are rebuilt from `owner` first; a grouped element outside its
    /// group, an inactive element and a kind without an object (or without what it needs) give none.
    static Components::GameObjectPtr CreateGameObject(Components::IStageScene& scene, Element& element,
                                                      std::vector<Element>& owner);

    /// What an element job may use of its owner (a scene or a component).
    struct ElementJobOwner {
        std::function<Components::GameObjectPtr(const Element&)> addGameObject;
        std::function<void(const Components::GameObjectPtr&, const Structs::List<Structs::Game::Effect>&)>
            prepareElementEffects;
        std::function<void(const Structs::List<Structs::Game::Job>&)> runJobs;
        Components::IElementCollection* elements = nullptr;
        std::vector<Element>* rawElements = nullptr;
        std::string lifecycle;
        JsonMap props;
        float parentWidth = 1920;
        float parentHeight = 1080;
    };
    /// Changes, shows or creates the stage object an element job names; while the owner is
    /// before mounting only its working record changes.
    static void RunElementJob(const ElementJobOwner& owner, Structs::Game::Job job);
    /// These operations as the components and groups, which sit below the scene runtime, use them.
    static Components::ComponentServices Services();
    /// "stopTypeList", "stopList" or "playList" on the app-wide audio objects.
    static void RunAudioJob(const Structs::Game::Job& job);
    /// Append to `found`, in the order of the app-wide audio list, the audio objects whose kind
    /// ("music", "sound", "voice") is in `types`; a missing list or audio list adds nothing.
    static void StopTypeListFunc(const Structs::List<Structs::Text>& types,
                                 std::vector<Components::GameObjectPtr>& found);
    /// The same by object id, for the objects to stop.
    static void StopListFunc(const Structs::List<Structs::Text>& ids, std::vector<Components::GameObjectPtr>& found);
    /// The same by object id, for the objects to play.
    static void PlayListFunc(const Structs::List<Structs::Text>& ids, std::vector<Components::GameObjectPtr>& found);

    /// A number as the document writes it: the shortest text that reads back the same.
    static std::string NumberText(float value);
};

}  // namespace Render::Scenes::Helpers
