/*
 * Carries the behaviour shared by stage objects, from construction to teardown. Construct parses
 * the record into settings, then runs the virtual Prepare and Render of the concrete kind, which
 * call back into the placement helpers here. Input is added in two steps: InputEnable creates the
 * hooks and the default feedback, then Binding attaches a job's actions to them. Destroy undoes
 * this in a fixed order and ends by releasing the token that delayed callbacks check. The
 * container is the common condition, as the input code does nothing without one.
 */
#include "Render/Components/LumGameObject.h"

#include <cmath>
#include <exception>

#include "Platform/Ui/Image.h"
#include "Render/Components/ElementCollection.h"
#include "Render/Models/AppStatics.h"
#include "Render/Utils/Position.h"
#include "Render/View/ViewObject.h"

namespace Render::Components::GameObjects {

using Platform::Scene::Object;
using Platform::Scene::Vec2;

namespace {

// One shared action that does nothing. The play events start with it, so they can be called
// without a null test.
PlayAction Nothing() {
    static const PlayAction nothing = std::make_shared<const std::function<void()>>([] {});
    return nothing;
}

void AddTo(EventHandlers::PointerListeners& list, const PointerAction& action) {
    if (action) list.Add(action);
}

}  // namespace

bool IsSteppedEachFrame(std::string_view lumType) {
    return lumType == "animation" || lumType == "video" || lumType == "component" || lumType == "group";
}

LumGameObject::LumGameObject(IStageScene& scene, const Element& element, std::string type)
    : OnStart(Nothing()),
      OnPause(Nothing()),
      OnResume(Nothing()),
      OnStop(Nothing()),
      OnEachComplete(Nothing()),
      OnComplete(Nothing()),
      lumType(std::move(type)),
      _scene(&scene),
      _config(element) {}

LumGameObject::~LumGameObject() = default;

// Kept apart from the base constructor because virtual calls made there would not reach the
// concrete kind. The settings are parsed first, so Prepare and Render can use them. Null props
// make a kind fall back on InheritedPropsT.
void LumGameObject::Construct() {
    elementConfig = LumElementConfig(_config);
    Mode = _config.mode.Str();
    Prepare();
    Render(nullptr, false, false);
}

Core::Text LumGameObject::GetId() const { return _config._cid; }

Structs::JsonMap LumGameObject::InheritedPropsT() const {
    // Once the parent's function is set its answer is final, even if it is null; the scene is not
    // asked then.
    if (parentPropsT) return parentPropsT();
    return _scene ? _scene->GetPropsT() : nullptr;
}

std::string LumGameObject::GetFormattedId() const {
    return lumType + ":" + GetId().Str() + ":" + (_scene ? _scene->GetId() : std::string());
}

std::string LumGameObject::GetHandoffKey() const { return _config.handoffKey.Str(); }

void LumGameObject::SetConfig() { elementConfig = LumElementConfig(_config); }

void LumGameObject::SetConfig(const Element& record) {
    _config = record;
    elementConfig = LumElementConfig(_config);
}

void LumGameObject::Render(const Structs::JsonMap&, bool, bool) {}

void LumGameObject::PostRender() { _lifecycle = Lifecycle::Mounted; }

void LumGameObject::OnDestroyed() { _lifecycle = Lifecycle::Destroyed; }

void LumGameObject::Invoke(std::string_view, const std::vector<Core::Json>&) {}

void LumGameObject::PatchConfig(const Element& partial) {
    // Merging into the record and parsing it again keeps record and settings in step. Mode is not
    // refreshed, as only Construct reads it.
    Element::Merge(_config, partial);
    SetConfig();
}

void LumGameObject::SetImage(Platform::Ui::Image* image, const Platform::Ui::Sprite& sprite) {
    if (!image) return;
    // The first sprite stays underneath, so clearing the override later shows it again.
    if (image->GetSprite().IsNull()) {
        image->SetSprite(sprite);
    } else {
        image->SetOverrideSprite(sprite);
    }
}

// Placement --------------------------------------------------------------------------------------

Vec2 LumGameObject::CalcAnchoredPosition(float x, float y) const {
    const float width = EngineConfig::StageWidth();
    const float height = EngineConfig::StageHeight();
    const auto [stageX, stageY] = Utils::Position::WebConvertToStage(x, y, width / 2, height / 2);
    return {stageX, stageY};
}

Vec2 LumGameObject::GetPivotFromAnchorConfig() const {
    const auto& anchor = Structs::Items(_config.anchor);
    // A list with fewer than two numbers is read as no anchor.
    if (anchor.size() < 2) return {0, 1};
    const double y = anchor[1] <= 0 ? 1.0 : anchor[1] >= 1 ? 0.0 : double(anchor[1]);
    return {anchor[0], y};
}

void LumGameObject::SetAngle(float angle) {
    // The first render of a reused view resets the rotation its earlier borrower left.
    const bool resetReused = angle == 0 && _angle == 0 && _lifecycle == Lifecycle::BeforeMount;
    // An unchanged angle leaves the transform alone. The exception is angle 0 before mounting,
    // which is written although _angle already holds 0; Handoff returns the object to that state,
    // so it applies there too.
    if (angle == _angle && !resetReused) return;
    _angle = angle;
    // The transform turns counter-clockwise; a document angle turns clockwise.
    double turn = std::fmod(360.0 - double(angle), 360.0);
    // fmod keeps the sign of its first argument, so angles above 360 come out negative: 450 gives
    // -90 and becomes 270, the same turn as for 90.
    if (turn < 0) turn += 360;
    _rectTransform.SetRotation(turn);
}

void LumGameObject::ApplyFlips() {
    Vec2 scale = _rectTransform.Scale();
    // Taking the magnitude first makes repeated renders harmless: a scale of 2 flips to -2, stays
    // -2 on the next render and returns to 2 when the flip is cleared.
    scale.x = elementConfig.flipX ? -std::abs(scale.x) : std::abs(scale.x);
    scale.y = elementConfig.flipY ? -std::abs(scale.y) : std::abs(scale.y);
    _rectTransform.SetScale(scale);
}

void LumGameObject::ApplyPlacement() {
    // The flag is false until input is enabled, so an object nobody listens to lets hits pass
    // through.
    _container.SetBlocksRaycasts(hasClickEvent);
    _container.SetAlpha(elementConfig.alpha);
    SetAngle(elementConfig.angle);
    _rectTransform.SetPivot(GetPivotFromAnchorConfig());
    ApplyFlips();
    _container.SetActive(elementConfig.visible);
}

// Input ------------------------------------------------------------------------------------------

EventHandlers::PointerHandler* LumGameObject::GetPointerHandler() const {
    // The hooks are components of the container and go with it, so the stored pointer is handed
    // out only while the container exists.
    return _container ? pointerHandler : nullptr;
}

EventHandlers::DragDropHandler* LumGameObject::GetDragDropHandler() const {
    return _container ? dragDropHandler : nullptr;
}

void LumGameObject::OnBindingDefaultEventHandler(EventHandlers::PointerHandler* pointer,
                                                 EventHandlers::DragDropHandler*) {
    try {
        std::weak_ptr<const bool> alive = AliveToken();
        DefaultOnPointerDown = EventHandlers::MakePointerAction([this, alive](PointerEventData&) {
            // Dims relative to the current alpha, so 0.8 becomes 0.24. Releasing restores the
            // configured alpha instead of undoing the factor, so several presses in a row leave no
            // lasting dimming.
            if (alive.lock() && _container) _container.SetAlpha(_container.Alpha() * 0.3);
        });
        DefaultOnPointerUp = EventHandlers::MakePointerAction([this, alive](PointerEventData&) {
            if (alive.lock() && _container) _container.SetAlpha(elementConfig.alpha);
        });
        // Caught just below, so a missing hook is logged and does not interrupt the caller.
        if (!pointer) throw std::runtime_error("no pointer hook");
        pointer->OnPointerDownHandler.Add(DefaultOnPointerDown);
        pointer->OnPointerUpHandler.Add(DefaultOnPointerUp);
    } catch (const std::exception& error) {
        Core::Log::Error(std::string("Installing the pressed feedback failed : ") + error.what());
    }
}

void LumGameObject::InputEnable() {
    // Without a container the flag stays unset, so a later call can still enable input.
    if (inputEnabled || !_container) return;
    inputEnabled = true;
    hasClickEvent = true;
    _container.SetBlocksRaycasts(true);
    if (!parentId.empty() && _scene) {
        // A child of a group can only be hit when its parent lets hits through.
        if (auto parent = _scene->GetElements().GetElementIncludeGroup(parentId)) {
            // The flag is set along with the live state, because the parent's next render derives
            // its hit blocking from the flag and would otherwise switch it off again.
            parent->hasClickEvent = true;
            parent->_container.SetBlocksRaycasts(true);
        }
    }
    if (lumType == "video") {
        View::ViewObjects::GetOrAddGraphic<Platform::Ui::RawImage>(_container)->SetRaycastTarget(true);
    } else if (auto* image = View::ViewObjects::FindGraphic<Platform::Ui::Image>(_container)) {
        image->SetRaycastTarget(true);
    } else {
        // With no graphic to hit, a fully transparent image serves as the hit area.
        image = new Platform::Ui::Image(_container.Item());
        image->SetColor(QColor(0, 0, 0, 0));
        image->SetRaycastTarget(true);
    }
    // Listeners of an earlier hook do not survive.
    if (auto* old = _container.GetComponent<EventHandlers::PointerHandler>()) old->Destroy();
    if (auto* old = _container.GetComponent<EventHandlers::DragDropHandler>()) old->Destroy();
    pointerHandler = _container.AddComponent<EventHandlers::PointerHandler>();
    dragDropHandler = _container.AddComponent<EventHandlers::DragDropHandler>();
    // Virtual, so a kind can install its own feedback, as the game log does with drag scrolling.
    // Both hooks must exist by now.
    OnBindingDefaultEventHandler(pointerHandler, dragDropHandler);
}

// Needs InputEnable first, otherwise there is no hook and the call does nothing. The action field
// must also be set beforehand: an empty one is skipped, and the list receives the action held at
// this moment. Unknown event names are ignored.
void LumGameObject::Binding(std::string_view eventName) {
    auto* hook = GetPointerHandler();
    if (!hook) return;
    if (eventName == "pointerenter") {
        AddTo(hook->OnPointerEnterHandler, OnPointerEnter);
    } else if (eventName == "pointerleave") {
        AddTo(hook->OnPointerExitHandler, OnPointerLeave);
    } else if (eventName == "click") {
        AddTo(hook->OnPointerClickHandler, OnClick);
    } else if (eventName == "pointerdown") {
        AddTo(hook->OnPointerDownHandler, OnPointerDown);
    } else if (eventName == "pointerup") {
        AddTo(hook->OnPointerUpHandler, OnPointerUp);
    }
}

// Life -------------------------------------------------------------------------------------------

void LumGameObject::Destroy() {
    // Both the owner and a kind's destructor may call this; the flag lets only the first call
    // through.
    if (destroyCalled_) return;
    destroyCalled_ = true;
    _lifecycle = Lifecycle::BeforeDestroy;
    if (auto* hook = GetPointerHandler()) {
        hook->OnPointerDownHandler.Remove(DefaultOnPointerDown);
        hook->OnPointerUpHandler.Remove(DefaultOnPointerUp);
        hook->OnPointerEnterHandler.Remove(OnPointerEnter);
        hook->OnPointerExitHandler.Remove(OnPointerLeave);
        hook->OnPointerDownHandler.Remove(OnPointerDown);
        hook->OnPointerUpHandler.Remove(OnPointerUp);
        hook->OnPointerClickHandler.Remove(OnClick);
        hook->Destroy();
    }
    pointerHandler = nullptr;
    if (auto* hook = GetDragDropHandler()) {
        hook->OnDragHandler.Remove(DefaultOnDrag);
        hook->Destroy();
    }
    dragDropHandler = nullptr;
    // Cancelled before OnDestroyed, so that no pending load delivers into a view the kind has
    // already given back.
    _loads.CancelAll();
    OnDestroyed();
    // Dropped last, so the token is still valid while the kind cleans up; callbacks arriving
    // afterwards fail to lock it.
    alive_.reset();
}

void LumGameObject::Handoff(IStageScene& scene) {
    // The record, container and hooks are kept. Only the state, the scene and the object's name
    // change, the last because it contains the scene id.
    _lifecycle = Lifecycle::BeforeMount;
    _scene = &scene;
    if (_container) _container.SetName(GetFormattedId());
}

}  // namespace Render::Components::GameObjects
