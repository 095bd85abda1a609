#pragma once
// What components and groups need of the scene runtime beyond their scene's
// narrow interface: resolving props, expanding and translating records, and
// running element jobs. The scene runtime sits above the stage objects, so the
// engine instance installs these for as long as it lives (each entry is an
// ordinary function of its scene helper); the stage objects never include it.
//
// An entry that is not installed does the least that keeps a component usable:
// props are the parameters as given, records stay as they are, and element jobs
// are skipped. Main thread only.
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
    std::function<Structs::JsonMap(Structs::JsonMap& props, const Structs::Map<Structs::Game::Prop>& propsConfig,
                                   const Structs::JsonMap& parameters,
                                   const Structs::List<Structs::Game::I18nConfig>& tConfig)>
        SetProps;
    /// Expands an element record for layout in a parent of the given size.
    std::function<void(Element& element, const Structs::JsonMap& parameters, float parentWidth, float parentHeight)>
        FormatGameObjData;
    /// The current language's url and text of an element.
    std::function<void(Element& element)> TranslateElement;
    /// The current language's url and text of a job's payload.
    std::function<void(Job& job)> TranslateJob;
    /// Runs an element job for `component`, through its AddGameObject, PrepareElementEffects,
    /// RunJobs, children, working copies, lifecycle, props and view size.
    std::function<void(GameObjects::LumComponent& component, const Job& job)> RunElementJob;

    /// The services installed now; every entry empty while none are.
    static const ComponentServices& Installed();

    class Installation;
};

/// Keeps a set of services installed while it lives. A newer installation takes the place
/// of an older one, which then leaves it in place when it goes.
class ComponentServices::Installation {
public:
    explicit Installation(ComponentServices services);
    ~Installation();
    Installation(const Installation&) = delete;
    Installation& operator=(const Installation&) = delete;

private:
    ComponentServices services_;
};

}  // namespace Render::Components
