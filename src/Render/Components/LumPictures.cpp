/*
 * Puts one picture on the stage per element: Prepare borrows a pooled view, Render lays it out and
 * calls LoadPicture, and the sprite comes back through a callback that sets it on the view's UI
 * image. The first request is for the window pixels the picture covers; if the image later signals
 * that it wants more detail, LoadSharper asks again at the design size and swaps the result in. A
 * sprite may arrive inside the call or long after it, so callbacks carry a liveness token. Render
 * and the callbacks share elementConfig, where missing sizes are filled in as they become known.
 */
#include "Render/Components/LumPictures.h"

#include <QPointer>

#include <charconv>
#include <cmath>

#include "Render/Assets/Request.h"
#include "Render/Components/LumText.h"
#include "Render/Models/AppStatics.h"
#include "Render/Utils/Color.h"
#include "Render/Utils/Number.h"

namespace Render::Components::GameObjects {

using Platform::Scene::Object;
using Platform::Ui::Sprite;

namespace {

// "#RRGGBBAA" as the colour converter writes it.
QColor FromRgbaHex(const std::string& hex) {
    // A string too short for the pair at `at` gives 0, so "#FF8000" yields an alpha of 0.
    auto byte = [&](size_t at) {
        int value = 0;
        if (hex.size() >= at + 2) std::from_chars(hex.data() + at, hex.data() + at + 2, value, 16);
        return value;
    };
    // The offsets step over the '#': "#FF800040" gives 255, 128, 0 and 64.
    return QColor(byte(1), byte(3), byte(5), byte(7));
}

// Takes a view of class V: titled, its container and transform as the object's,
// and rid of what tweens its earlier borrower left running.
template <class V>
V* BorrowView(const std::string& title, Object& container, Object& transform) {
    V* view = View::ViewObjectManager::Get<V>();
    view->SetTitle(title);
    container = view->GetContainer();
    // A pooled view can still carry the anchors and scale of its last borrower, so both are reset
    // before the new object lays it out.
    container.SetAnchors({0.5, 0.5}, {0.5, 0.5});
    container.SetScale({1, 1});
    transform = container;
    View::ViewObjects::StopTweens(container);
    return view;
}

// Hands a sprite to `apply` while the object lives.
template <class Apply>
Render::Request::SpriteCallback WhileAlive(std::weak_ptr<const bool> alive, Apply apply) {
    // The token is tested when the sprite arrives, not when it is requested. Being weak, it does
    // not keep its owner's token alive during a slow load.
    return [alive = std::move(alive), apply](Sprite sprite) {
        if (alive.lock()) apply(sprite);
    };
}

// The size an element shows its picture at, so a big picture drawn small is decoded small;
// none while the element takes its size from the picture.
QSize ShownSize(const LumElementConfig& config) {
    // The cap is applied before the cast, because converting a float beyond the range of int is
    // undefined.
    constexpr float kLargest = 1 << 15;
    // Written as negations so that NaN ends here too. The default QSize is (-1, -1), which
    // isEmpty() reports as empty; FittedSize relies on that.
    if (!(config.width > 0) || !(config.height > 0)) return {};
    return {int(std::ceil(std::min(config.width, kLargest))), int(std::ceil(std::min(config.height, kLargest)))};
}

// The window pixels a picture shown at `shown` design units covers at `scale` pixels a unit, when
// that is fewer; else `shown`.
QSize FittedSize(QSize shown, double scale = View::ViewObjects::LumSceneViewObject::PixelsPerUnit()) {
    // With no size there is nothing to scale, and at a scale of 1 or more the design size is
    // already the most that is asked for.
    if (shown.isEmpty() || !(scale < 1)) return shown;
    // Slack for the scale's rounding: 1920 units at two thirds are 1280 pixels, not 1281.
    constexpr double kSlack = 1e-6;
    // Rounds up, so 101 units at 0.5 become 51 pixels. The floor of 1 keeps a tiny scale from
    // giving 0, which would read as no size.
    return {std::max(1, int(std::ceil(shown.width() * scale - kSlack))),
            std::max(1, int(std::ceil(shown.height() * scale - kSlack)))};
}

// Repeats the size rule of LumBackgroundImage::Render, each dimension on its own, so that a size
// worked out from the record alone matches the one the object will request. The two must be
// changed together.
LumElementConfig PictureConfig(const Structs::Game::Element& element) {
    LumElementConfig config(element);
    if (element.type == "bg") {
        if (config.width <= 0) config.width = EngineConfig::StageWidth();
        if (config.height <= 0) config.height = EngineConfig::StageHeight();
    }
    return config;
}

}  // namespace

QSize PictureShownSize(const Structs::Game::Element& element) { return ShownSize(PictureConfig(element)); }

// The scale is a default argument, read at each call, so results from before and after a change of
// scale can differ.
QSize PictureFittedSize(const Structs::Game::Element& element) { return FittedSize(PictureShownSize(element)); }

QSize PictureFittedSize(const Structs::Game::Element& element, double pixelsPerUnit) {
    return FittedSize(PictureShownSize(element), pixelsPerUnit);
}

// One picture ----------------------------------------------------------------------------------

template <class V>
Platform::Ui::Image* LumPictureObject<V>::GetUIImage() const {
    return _view && _container ? _view->GetUIImage() : nullptr;
}

// Must run before Render, which works on the _container and _rectTransform set here.
template <class V>
void LumPictureObject<V>::Prepare() {
    _view = BorrowView<V>(GetFormattedId(), _container, _rectTransform);
}

// Requests the fitted size, applies what arrives and, if that was a reduced decoding, waits for
// the image to ask for more. The url and sizes are captured by value, so an answer is judged by
// the request it belongs to even if elementConfig has changed since.
template <class V>
void LumPictureObject<V>::LoadPicture(std::function<void(const Sprite&)> apply) {
    const QSize shown = ShownSize(elementConfig);
    const QSize fitted = FittedSize(shown);
    const std::string url = elementConfig.textureSource;
    // A connection left from an earlier render would load that render's url again.
    QObject::disconnect(_sharper);
    Request::LoadSpriteCallback(
        url,
        WhileAlive(AliveToken(),
                   [this, apply, url, shown, fitted](const Sprite& sprite) {
                       // Decoded at the window's pixels, not as large as the design shows it: drawn pixel for
                       // pixel, and again from a sharper decoding should it come to be shown larger.
                       const QSizeF size = sprite.Size();
                       // Shown at 1920x1080 with a scale of two thirds, the fitted size is
                       // 1280x720. A 1280x720 sprite counts as reduced; a 1920x1080 one fails the
                       // upper bounds, and a file that is only 600x400 fails the lower ones,
                       // having nothing sharper to offer. The one pixel of leeway absorbs rounding
                       // in the decoded size.
                       const bool reduced = fitted != shown && size.width() < shown.width() &&
                                            size.height() < shown.height() && size.width() >= fitted.width() - 1 &&
                                            size.height() >= fitted.height() - 1;
                       apply(reduced ? sprite.Fitted() : sprite);
                       auto* image = GetUIImage();
                       if (!reduced || !image) return;
                       QObject::disconnect(_sharper);
                       // With the image as context, Qt drops the connection when the image is
                       // deleted. The token covers the other case: the view is pooled, so its
                       // image can outlive this object.
                       _sharper = QObject::connect(image, &Platform::Ui::Image::sharperWanted, image,
                                                   [this, alive = AliveToken(), image = QPointer(image), url, shown] {
                                                       if (alive.lock() && image) LoadSharper(*image, url, shown);
                                                   });
                   }),
        _loads, fitted);
}

template <class V>
void LumPictureObject<V>::LoadSharper(Platform::Ui::Image& image, const std::string& url, QSize shown) {
    // One request per reduced picture: further signals during the load must not start more.
    QObject::disconnect(_sharper);
    // Kept to recognise the place to fill. If another render has changed the picture by the time
    // the sharper one arrives, neither comparison matches and the late sprite is dropped; a null
    // one leaves the fitted sprite showing.
    const Sprite fitted = image.ActiveSprite();
    Request::LoadSpriteCallback(url,
                                WhileAlive(AliveToken(),
                                           [image = QPointer(&image), fitted](const Sprite& sharper) {
                                               // Into whichever place the fitted one still holds.
                                               if (!image || sharper.IsNull()) return;
                                               if (image->OverrideSprite() == fitted) {
                                                   image->SetOverrideSprite(sharper);
                                               } else if (image->GetSprite() == fitted) {
                                                   image->SetSprite(sharper);
                                               }
                                           }),
                                _loads, shown);
}

// The connection is cut before the view goes back to the pool, where its image may serve another
// object.
template <class V>
void LumPictureObject<V>::OnDestroyed() {
    LumGameObject::OnDestroyed();
    QObject::disconnect(_sharper);
    ReturnView(_view);
}

// The member templates are defined in this source file and declared extern in the header, so a
// further view class needs a line in both places or it will not link.
template class LumPictureObject<View::ViewObjects::LumBackgroundViewObject>;
template class LumPictureObject<View::ViewObjects::LumImageViewObject>;
template class LumPictureObject<View::ViewObjects::LumButtonViewObject>;

// Background -------------------------------------------------------------------------------------

LumBackgroundImage::LumBackgroundImage(IStageScene& scene, const Element& element)
    : LumPictureObject(scene, element, "bg") {
    // Called from the final class, so virtual calls made inside reach its overrides; from a base
    // constructor they would not.
    Construct();
}

// Destroy has to run here for the same reason: once a base destructor runs, the overrides of this
// class are out of reach.
LumBackgroundImage::~LumBackgroundImage() { Destroy(); }

void LumBackgroundImage::Prepare() {
    LumPictureObject::Prepare();
    // Clears the plain colour that Render may have given this pooled image for an earlier
    // background, which would otherwise tint the picture.
    if (auto* image = GetUIImage()) image->SetColor(Qt::white);
}

void LumBackgroundImage::Render(const Structs::JsonMap&, bool, bool) {
    // Filled in before LoadPicture, which derives the size it requests from these fields.
    if (elementConfig.width <= 0) elementConfig.width = EngineConfig::StageWidth();
    if (elementConfig.height <= 0) elementConfig.height = EngineConfig::StageHeight();
    // The raw record tells whether a colour was given at all; the value itself comes from the
    // parsed settings.
    if (!Structs::IsBlank(_config.style.backgroundColor) && Structs::IsBlank(elementConfig.textureSource)) {
        if (auto* image = GetUIImage())
            image->SetColor(FromRgbaHex(Utils::Color::ToRGBAHex(elementConfig.backgroundColor)));
    }
    // Laid out without waiting for a sprite, so a plain colour or a slow picture already has its
    // area.
    _rectTransform.SetSizeDelta({elementConfig.width, elementConfig.height});
    _rectTransform.SetAnchoredPosition(CalcAnchoredPosition(elementConfig.x, elementConfig.y));
    if (!elementConfig.textureSource.empty()) {
        LoadPicture([this](const Sprite& sprite) { OnSprite(sprite); });
    }
    ApplyPlacement();
    if (_view && _container) _view->SetVisible(elementConfig.visible);
    PostRender();
}

void LumBackgroundImage::OnSprite(const Sprite& sprite) {
    auto* image = GetUIImage();
    if (!image) return;
    SetImage(image, sprite);
    const bool hasSprite = !image->ActiveSprite().IsNull();
    if (elementConfig.width <= 0 && hasSprite) elementConfig.width = float(image->ActiveSprite().Size().width());
    if (elementConfig.height <= 0 && hasSprite) elementConfig.height = float(image->ActiveSprite().Size().height());
    _rectTransform.SetSizeDelta({elementConfig.width, elementConfig.height});
    // A record that gives neither x nor y keeps the position Render set.
    if (!Structs::IsBlank(_config.x) || !Structs::IsBlank(_config.y)) {
        _rectTransform.SetAnchoredPosition(CalcAnchoredPosition(elementConfig.x, elementConfig.y));
    }
}

// Image ------------------------------------------------------------------------------------------

LumSprite::LumSprite(IStageScene& scene, const Element& element) : LumPictureObject(scene, element, "img") {
    Construct();
}

LumSprite::~LumSprite() { Destroy(); }

void LumSprite::Render(const Structs::JsonMap&, bool, bool) {
    // Unseen until the sprite arrives.
    _rectTransform.SetSizeDelta({0, 0});
    // Comes after the zero size, because a packaged sprite can arrive inside this call and
    // OnSprite then sets the real size; in the other order it would be reset to 0.
    LoadPicture([this](const Sprite& sprite) { OnSprite(sprite); });
    ApplyPlacement();
    if (_view && _container) _view->SetVisible(elementConfig.visible);
    PostRender();
}

// Size and position are applied together with the sprite, which ends the zero size set by Render.
void LumSprite::OnSprite(const Sprite& sprite) {
    auto* image = GetUIImage();
    if (!image) return;
    SetImage(image, sprite);
    _rectTransform.SetSizeDelta({elementConfig.width, elementConfig.height});
    _rectTransform.SetAnchoredPosition(CalcAnchoredPosition(elementConfig.x, elementConfig.y));
}

// Button -----------------------------------------------------------------------------------------

LumButton::LumButton(IStageScene& scene, const Element& element) : LumPictureObject(scene, element, "btn") {
    Construct();
}

LumButton::~LumButton() { Destroy(); }

void LumButton::Render(const Structs::JsonMap&, bool, bool) {
    // SetConfig does nothing for a button, so the record is parsed here. This also forgets a size
    // taken from the previous sprite, and it is worked out anew below.
    elementConfig = LumElementConfig(_config);
    std::string align = elementConfig.align;
    // A bare horizontal value gets a vertical part: "left" becomes "middleleft". Other values pass
    // unchanged.
    if (align == "left" || align == "center" || align == "right") align = "middle" + align;

    _container.SetBlocksRaycasts(hasClickEvent);
    _container.SetActive(elementConfig.visible);
    _container.SetAlpha(elementConfig.alpha);
    SetAngle(elementConfig.angle);
    // Has to precede the size block, which reads the sprite this call may have set. One that
    // arrives later changes the image but not the button's size.
    LoadPicture([this](const Sprite& sprite) { SetImage(GetUIImage(), sprite); });
    // Only a sprite that is here already (from the package) sizes the button.
    if (auto* image = GetUIImage(); image && !image->ActiveSprite().IsNull()) {
        const QSizeF size = image->ActiveSprite().Size();
        // Each dimension is filled on its own: a height of 50 and no width, with a 200x80 sprite,
        // gives 200x50.
        if (elementConfig.width <= 0) elementConfig.width = float(size.width());
        if (elementConfig.height <= 0) elementConfig.height = float(size.height());
    }
    _rectTransform.SetSizeDelta({elementConfig.width, elementConfig.height});
    _rectTransform.SetAnchoredPosition(CalcAnchoredPosition(elementConfig.x, elementConfig.y));
    _rectTransform.SetPivot(GetPivotFromAnchorConfig());
    ApplyFlips();
    // Runs once the size is settled, since the label copies the button's width and height.
    RenderLabel(align);
    if (text && text->GetGameObject()) text->GetGameObject().SetParent(_container);
    if (_view && _container) _view->SetVisible(elementConfig.visible);
    PostRender();
}

void LumButton::RenderLabel(const std::string& align) {
    // Shared by both paths below, so a new label and a patched one get the same fields from the
    // button.
    auto fill = [&](Element& label) {
        label._cid = "ButtonText";
        label.text = _config.text;
        label.style.color = elementConfig.color;
        label.style.fontSize = elementConfig.fontSize;
        label.style.align = align;
        label.style.width = Utils::Float::ToString(elementConfig.width);
        label.style.height = Utils::Float::ToString(elementConfig.height);
        label.anchor = Structs::MakeList<float>({0.5f, 0.5f});
        label.isWebPosition = "False";
    };
    if (!text) {
        Element label;
        label.type = "text";
        fill(label);
        text = std::make_shared<LumText>(*_scene, label);
        // The label expands its text with the props the button's own owner gives.
        text->parentPropsT = [this, alive = AliveToken()]() -> Structs::JsonMap {
            // GetLabel shares ownership of the label, so it may outlive the button; it then gets
            // null props instead of a call on a destroyed object.
            return alive.expired() ? nullptr : InheritedPropsT();
        };
        text->Render(nullptr, false, false);
        return;
    }
    // Starts from the label's present record, so fields that `fill` does not touch keep their
    // values.
    Element label = text->GetConfig();
    fill(label);
    text->PatchConfig(label);
    text->Render(nullptr, false, false);
}

void LumButton::OnDestroyed() {
    // The label goes first, while the container it sits in is still this button's; afterwards the
    // view returns to the pool.
    if (text) text->Destroy();
    LumPictureObject::OnDestroyed();
}

}  // namespace Render::Components::GameObjects
