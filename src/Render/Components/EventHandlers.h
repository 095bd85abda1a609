#pragma once
// Hooks that turn the input callbacks of a stage object's engine object into
// lists of listeners that the object, its bound jobs and the game log join and
// leave. The hooks hold no logic of their own.
//
// A listener is a shared callback, so that the one who added it can take that
// same callback away again; a callback added twice is called twice, and removing
// takes away one occurrence. Raising reads the list once and calls it in adding
// order, so a listener added or removed while the list is being raised takes
// effect at the next event. Each hook is a component of the engine object it
// listens on and goes with it. Main thread only.
#include <functional>
#include <memory>
#include <vector>

#include "Platform/Scene/Component.h"
#include "Platform/Scene/PointerEvents.h"

namespace Render::Components::EventHandlers {

using PointerEventData = Platform::Scene::PointerEventData;
/// A listener of pointer events; compared by identity.
using PointerAction = std::shared_ptr<const std::function<void(PointerEventData&)>>;
using WheelAction = std::shared_ptr<const std::function<void(float)>>;

inline PointerAction MakePointerAction(std::function<void(PointerEventData&)> action) {
    return std::make_shared<const std::function<void(PointerEventData&)>>(std::move(action));
}

/// A list of listeners taking `Args`.
template <class... Args>
class ListenerList {
public:
    using Listener = std::shared_ptr<const std::function<void(Args...)>>;

    void Add(Listener listener) {
        if (!listener) return;
        auto next = std::make_shared<std::vector<Listener>>(*list_);
        next->push_back(std::move(listener));
        list_ = std::move(next);
    }
    /// Takes away one occurrence of `listener`, the latest one added.
    void Remove(const Listener& listener) {
        if (!listener) return;
        auto next = std::make_shared<std::vector<Listener>>(*list_);
        for (auto at = next->rbegin(); at != next->rend(); ++at) {
            if (*at == listener) {
                next->erase(std::next(at).base());
                list_ = std::move(next);
                return;
            }
        }
    }
    bool Empty() const { return list_->empty(); }
    size_t Count() const { return list_->size(); }

    template <class... Call>
    void Raise(Call&&... args) const {
        const std::shared_ptr<const std::vector<Listener>> current = list_;  // read once
        for (const auto& listener : *current) (*listener)(args...);
    }

private:
    std::shared_ptr<const std::vector<Listener>> list_ = std::make_shared<const std::vector<Listener>>();
};

using PointerListeners = ListenerList<PointerEventData&>;

/// Press, release, click, enter and exit of the pointer over its object.
class PointerHandler final : public Platform::Scene::Component,
                             public Platform::Scene::PointerDownHandler,
                             public Platform::Scene::PointerUpHandler,
                             public Platform::Scene::PointerClickHandler,
                             public Platform::Scene::PointerEnterHandler,
                             public Platform::Scene::PointerExitHandler {
public:
    PointerListeners OnPointerEnterHandler;
    PointerListeners OnPointerExitHandler;
    PointerListeners OnPointerDownHandler;
    PointerListeners OnPointerUpHandler;
    PointerListeners OnPointerClickHandler;

    void OnPointerDown(PointerEventData& event) override { OnPointerDownHandler.Raise(event); }
    void OnPointerUp(PointerEventData& event) override { OnPointerUpHandler.Raise(event); }
    void OnPointerClick(PointerEventData& event) override { OnPointerClickHandler.Raise(event); }
    void OnPointerEnter(PointerEventData& event) override { OnPointerEnterHandler.Raise(event); }
    void OnPointerExit(PointerEventData& event) override { OnPointerExitHandler.Raise(event); }
};

/// Drags that start on its object, and drops onto it. Having this hook makes its
/// object the receiver of drags that start on it.
class DragDropHandler final : public Platform::Scene::Component,
                              public Platform::Scene::BeginDragHandler,
                              public Platform::Scene::DragHandler,
                              public Platform::Scene::EndDragHandler,
                              public Platform::Scene::DropHandler {
public:
    PointerListeners OnBeginDragHandler;
    PointerListeners OnDragHandler;
    PointerListeners OnEndDragHandler;
    PointerListeners OnDropHandler;

    void OnBeginDrag(PointerEventData& event) override { OnBeginDragHandler.Raise(event); }
    void OnDrag(PointerEventData& event) override { OnDragHandler.Raise(event); }
    void OnEndDrag(PointerEventData& event) override { OnEndDragHandler.Raise(event); }
    void OnDrop(PointerEventData& event) override { OnDropHandler.Raise(event); }
};

/// The mouse wheel, wherever the pointer is: once a frame, the wheel's turn in that
/// frame (notches, positive away from the user) when it is not 0.
class MouseHandler final : public Platform::Scene::Component {
public:
    ListenerList<float> OnMouseWheel;

protected:
    void OnAttach() override { SetUpdating(true); }
    /// The wheel turns only with input, and input brings a frame of its own.
    bool WantsFrames() const override { return false; }
    void Update() override;
};

}  // namespace Render::Components::EventHandlers
