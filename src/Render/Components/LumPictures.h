#pragma once
// The stage kinds that show one picture each, in a pooled view with a UI image:
// a scene background ("bg"), an image ("img") and a button ("btn") with a text
// label. A background fills the design size unless it gives its own and shows a
// plain colour when it has no texture; an image stays at size 0 (unseen) until
// its sprite arrives; a button takes its sprite's size when it gives none. None
// of them reacts to input by itself: bound jobs do, through the pointer hook.
//
// Sprites come from the asset loader: at once from the package, later from the
// network (a later render may ask again). A missing asset leaves the image
// without a sprite. Destroying the object gives its view back to its pool.
#include <memory>

#include "Render/Components/LumGameObject.h"
#include "Render/View/ViewObjects.h"

namespace Render::Components::GameObjects {

class LumText;

/// The size a background or an image element shows its picture at, as it asks the loader for
/// it; none while it takes its size from the picture.
QSize PictureShownSize(const Structs::Game::Element& element);

class LumBackgroundImage final : public LumGameObject {
public:
    LumBackgroundImage(IStageScene& scene, const Element& element);
    ~LumBackgroundImage() override;

    Platform::Ui::Image* GetUIImage() const;
    void Prepare() override;
    void Render(const Structs::JsonMap& propsT, bool forTranslate, bool stopAllAnimations) override;
    void OnDestroyed() override;

private:
    void OnSprite(const Platform::Ui::Sprite& sprite);

    View::ViewObjects::LumBackgroundViewObject* _bgViewObj = nullptr;
};

class LumSprite final : public LumGameObject {
public:
    LumSprite(IStageScene& scene, const Element& element);
    ~LumSprite() override;

    /// The view's UI image; none when the object holds no view.
    Platform::Ui::Image* GetUIImage() const;
    void Prepare() override;
    void Render(const Structs::JsonMap& propsT, bool forTranslate, bool stopAllAnimations) override;
    void OnDestroyed() override;

private:
    void OnSprite(const Platform::Ui::Sprite& sprite);

    View::ViewObjects::LumImageViewObject* _imgViewObj = nullptr;
};

class LumButton final : public LumGameObject {
public:
    LumButton(IStageScene& scene, const Element& element);
    ~LumButton() override;

    Platform::Ui::Image* GetUIImage() const;
    /// The label, made at the first render.
    const std::shared_ptr<LumText>& GetLabel() const { return text; }
    void Prepare() override;
    /// Settings are parsed at each render, so a patch changes only the record.
    void SetConfig() override {}
    void Render(const Structs::JsonMap& propsT, bool forTranslate, bool stopAllAnimations) override;
    void OnDestroyed() override;

private:
    void RenderLabel(const std::string& align);

    std::shared_ptr<LumText> text;
    View::ViewObjects::LumButtonViewObject* _btnViewObj = nullptr;
};

}  // namespace Render::Components::GameObjects
