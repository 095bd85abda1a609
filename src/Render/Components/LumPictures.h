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
#include <functional>
#include <memory>
#include <string>

#include "Render/Components/LumGameObject.h"
#include "Render/View/ViewObjects.h"

namespace Render::Components::GameObjects {

class LumText;

/// The size a background or an image element shows its picture at in design units; none while
/// it takes its size from the picture.
QSize PictureShownSize(const Structs::Game::Element& element);
/// The size it first asks the loader for its picture at: the window pixels it covers, when
/// the window shows the design smaller than it is; else the size it is shown at.
QSize PictureFittedSize(const Structs::Game::Element& element);
/// The same, for a window that shows a design unit at `pixelsPerUnit` pixels.
QSize PictureFittedSize(const Structs::Game::Element& element, double pixelsPerUnit);

/// What the three kinds share: a view of class V, borrowed from its pool as the object is
/// prepared and given back as it is destroyed, and the view's UI image.
template <class V>
class LumPictureObject : public LumGameObject {
public:
    /// The view's UI image; none when the object holds no view.
    Platform::Ui::Image* GetUIImage() const;
    void Prepare() override;
    void OnDestroyed() override;

protected:
    using LumGameObject::LumGameObject;

    /// Loads the element's picture and hands it to `apply`. A picture that the window shows
    /// smaller than the design does comes decoded at the window's pixels, marked fitted; should
    /// it be shown larger later (a zoom, a bigger window), it is loaded again at the design's
    /// size into the place it holds on the image.
    void LoadPicture(std::function<void(const Platform::Ui::Sprite&)> apply);

    V* _view = nullptr;

private:
    void LoadSharper(Platform::Ui::Image& image, const std::string& url, QSize shown);

    QMetaObject::Connection _sharper;
};

extern template class LumPictureObject<View::ViewObjects::LumBackgroundViewObject>;
extern template class LumPictureObject<View::ViewObjects::LumImageViewObject>;
extern template class LumPictureObject<View::ViewObjects::LumButtonViewObject>;

class LumBackgroundImage final : public LumPictureObject<View::ViewObjects::LumBackgroundViewObject> {
public:
    LumBackgroundImage(IStageScene& scene, const Element& element);
    ~LumBackgroundImage() override;

    void Prepare() override;
    void Render(const Structs::JsonMap& propsT, bool forTranslate, bool stopAllAnimations) override;

private:
    void OnSprite(const Platform::Ui::Sprite& sprite);
};

class LumSprite final : public LumPictureObject<View::ViewObjects::LumImageViewObject> {
public:
    LumSprite(IStageScene& scene, const Element& element);
    ~LumSprite() override;

    void Render(const Structs::JsonMap& propsT, bool forTranslate, bool stopAllAnimations) override;

private:
    void OnSprite(const Platform::Ui::Sprite& sprite);
};

class LumButton final : public LumPictureObject<View::ViewObjects::LumButtonViewObject> {
public:
    LumButton(IStageScene& scene, const Element& element);
    ~LumButton() override;

    /// The label, made at the first render.
    const std::shared_ptr<LumText>& GetLabel() const { return text; }
    /// Settings are parsed at each render, so a patch changes only the record.
    void SetConfig() override {}
    void Render(const Structs::JsonMap& propsT, bool forTranslate, bool stopAllAnimations) override;
    void OnDestroyed() override;

private:
    void RenderLabel(const std::string& align);

    std::shared_ptr<LumText> text;
};

}  // namespace Render::Components::GameObjects
