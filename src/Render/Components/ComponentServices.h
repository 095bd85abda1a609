#pragma once
// What components and groups need of the scene runtime beyond their scene's
// narrow interface: resolving props, expanding and translating records, and
// running element jobs. The scene runtime sits above the stage objects, so it
// installs these once when the engine starts (each entry is an ordinary
// function of its scene helper); the stage objects never include it.
//
// An entry that has not been installed does the least that keeps a component
// usable: props are the parameters as given, records stay as they are, and
// element jobs are skipped. Main thread only.
#include <functional>

#include "Render/Structs/Fields.h"
#include "Render/Structs/GameJob.h"

namespace Render::Components {

namespace GameObjects {
class LumComponent;
}

struct ComponentServices {
    using Element = Structs::Game::Element;
    using Job = Structs::Game::Job;

    /// Fills `props` with the resolved values and returns them translated.
    static inline std::function<Structs::JsonMap(
        Structs::JsonMap& props, const Structs::Map<Structs::Game::Prop>& propsConfig,
        const Structs::JsonMap& parameters, const Structs::List<Structs::Game::I18nConfig>& tConfig)>
        SetProps;
    /// Expands an element record for layout in a parent of the given size.
    static inline std::function<void(Element& element, const Structs::JsonMap& parameters, float parentWidth,
                                     float parentHeight)>
        FormatGameObjData;
    /// The current language's url and text of an element.
    static inline std::function<void(Element& element)> TranslateElement;
    /// The current language's url and text of a job's payload.
    static inline std::function<void(Job& job)> TranslateJob;
    /// Runs an element job for `component`, through its AddGameObject, PrepareElementEffects,
    /// RunJobs, children, working copies, lifecycle, props and view size.
    static inline std::function<void(GameObjects::LumComponent& component, const Job& job)> RunElementJob;
};

}  // namespace Render::Components
