#pragma once
// The base of every stage object: an element of a running scene that is shown
// or played. It keeps its own copy of the element record and the settings all
// kinds share, tracks its lifecycle ("beforeMount", "mounted", "beforeDestroy",
// "destroyed"), turns the document's web coordinates (origin top left, y down)
// into stage positions, applies rotation, pivot, flips, opacity and visibility,
// answers pointer input once a job binds an event to it, and routes play
// commands by name.
//
// Ownership: the collection that holds the object (a scene's or a component's)
// owns it; audio objects are held by the engine's audio list instead. The object
// owns its record, its settings and its input hooks, and either a borrowed view
// (given back to its pool when the object is destroyed) or a container it built.
// The owner calls Destroy() before letting go. Callbacks that may arrive later
// (a sprite from the network) hold the object weakly and find it gone.
//
// A kind's constructor takes the scene and the element record, sets its own
// fields, then calls Construct(), which parses, prepares and renders at once.
// Nothing here fails: unreadable numbers read 0, a missing parent or container
// narrows what input does. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Json.h"
#include "Core/Log.h"
#include "Core/Task.h"
#include "Platform/Scene/Geometry.h"
#include "Platform/Scene/Object.h"
#include "Render/Components/EventHandlers.h"
#include "Render/Components/IStageScene.h"
#include "Render/Components/LumElementConfig.h"
#include "Render/Structs/GameElement.h"
#include "Render/View/ViewObjectManager.h"

namespace Platform::Ui {
class Image;
class Sprite;
}  // namespace Platform::Ui

namespace Render::Components {
class IElementCollection;
}

namespace Render::Components::GameObjects {

using EventHandlers::PointerAction;
using EventHandlers::PointerEventData;
using Structs::Game::Element;
/// A job's action on a play event; never null once set, compared by identity.
using PlayAction = std::shared_ptr<const std::function<void()>>;

namespace Lifecycle {
inline constexpr std::string_view BeforeMount = "beforeMount";
inline constexpr std::string_view Mounted = "mounted";
inline constexpr std::string_view BeforeDestroy = "beforeDestroy";
inline constexpr std::string_view Destroyed = "destroyed";
}  // namespace Lifecycle

/// Whether the scene or component holding an object of kind `lumType` steps it each frame:
/// sprite sheets, videos (their controls), and components and groups, which step theirs.
bool IsSteppedEachFrame(std::string_view lumType);

class LumGameObject {
public:
    LumGameObject(const LumGameObject&) = delete;
    LumGameObject& operator=(const LumGameObject&) = delete;
    virtual ~LumGameObject();

    /// The element's `_cid`; absent when the element has none.
    virtual Core::Text GetId() const;
    /// "type:id:scene id"; names the object's engine object.
    virtual std::string GetFormattedId() const;
    /// The element's handoff key, "" when absent.
    virtual std::string GetHandoffKey() const;
    virtual IStageScene* GetScene() const { return _scene; }
    virtual const std::string& GetLumType() const { return lumType; }
    /// The object's root engine object (its container); none for kinds that build none.
    virtual Platform::Scene::Object GetGameObject() const { return _container; }
    /// A copy of the object's element record.
    virtual Element GetConfig() const { return _config; }
    /// Timed kinds: the last play has ended, or play was stopped.
    virtual bool IsCompleted() const { return _isCompleted || _isStop; }
    /// Borrows or builds the engine objects; runs once, from Construct().
    virtual void Prepare() {}
    /// Parses the shared settings again from the record.
    virtual void SetConfig();
    /// Replaces the record whole, then parses the shared settings.
    virtual void SetConfig(const Element& record);
    /// Builds or updates what the object shows. `propsT` (none: the scene's) feeds the
    /// templates of kinds that expand texts at render time.
    virtual void Render(const Structs::JsonMap& propsT, bool forTranslate, bool stopAllAnimations);
    /// The end of a render: the object is mounted.
    virtual void PostRender();
    /// The per-frame step of the kinds that have one.
    virtual void Update() {}
    /// The end of Destroy(); kinds give their view back or destroy their container here.
    virtual void OnDestroyed();
    /// Installs the default feedback of a bound object: dimmed while pressed.
    virtual void OnBindingDefaultEventHandler(EventHandlers::PointerHandler* pointerHandler,
                                              EventHandlers::DragDropHandler* dragDropHandler);
    /// A play command by name ("play", "pause", "resume", "stop", "SetVolume"); others are ignored.
    virtual void Invoke(std::string_view funcName, const std::vector<Core::Json>& args);
    /// Puts `sprite` into `image`: as its sprite when it has none yet, else as its override sprite.
    virtual void SetImage(Platform::Ui::Image* image, const Platform::Ui::Sprite& sprite);
    /// Merges the present fields of `partial` into the record, then SetConfig().
    virtual void PatchConfig(const Element& partial);
    /// The children of a group or component, for lookups through them; none for other kinds.
    virtual const IElementCollection* GetChildren() const { return nullptr; }

