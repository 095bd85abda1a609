/*
 * Looks up the text control among the direct children of its object's item, caches it in _text and
 * writes the scene's text to it when both exist.
 */
#include "Storefront/LanguageLocalizeText.h"

#include <QQuickItem>

#include "Platform/Ui/Text.h"

namespace Render::View {

std::string AutoKeyOf(const Platform::Scene::Object& object) {
    if (!object || !object.Parent()) return "";
    std::string key = object.Name();
    Platform::Scene::Object at = object.Parent();
    // The loop adds at most three ancestors, so an object D under C, B, A and a root R gets
    // "A/B/C/D", without R.
    for (int depth = 0; depth < 3 && at; ++depth, at = at.Parent()) key = at.Name() + "/" + key;
    return key;
}

Platform::Ui::Text* LocalizeText::FindText() const {
    const Platform::Scene::Object object = GetObject();
    if (!object || !object.Item()) return nullptr;
    for (QQuickItem* child : object.Item()->childItems()) {
        if (auto* text = qobject_cast<Platform::Ui::Text*>(child)) return text;
    }
    return nullptr;
}

void LocalizeText::GenAutoKey() { Key = AutoKeyOf(GetObject()); }

void LocalizeText::Show() {
    if (!LocalizedString.empty() && _text) _text->SetText(QString::fromStdString(LocalizedString));
}

void LocalizeText::ForceLocalize() {
    if (Key.empty()) GenAutoKey();
    // A control found earlier is reused here, unlike in OnEnable and Start, which search again.
    if (!_text) _text = FindText();
    Show();
}

void LocalizeText::OnEnable() {
    _text = FindText();
    if (Key.empty()) GenAutoKey();
    Show();
}

void LocalizeText::Start() {
    _text = FindText();
    if (Key.empty()) {
        GenAutoKey();
        return;
    }
    Show();
}

}  // namespace Render::View
