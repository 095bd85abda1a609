#pragma once
// A component ("component"): a small stage of its own inside a scene. The
// element names a definition of the document by `from` and passes parameters;
// the component resolves the definition's props against them, builds the
// definition's elements as its children, runs its element and if jobs (at once
// or on timers), plays the children's effects, and scales itself from the
// definition's editor size to the size the element asks for. A group ("group")
// is a component whose definition the element factory gathered from the scene's
// elements of that group, so its members move, fade and hide together.
//
// Ownership: the scene (or the parent component) owns the component; the
// component owns its children, its working copies of the definition's elements
// (jobs and layout change those, never the document), its effect sequences and
// its job timers, and borrows one view, given back when it is destroyed. A
// child the collection refuses (a duplicate or missing id) is still built once
// and still destroyed with the component.
//
// Failures: a definition that cannot be found shows nothing at the parsed place
// and size. A child element that is inactive or yields no object is skipped.
// A component that contains itself, directly or through others, is cut off
// with an error line: the inner copy shows no children. So is one nested deeper
// than Core::Limits::kComponentDepth. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "Platform/Tween/Handle.h"
#include "Render/Components/Animation.h"
#include "Render/Components/ElementCollection.h"
#include "Render/Components/LumGameObject.h"
#include "Render/Structs/GameJob.h"
#include "Render/View/ViewObjects.h"

namespace Render::Components::GameObjects {

using Structs::Game::Job;

/// The settings of a component, parsed at every render.
struct LumComponentConfig {
    std::string id;  ///< the element's `from`
    float x = 0;
    float y = 0;
    float appWidth = 0;
    float appHeight = 0;
    float scaleWidth = 0;  ///< the style's size
    float scaleHeight = 0;
    float scaleX = 1;
    float scaleY = 1;
    float alpha = 1;
    float angle = 0;
    bool visible = true;
    float editorWidth = 0;  ///< the definition's editor canvas
    float editorHeight = 0;
    Structs::Map<Structs::Game::Prop> propsConfig;
    Structs::JsonMap paramsConfig;
    Structs::List<Element> elements;
    Structs::List<Structs::Game::I18nConfig> t;
    Structs::List<Job> jobs;

    LumComponentConfig() = default;
    explicit LumComponentConfig(const Element& element);
};

class LumComponent : public LumGameObject {
public:
    LumComponent(IStageScene& scene, const Element& element);
    ~LumComponent() override;

    void Prepare() override;
    /// Settings are parsed at each render, so a patch changes only the record.
    void SetConfig() override {}
    /// `propsT` is not used: the children render with the component's own translated props.
    void Render(const Structs::JsonMap& propsT, bool forTranslate, bool stopAllAnimations) override;
    /// While mounted: the per-frame step of the children that have one (IsSteppedEachFrame).
    void Update() override;
    void OnDestroyed() override;
    const IElementCollection* GetChildren() const override { return &_elements; }

    /// Runs a job list: delayed, repeating and asynchronous jobs on timers, the rest at once.
    /// Every call first cancels the timers still pending.
    void RunJobs(const Structs::List<Job>& jobs);
    /// Builds and holds the child of a working copy; none for an inactive or unbuildable one.
    GameObjectPtr AddGameObject(const Element& element);
    /// The sequence of the child's "animate" effects (dry runs left out), prepared; none
    /// when there are none.
    std::shared_ptr<Animation> PrepareElementEffects(const GameObjectPtr& child,
                                                     const Structs::List<Structs::Game::Effect>& effects);
    /// Starts every effect sequence that is not playing yet.
    void RunElementEffects();
    /// Completes every effect sequence; with `kill` also lets them go.
    void StopAllAnimations(bool kill);
    /// Cancels the pending job runs.
    void ClearTimers();
    /// The definition's element jobs, with those chosen by its if jobs (one level).
    const std::vector<Job>& GetCurrElementJobs();

    // What element jobs reach.
    IElementCollection& Elements() { return _elements; }
    std::vector<Element>& CloneElements() { return cloneElements; }
    const Structs::JsonMap& GetProps() const { return _props; }
    const Structs::JsonMap& GetPropsT() const { return _propsT; }
    const LumComponentConfig& GetComponentConfig() const { return _componentConfig; }
    /// The view's laid-out size: the editor size when the element scales the component.
    Platform::Scene::Vec2 ViewSize() const;
    size_t animationCount() const { return animations.size(); }
    size_t TimerCount() const { return _timers.size(); }

protected:
    Structs::JsonMap _props;
    Structs::JsonMap _propsT;
    ElementCollection _elements;
    std::vector<Element> cloneElements;
    std::vector<Job> _currElementJobs;
    LumComponentConfig _componentConfig;
    std::vector<Platform::Tween::Handle> _timers;
    std::vector<std::shared_ptr<Animation>> animations;
    View::ViewObjects::LumComponentViewObject* _comViewObj = nullptr;

private:
    void RunJob(const Job& job);
    void HandlerRunJobsAsyncCallback(const Job& job);
    void RenderChild(size_t index, bool forTranslate);
    void PatchForTranslate(LumGameObject& child, const Element& copy);

    bool cloned_ = false;
    // The child built for each working copy, by index, so a copy is built only once
    // even when the collection cannot hold it.
    std::vector<GameObjectPtr> builtFor_;
    // Children the collection refused; they are destroyed with the component.
    std::vector<GameObjectPtr> unheld_;
};

/// A component whose definition is carried inline by its own element.
class LumGroup final : public LumComponent {
public:
    LumGroup(IStageScene& scene, const Element& element);
};

}  // namespace Render::Components::GameObjects
