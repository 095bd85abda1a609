#pragma once
// A clickable part of a view: a component that calls its click listeners when its
// object is clicked, while it is enabled. The target graphic is the image that
// shows the button (and takes the pointer); the button only remembers it.
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

#include "Platform/Scene/Component.h"
#include "Platform/Scene/PointerEvents.h"
#include "Platform/Ui/Image.h"

namespace Render::View {

class UiButton final : public Platform::Scene::Component, public Platform::Scene::PointerClickHandler {
public:
    using Listener = std::function<void()>;

    void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t ListenerCount() const { return listeners_.size(); }

    Platform::Ui::Image* TargetGraphic() const { return target_; }
    void SetTargetGraphic(Platform::Ui::Image* image) { target_ = image; }

    void OnPointerClick(Platform::Scene::PointerEventData&) override {
        const auto listeners = listeners_;  // a listener may change the list
        for (const auto& listener : listeners) listener();
    }

private:
    std::vector<Listener> listeners_;
    QPointer<Platform::Ui::Image> target_;
};

}  // namespace Render::View
