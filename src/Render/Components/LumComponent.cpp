/*
 * Turns an element that places a definition into a live subtree of stage objects. Render parses
 * the settings afresh, resolves the parameters into `_props` and `_propsT`, runs the jobs, lays
 * out the container and then passes each working copy to RenderChild, which builds the child or
 * renders the one already there. The order matters: jobs read `_props` and can change
 * `cloneElements` before children are made from them. Jobs and effects can call back into the
 * component, so the loops over sequences, jobs and timers run on copies or moved lists, and
 * deferred calls check an alive token first.
 */
#include "Render/Components/LumComponent.h"

#include <algorithm>

#include "Core/Limits.h"
#include "Platform/Tween/Service.h"
#include "Render/Components/LumAudio.h"
#include "Render/Components/ComponentServices.h"
#include "Render/Components/LumElementConfig.h"
#include "Render/Models/AppStatics.h"
#include "Render/Models/Condition.h"
#include "Render/Models/Db.h"
#include "Render/Models/TypeString.h"
#include "Render/Utils/LogLog.h"
#include "Render/Utils/Number.h"

namespace Render::Components::GameObjects {

using Platform::Scene::Vec2;
using Structs::IsBlank;
using Structs::Items;

namespace {

/// The definition an element places: the document's component named by `from`, else the
/// inline one a group carries.
Structs::Game::Component Definition(const Element& element) {
    // A blank id in the result means that nothing was found. The named definition wins; the inline
    // one is used only when `from` is blank or names nothing.
    Structs::Game::Component found;
    if (!IsBlank(element.from)) found = EngineComponents::GetComponent(element.from);
    if (IsBlank(found.id) && element.component.Present() && !IsBlank(element.component->id)) {
        found = *element.component;
    }
    return found;
}

/// The definitions being rendered, innermost last: a definition met again contains itself.
std::vector<std::string>& RenderingDefinitions() {
    // One stack serves all components, because a nested component renders inside its parent's
    // Render. It has no lock and relies on renders staying on the main thread.
    static std::vector<std::string> stack;
    return stack;
}

}  // namespace

LumComponentConfig::LumComponentConfig(const Element& element) {
    const auto& style = element.style;
    id = element.from.Str();
    x = StrictReading::Decimal(element.x);
    y = StrictReading::Decimal(element.y);
    appWidth = EngineConfig::StageWidth();
    appHeight = EngineConfig::StageHeight();
    scaleWidth = StrictReading::Decimal(style.width);
    scaleHeight = StrictReading::Decimal(style.height);
    // Blank style values leave the defaults in place (alpha 1, angle 0, visible), so an unset
    // alpha doesn't read as 0 and hide the component.
    if (!IsBlank(style.alpha)) alpha = StrictReading::Decimal(style.alpha);
    if (!IsBlank(style.angle)) angle = StrictReading::Decimal(style.angle);
    if (!IsBlank(style.visible)) visible = StrictReading::Word(style.visible);
    const auto definition = Definition(element);
    editorWidth = definition.meta.editorConfig.width;
    editorHeight = definition.meta.editorConfig.height;
    paramsConfig = element.paramsObj;
    t = element.t;
    // Place, size and parameters are already set here; props, elements and jobs stay null, which
    // the later loops treat as empty.
    if (IsBlank(definition.id)) return;
    propsConfig = definition.props;
    elements = definition.elements;
    jobs = definition.data.jobs;
}

// Construction and render --------------------------------------------------------------------------

LumComponent::LumComponent(IStageScene& scene, const Element& element)
    : LumGameObject(scene, element, "component"),
      _props(Structs::MakeMap<Core::Json>()),
      _propsT(Structs::MakeMap<Core::Json>()) {
    Construct();
}

// Destroy is called here and not left to the base destructor: once this body has ended, virtual
// calls no longer reach the overrides of this class and its members are gone.
LumComponent::~LumComponent() { Destroy(); }

void LumComponent::Prepare() {
    _comViewObj = View::ViewObjectManager::Get<View::ViewObjects::LumComponentViewObject>();
    _comViewObj->SetTitle(GetFormattedId());
    _container = _comViewObj->GetContainer();
    // The view is borrowed, so anchors, scale and running tweens are reset here in case it still
    // carries those of an earlier user.
    _container.SetAnchors({0.5, 0.5}, {0.5, 0.5});
    _container.SetScale({1, 1});
    _rectTransform = _comViewObj->GetRectTrans();
    View::ViewObjects::StopTweens(_container);
}

Vec2 LumComponent::ViewSize() const { return _rectTransform ? _rectTransform.SizeDelta() : Vec2{}; }

void LumComponent::Render(const Structs::JsonMap&, bool forTranslate, bool stopAllAnimations) {
    // A fresh parse also puts scaleX and scaleY back to 1, so a component whose style loses its
    // width or height returns to its unscaled form. `settings` refers to the member, so the
    // factors set below are what GetComponentConfig reports.
    _componentConfig = LumComponentConfig(_config);
    auto& settings = _componentConfig;
    // Copies are taken at the first render only; later renders keep what jobs and layout changed
    // in them. `builtFor_` is parallel to `cloneElements`: RenderChild uses one index for both, so
    // their length and order must match.
    if (!cloned_) {
        cloned_ = true;
        for (const auto& element : Items(settings.elements)) cloneElements.push_back(element.DeepClone());
        builtFor_.assign(cloneElements.size(), nullptr);
    }
    _container.SetBlocksRaycasts(hasClickEvent);
    // With a style width of 400 and an editor width of 800, scaleX is 0.5. The test for a positive
    // editor width prevents a division by zero and leaves the factor at 1.
    if (!IsBlank(_config.style.width) && settings.editorWidth > 0) {
        settings.scaleX = settings.scaleWidth / settings.editorWidth;
    }
    if (!IsBlank(_config.style.height) && settings.editorHeight > 0) {
        settings.scaleY = settings.scaleHeight / settings.editorHeight;
    }
    // Without `kill` the sequences are completed but stay in the list, so RunElementEffects can
    // start them again at the end of this render.
    if (stopAllAnimations) StopAllAnimations(false);
    if (const auto language = Models::Db::GetLanguage(); language && !language->empty()) {
        if (ComponentServices::Installed().TranslateElement) {
            for (auto& copy : cloneElements) ComponentServices::Installed().TranslateElement(copy);
        }
    }
    if (ComponentServices::Installed().SetProps) {
        _propsT =
            ComponentServices::Installed().SetProps(_props, settings.propsConfig, settings.paramsConfig, settings.t);
    } else {
        // A new map is filled instead of sharing `paramsConfig`, so writing to `_props` can't
        // alter the element's own parameters.
        _props = Render::Structs::MakeMap<Core::Json>();
        for (const auto& [name, value] : Structs::Entries(settings.paramsConfig)) (*_props)[name] = value;
        _propsT = _props;
    }
    if (!_props) _props = Structs::MakeMap<Core::Json>();
    if (!_propsT) _propsT = _props;
    // Must follow the props, which the conditions of if jobs read, and precede the child loop, so
    // that element jobs run at once act on the working copies before children are built from them.
    RunJobs(settings.jobs);

    _container.SetAlpha(settings.alpha);
    SetAngle(settings.angle);
    _rectTransform.SetPivot(GetPivotFromAnchorConfig());
    _container.SetActive(settings.visible);
    // Dividing by the factor gives the children the editor's space: 400 / 0.5 = 800 units laid
    // out, which the scale of 0.5 set below shows as 400.
    _rectTransform.SetSizeDelta({settings.scaleWidth / settings.scaleX, settings.scaleHeight / settings.scaleY});
    _rectTransform.SetAnchoredPosition(CalcAnchoredPosition(settings.x, settings.y));
    _rectTransform.SetScale({settings.scaleX, settings.scaleY});
    ApplyFlips();
    if (_comViewObj && _container) _comViewObj->SetVisible(settings.visible);
    // Fills `_currElementJobs`, which PatchForTranslate reads for each child in the loop below.
    if (forTranslate) GetCurrElementJobs();

    auto& rendering = RenderingDefinitions();
    const std::string definition = IsBlank(settings.id) ? GetId().Str() : settings.id;
    // If A holds B and B holds A, the stack is [A, B] when the inner A renders, so it is cut off.
    // Two copies of A side by side are fine, since the first is popped before the second starts.
    if (std::find(rendering.begin(), rendering.end(), definition) != rendering.end()) {
        LogLog::Error("Component " + definition + " contains itself; its inner copy is left empty");
    } else if (rendering.size() >= size_t(Core::Limits::kComponentDepth)) {
        LogLog::Error("Component " + definition + " lies deeper than " + std::to_string(Core::Limits::kComponentDepth) +
                      " components; it is left empty");
    } else {
        rendering.push_back(definition);
        std::weak_ptr<const bool> alive = AliveToken();
        for (size_t i = 0; i < cloneElements.size() && !alive.expired(); ++i) RenderChild(i, forTranslate);
        // Popped even if the component was destroyed in the loop: the stack is shared, and a name
        // left behind would make later renders of this definition look self-contained.
        rendering.pop_back();
        if (alive.expired()) return;
    }
    RunElementEffects();
    PostRender();
}

void LumComponent::RenderChild(size_t index, bool forTranslate) {
    GameObjectPtr child = builtFor_[index];
    if (!child) {
        // One an element job made for this copy; a child of another copy with the same id is not it.
        child = _elements.GetElement(cloneElements[index]._cid.Str());
        // With two copies of id "a", the lookup for the second finds the first one's child. That
        // child already has a slot in `builtFor_`, so it is dropped and the second copy gets its
        // own.
        if (std::find(builtFor_.begin(), builtFor_.end(), child) != builtFor_.end()) child = nullptr;
    }
    if (child) {
        if (forTranslate) PatchForTranslate(*child, cloneElements[index]);
        child->Render(_propsT, false, false);
        return;
    }
    Element copy = cloneElements[index];
    const Vec2 size = ViewSize();
    if (ComponentServices::Installed().FormatGameObjData) {
        ComponentServices::Installed().FormatGameObjData(copy, _props, float(size.x), float(size.y));
    }
    // The child's ordinary web-to-stage conversion uses the design size; shifting it by half of
    // what the editor canvas lacks lands it where it sits on that canvas.
    const auto& settings = _componentConfig;
    // On a stage 1920 wide with a canvas 800 wide, left 100 becomes 100 + (1920 - 800) / 2 = 660.
    // A canvas wider than the stage gives a negative shift.
    const float left = StrictReading::Decimal(copy.style.left) + (settings.appWidth - settings.editorWidth) / 2;
    const float top = StrictReading::Decimal(copy.style.top) + (settings.appHeight - settings.editorHeight) / 2;
    copy.style.left = Utils::Float::ToString(left);
    copy.style.top = Utils::Float::ToString(top);
    copy.x = copy.style.left;
    copy.y = copy.style.top;
    // Stored before the child is made, because AddGameObject hands the whole list to the scene
    // along with this element.
    cloneElements[index] = copy;
    child = AddGameObject(cloneElements[index]);
    if (!child) return;
    builtFor_[index] = child;
    // A new text, or button label, rendered with the scene's props when it was made.
    if (child->GetLumType() == "text" || child->GetLumType() == "btn") child->Render(_propsT, false, false);
}

void LumComponent::PatchForTranslate(LumGameObject& child, const Element& copy) {
    // The patch starts from the definition's element, not the working copy, whose text may already
    // be translated or changed by a job. Only the fields set on `partial` are meant to change.
    const Element* original = nullptr;
    for (const auto& element : Items(_componentConfig.elements)) {
        if (element._cid == copy._cid) {
            original = &element;
            break;
        }
    }
    if (!original || IsBlank(original->_cid)) return;
    Element partial;
    partial.t = original->t;
    if (original->url.HasValue()) partial.url = Models::TypeString::Stringlize(original->url.View(), _propsT);
    if (original->text.HasValue()) partial.text = original->text;
    if (ComponentServices::Installed().TranslateElement) ComponentServices::Installed().TranslateElement(partial);
    // Jobs are applied after the element's own translation, so their text and url replace it;
    // among several jobs for one element, the last with a value wins.
    for (const auto& gathered : _currElementJobs) {
        if (gathered.element != original->_cid) continue;
        Job job = gathered;
        if (ComponentServices::Installed().TranslateJob) ComponentServices::Installed().TranslateJob(job);
        const auto& payload = job.payload.Get();
        if (payload.text.HasValue()) partial.text = payload.text;
        if (payload.url.HasValue()) partial.url = partial.texture = payload.url;
    }
    child.PatchConfig(partial);
}

GameObjectPtr LumComponent::AddGameObject(const Element& element) {
    if (!element.IsActive() || !_scene) return nullptr;
    // `element` may be a slot of `cloneElements`, which goes to the scene in the same call; the
    // copy keeps `record.effects` readable whatever happens to that list.
    Element record = element;
    GameObjectPtr child = _scene->CreateGameObject(record, cloneElements);
    // Audio belongs to the app-wide list alone, so it outlives the component and its scene.
    if (!child || dynamic_cast<LumAudio*>(child.get())) return child;
    if (auto container = child->GetGameObject()) container.SetParent(_container, false);
    if (!_elements.AddElement(child)) unheld_.push_back(child);
    if (record.effects && !record.effects->empty()) PrepareElementEffects(child, record.effects);
    child->parentId = GetId().Str();
    // A later render of the child on its own (an effect ending, an element job) expands its
    // texts with the component's props, as the component's own render does.
    child->parentPropsT = [this, alive = AliveToken()]() -> Structs::JsonMap {
        // Reads `_propsT` at the time of the call, so the child gets the map of the latest render.
        // The token guards `this` when the child is still held elsewhere after the component is
        // gone.
        return alive.expired() ? nullptr : _propsT;
    };
    return child;
}

// Effects ------------------------------------------------------------------------------------------

std::shared_ptr<Animation> LumComponent::PrepareElementEffects(const GameObjectPtr& child,
                                                               const Structs::List<Structs::Game::Effect>& effects) {
    if (!child || !effects || effects->empty()) return nullptr;
    std::vector<Structs::Game::Effect> kept;
    for (const auto& effect : *effects) {
        const bool dryRun = effect.dryrun.HasValue() && StrictReading::Word(effect.dryrun);
        if (effect.type == "animate" && !dryRun) kept.push_back(effect);
    }
    if (kept.empty()) return nullptr;
    // A sequence joins `animations` only after Prepare succeeds; on an exception the child stays,
    // without its effects.
    try {
        auto animation = std::make_shared<Animation>(child, Structs::MakeList(std::move(kept)), _props);
        animation->Prepare();
        animations.push_back(animation);
        return animation;
    } catch (const std::exception& error) {
        LogLog::Error("Preparing the effects of " + child->GetId().Str() + " failed : " + error.what());
        return nullptr;
    }
}

void LumComponent::RunElementEffects() {
    const auto current = animations;  // a finishing effect renders, which may add sequences
    for (const auto& animation : current) {
        if (!animation->isPlaying) animation->PlayAnim();
    }
}

void LumComponent::StopAllAnimations(bool kill) {
    const auto current = animations;
    for (const auto& animation : current) animation->CompleteAnim(kill);
    if (kill) animations.clear();
}

// Jobs ---------------------------------------------------------------------------------------------

void LumComponent::RunJobs(const Structs::List<Job>& jobs) {
    // A null or empty list returns before ClearTimers, so timers of an earlier call go on.
    if (!jobs || jobs->empty()) return;
    ClearTimers();
    const auto list = jobs;  // a job may replace the list it came from
    std::weak_ptr<const bool> alive = AliveToken();
    for (const auto& job : *list) {
        if (alive.expired()) return;
        RunJob(job);
    }
}

void LumComponent::RunJob(const Job& job) {
    const float delay = Utils::Float::FromString(job.delay) / 1000;
    const int repeat = Utils::Number::FromString(job.repeat);
    // Delay "1500" with repeat "2" gives a timer of 1.5 seconds and 3 runs. An asynchronous job
    // takes the timer path even with no delay and no repeat.
    if (delay == 0 && repeat == 0 && !job.useAsync) {
        HandlerRunJobsAsyncCallback(job);
        return;
    }
    std::weak_ptr<const bool> alive = AliveToken();
    auto timer = Platform::Tween::Service::Main().Timer(delay, repeat + 1, [this, alive, job] {
        if (!alive.expired()) HandlerRunJobsAsyncCallback(job);
    });
    // Handles of finished timers stay here until the next ClearTimers, so TimerCount includes
    // them.
    _timers.push_back(std::move(timer));
}

void LumComponent::HandlerRunJobsAsyncCallback(const Job& job) {
    if (job.type == "if") {
        auto chosen = Models::RunIfJobs(Structs::MakeList<Job>({job}), _props);
        // Chosen jobs go back through RunJobs, so their own delays and repeats count and a chosen
        // if job is resolved in turn.
        if (chosen && !chosen->empty()) RunJobs(chosen);
    } else if (job.type == "element") {
        if (ComponentServices::Installed().RunElementJob) ComponentServices::Installed().RunElementJob(*this, job);
    }
}

// Gathers without running anything and ignores delays. Conditions are judged with the current
// `_props`, and the returned list is overwritten by the next call.
const std::vector<Job>& LumComponent::GetCurrElementJobs() {
    _currElementJobs.clear();
    for (const auto& job : Items(_componentConfig.jobs)) {
        if (job.type == "element") {
            _currElementJobs.push_back(job);
        } else if (job.type == "if") {
            for (const auto& chosen : Items(Models::RunIfJobs(Structs::MakeList<Job>({job}), _props))) {
                if (chosen.type == "element") _currElementJobs.push_back(chosen);
            }
        }
    }
    return _currElementJobs;
}

void LumComponent::ClearTimers() {
    // Killing skips the runs still pending; a timer may be the one running this very call.
    auto timers = std::move(_timers);
    // A moved-from vector has no guaranteed content; clearing it makes sure that it is empty
    // before any Kill runs.
    _timers.clear();
    for (auto& timer : timers) timer.Kill();
}

// Frame and teardown -------------------------------------------------------------------------------

void LumComponent::Update() {
    if (_lifecycle != Lifecycle::Mounted) return;
    // Audio children are not in this collection; LumAudio::UpdateAll steps them.
    for (const auto& child : _elements.Objects()) {
        if (IsSteppedEachFrame(child->GetLumType())) child->Update();
    }
}

void LumComponent::OnDestroyed() {
    LumGameObject::OnDestroyed();
    // Sequences are completed while the children they act on still exist. The view goes back last,
    // because the children's containers hang under its container.
    StopAllAnimations(true);
    ClearTimers();
    for (const auto& child : _elements.Objects()) child->Destroy();
    for (const auto& child : unheld_) child->Destroy();
    unheld_.clear();
    builtFor_.clear();
    ReturnView(_comViewObj);
}

// The type changes only after the base constructor has run Construct, so code called from there
// still sees "component".
LumGroup::LumGroup(IStageScene& scene, const Element& element) : LumComponent(scene, element) { lumType = "group"; }

}  // namespace Render::Components::GameObjects