    /// Tears the object down: listeners and hooks removed, then OnDestroyed(). Once only.
    void Destroy();
    /// Moves the object to `scene` for reuse there; it renders again when that scene mounts.
    void Handoff(IStageScene& scene);
    /// Turns the object to `angle` degrees clockwise on screen (see the rules in the source).
    void SetAngle(float angle);
    /// A web position (origin top left, y down) as an offset from the stage's centre, y up.
    Platform::Scene::Vec2 CalcAnchoredPosition(float x, float y) const;
    /// The pivot from the element's anchor; (0, 1), the top-left corner, without one.
    Platform::Scene::Vec2 GetPivotFromAnchorConfig() const;
    /// Makes the object take pointer input (once): hit graphic, pointer and drag hooks.
    void InputEnable();
    /// Adds the action field of `eventName` to the pointer hook's matching event.
    void Binding(std::string_view eventName);

    const std::string& CurrentLifecycle() const { return _lifecycle; }
    const LumElementConfig& ElementSettings() const { return elementConfig; }
    Platform::Scene::Object GetRectTransform() const { return _rectTransform; }
    EventHandlers::PointerHandler* GetPointerHandler() const;
    EventHandlers::DragDropHandler* GetDragDropHandler() const;

    // Actions that jobs bind to pointer and play events.
    PointerAction OnPointerEnter, OnPointerLeave, OnClick, OnPointerDown, OnPointerUp, OnPointerMove;
    PlayAction OnStart, OnPause, OnResume, OnStop, OnEachComplete, OnComplete;
    // The default feedback, installed by OnBindingDefaultEventHandler.
    PointerAction DefaultOnPointerDown, DefaultOnPointerUp, DefaultOnDrag;

    /// The last expanded text of a text object.
    std::string parsedText;
    /// The object takes pointer input: each render lets its canvas group block hits exactly then.
    bool hasClickEvent = false;
    bool inputEnabled = false;
    /// The component, group or game log that made the object as its child; "" for the scene's.
    std::string parentId;
    /// The translated props of the component that made the object; unset for the scene's own.
    /// A render without props expands the object's texts with these, else with the scene's.
    std::function<Structs::JsonMap()> parentPropsT;
    /// The props a render without props of its own uses: the parent component's, else the scene's.
    Structs::JsonMap InheritedPropsT() const;
    /// The element's mode, copied at construction.
    std::string Mode;

protected:
    LumGameObject(IStageScene& scene, const Element& element, std::string type);
    /// Parses the settings, takes the mode, prepares and renders: the end of every kind's constructor.
    void Construct();
    /// The common closing steps of a visual render: hit blocking, alpha, angle, pivot,
    /// flips, activity (the view's own visibility is the kind's).
    void ApplyPlacement();
    /// Forces the signs of the transform's scale from flipX and flipY; magnitudes stay.
    void ApplyFlips();
    /// Held until Destroy(); a late callback holds it weakly to find the object gone.
    std::weak_ptr<const bool> AliveToken() const { return alive_; }
    bool IsDestroyCalled() const { return destroyCalled_; }
    /// Gives a borrowed view back (tweens on it stopped first). Without a live view the
    /// container is destroyed instead and "Cannot recycle view object" is logged.
    template <class V>
    void ReturnView(V*& view);

    std::string lumType;
    IStageScene* _scene;
    Element _config;
    LumElementConfig elementConfig;
    std::string _lifecycle{Lifecycle::BeforeMount};
    int _playCount = 0;
    bool _isPlaying = false;
    bool _isPause = false;
    bool _isStop = false;
    bool _isCompleted = false;
    float _angle = 0;
    Platform::Scene::Object _container;
    Platform::Scene::Object _rectTransform;
    EventHandlers::DragDropHandler* dragDropHandler = nullptr;
    EventHandlers::PointerHandler* pointerHandler = nullptr;
    /// Pending asset loads of the object; Destroy() cancels them.
    Core::Owner _loads;

private:
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
    bool destroyCalled_ = false;
};

template <class V>
void LumGameObject::ReturnView(V*& view) {
    // The view is a component of the container: it is gone when the container is.
    if (view && _container) {
        Render::View::ViewObjects::StopTweens(view->GetContainer());
        Render::View::ViewObjectManager::Recycle(view);
    } else {
        if (_container) _container.Destroy();
        Core::Log::Warning("Cannot recycle view object");
    }
    view = nullptr;
}

}  // namespace Render::Components::GameObjects
