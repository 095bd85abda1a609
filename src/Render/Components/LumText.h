#pragma once
// A templated text on the stage ("text"): dialogue lines, names, labels and
// scrolling notes. At every render it parses its settings, expands its text
// against the props (the scene's when none are given), picks the font of the
// current language and lays the text out in web coordinates: lines at 1.13
// times the font size, drawn at a line spacing of 0.92. A text whose overflow
// is "scroll" keeps its height and scrolls the rest under a mask.
//
// It keeps the text it last wrote (GetPrevText), which the typewriter effects
// type back after blanking the text component; an unchanged text is not
// written again, so a blanked text stays blank through re-renders.
//
// A template that cannot be expanded is logged and shows "". The view goes back
// to its pool when the object is destroyed.
#include <string>

#include "Render/Components/LumGameObject.h"
#include "Render/Components/LumTextConfig.h"
#include "Render/View/ViewObjects.h"

namespace Render::Components::GameObjects {

class LumText final : public LumGameObject {
public:
    /// The height of a line as a factor of the font size.
    static constexpr float fontSizeMult = 1.13f;

    LumText(IStageScene& scene, const Element& element);
    ~LumText() override;

    void Prepare() override;
    /// Settings are parsed at each render, so a patch changes only the record.
    void SetConfig() override {}
    void Render(const Structs::JsonMap& propsT, bool forTranslate, bool stopAllAnimations) override;
    void OnDestroyed() override;

    /// The height the text takes (see the rules in the source); with `needUpdateHeight`
    /// a web-positioned text keeps the height of its lines.
    float GetHeight(bool needUpdateHeight);
    LumTextConfig GetTextConfig() const { return _textConfig; }
    const std::string& GetPrevText() const { return _prevText; }
    /// The text component; none when the object holds no view.
    Platform::Ui::Text* GetText() const;
    View::ViewObjects::LumTextViewObject* GetView() const { return _container ? _txtViewObj : nullptr; }

private:
    void Layout();

    std::string _prevText;
    LumTextConfig _textConfig;
    View::ViewObjects::LumTextViewObject* _txtViewObj = nullptr;
};

}  // namespace Render::Components::GameObjects
