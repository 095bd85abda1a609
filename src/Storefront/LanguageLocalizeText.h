#pragma once
// A fixed text for a text control, set in the scene data and shown whenever the
// control's object is enabled.
#include <string>

#include "Platform/Scene/Component.h"
#include "Platform/Scene/Object.h"

namespace Platform::Ui {
class Text;
}

namespace Render::View {

/// Shows LocalizedString in the text control of its own object (a Platform::Ui::Text item
/// directly under the object's item) each time it is enabled; an empty LocalizedString
/// leaves the control as it is. Key names the text by the object's place when the scene
/// data gives none; nothing else reads it.
class LocalizeText : public Platform::Scene::Component {
public:
    std::string Key;
    std::string LocalizedString;

    /// Makes sure of a key, then shows the text.
    void ForceLocalize();
    /// Sets Key from the object's place (see AutoKeyOf).
    void GenAutoKey();

protected:
    void OnEnable() override;
    void Start() override;

private:
    Platform::Ui::Text* FindText() const;
    void Show();

    Platform::Ui::Text* _text = nullptr;
};

/// The names of the object's great-grandparent, grandparent, parent and its own, joined by
/// "/" and leaving out the ancestors it lacks; "" for an object without a parent.
std::string AutoKeyOf(const Platform::Scene::Object& object);

}  // namespace Render::View
