#include <QPointer>
#include <QString>

#include "Platform/Tween/Service.h"
#include "Platform/Ui/Text.h"
#include "Render/Components/Effects.h"
#include "Render/Components/LumText.h"
#include "Render/View/ViewObject.h"

namespace Render::Components::Effects {

namespace {

Platform::Ui::Text* TextViewOf(LumGameObject& component) {
    auto* text = dynamic_cast<GameObjects::LumText*>(&component);
    return text ? text->GetText() : nullptr;
}

}  // namespace

void TypeWriter1::Prepare(LumGameObject& component) {
    // Blank now, so the text does not show before typing starts.
    if (auto* view = TextViewOf(component)) view->SetText(QString());
}

Platform::Tween::Handle TypeWriter1::Start(LumGameObject& component, TweenCallback cb) {
    auto* view = TextViewOf(component);
    if (!view) {
        RaiseCompleted();
        return {};
    }
    const std::string text = static_cast<GameObjects::LumText&>(component).GetPrevText();
    view->SetText(QString());
    // Laid out once as a whole; each character typed only shows one more.
    view->SetTypingTarget(QString::fromStdString(text));
    QPointer<Platform::Ui::Text> target = view;
    auto tween = Platform::Tween::Service::Main().Play(Platform::Tween::Type(
        View::ViewObjects::TweenTarget(component.GetGameObject()),
        [target](const std::string& shown) {
            if (target) target->SetText(QString::fromStdString(shown));
        },
        text, TypingTime(text), Platform::Tween::Markup::Plain));
    std::weak_ptr<LumEffect> weak = weak_from_this();
    tween.OnComplete([weak] {
        if (auto self = weak.lock()) self->RaiseCompleted();
    });
    if (cb) cb(tween);
    return {};
}

double TypeWriter1::TypingTime(const std::string& text) const {
    // The time per character counts UTF-16 code units, as the document's authors measure texts.
    return double(delay) * double(QString::fromStdString(text).size());
}

double TypeWriter2::TypingTime(const std::string&) const { return duration; }

}  // namespace Render::Components::Effects
