/*
 * Builds, switches and resets the concrete views that the pools lend. OnPrepare() creates the
 * graphics once, OnSetVisible() mostly toggles those graphics instead of the whole object, and
 * ResetView() takes back what a borrower set so that the next one does not inherit it. The button
 * view extends the background view and calls its steps along with its own. Scene views also need
 * an object named SceneCanvas in the active platform scene.
 */
#include "Render/View/ViewObjects.h"

#include <QQuickWindow>

#include <algorithm>
#include <stdexcept>

#include "Platform/Scene/SceneManager.h"
#include "Platform/Scene/Stage.h"

namespace Render::View::ViewObjects {

using Platform::Scene::Object;

namespace {

// Accepts a missing graphic, so a view can be switched before its parts are built.
void SetShown(QQuickItem* item, bool shown) {
    if (item) item->setVisible(shown);
}

}  // namespace

// Background ------------------------------------------------------------------------------------

void LumBackgroundViewObject::OnPrepare() { _uImg = GetOrAddGraphic<Platform::Ui::Image>(GetObject()); }

// Replaces the base behaviour: only the image is switched, and the engine object stays active.
void LumBackgroundViewObject::OnSetVisible(bool visible) { SetShown(_uImg, visible); }

void LumBackgroundViewObject::ResetView() {
    ViewObject::ResetView();
    if (_uImg) {
        _uImg->SetSprite({});
        _uImg->SetOverrideSprite({});
        // A borrower's tint would otherwise colour the next borrower's image.
        _uImg->SetColor(Qt::white);
    }
    GetObject().SetScale({1, 1});
    GetObject().SetAlpha(1);
}

// Button ----------------------------------------------------------------------------------------

void LumButtonViewObject::OnPrepare() {
    // The image comes from the background view; the button part is added to the same object. No
    // target graphic is set here, so a borrower has to set one.
    LumBackgroundViewObject::OnPrepare();
    _uBtn = GetOrAddComponent<UiButton>(GetObject());
}

void LumButtonViewObject::OnSetVisible(bool visible) {
    LumBackgroundViewObject::OnSetVisible(visible);
    // Disabling the button as well stops a hidden view from calling its click listeners.
    if (_uBtn) _uBtn->SetEnabled(visible);
}

void LumButtonViewObject::ResetView() {
    if (_uBtn) {
        // Listeners left here would run the former borrower's code on the next borrower's clicks.
        _uBtn->RemoveAllListeners();
        _uBtn->SetTargetGraphic(nullptr);
    }
    LumBackgroundViewObject::ResetView();
}

// Component -------------------------------------------------------------------------------------

void LumComponentViewObject::ResetView() {
    // Needed because hiding through the base OnSetVisible() deactivates the object, and the reset
    // makes it active again.
    ViewObject::ResetView();
    GetObject().SetAlpha(1);
}

// Image -----------------------------------------------------------------------------------------

void LumImageViewObject::OnPrepare() {
    _img = GetOrAddGraphic<Platform::Ui::Image>(GetObject());
    GetObject().SetScale({1, 1});
}

void LumImageViewObject::OnSetVisible(bool visible) { SetShown(_img, visible); }

void LumImageViewObject::SetImage(const Platform::Ui::Sprite& sprite) {
    if (!_img) return;
    _img->SetSprite(sprite);
    // Sprite and override are always set as a pair, so an empty sprite clears both; ResetView()
    // relies on that.
    _img->SetOverrideSprite(sprite);
}

void LumImageViewObject::ResetView() {
    ViewObject::ResetView();
    SetImage({});
    GetObject().SetAlpha(1);
    if (_img) _img->SetColor(Qt::white);
    GetObject().SetScale({1, 1});
}

// Text ------------------------------------------------------------------------------------------

void LumTextViewObject::OnPrepare() {
    Object self = GetObject();
    _uImg_bg = GetOrAddGraphic<Platform::Ui::Image>(self);
    _uImg_bg->SetColor(HitColor());
    _content = Object::Create("Text", self);
    _uTxt_content = new Platform::Ui::Text(_content.Item());
    _mask = GetOrAddGraphic<Platform::Ui::Mask>(self);
    // Mask and scroll view are built switched off: a fresh text view does not clip or scroll until
    // EnableScroll(true).
    _mask->SetActive(false);
    // The outer object is the viewport; the "Text" child moves inside it.
    _scroll = new Platform::Ui::ScrollView(self.Item());
    _scroll->SetScrollSensitivity(100);
    _scroll->SetInteractive(false);
    _scroll->setEnabled(false);
}

void LumTextViewObject::OnSetVisible(bool visible) {
    SetShown(_uImg_bg, visible);
    SetShown(_uTxt_content, visible);
}

void LumTextViewObject::SetContent(const std::string& text) {
    if (_uTxt_content) _uTxt_content->SetText(QString::fromStdString(text));
}

void LumTextViewObject::EnableScroll(bool enable) {
    // Without the parts there would be no scroll view to switch, and only the flag would change.
    if (!IsPrepared()) Prepare();
    scrollEnabled_ = enable;
    if (_mask) _mask->SetActive(enable);
    if (!_scroll) return;
    // Taking the content away also drops its scroll offset.
    _scroll->SetContent(enable ? _content.Item() : nullptr);
    _scroll->SetInteractive(enable);
    _scroll->setEnabled(enable);
}

void LumTextViewObject::SetOutline(const QColor& color, float width) {
    // A negative width leaves the present outline as it is, 0 sets its distance to 0, and a
    // positive width such as 2 sets colour and width together.
    if (!_uTxt_content || width < 0) return;
    if (width == 0) {
        _uTxt_content->SetOutlineDistance(0);
    } else {
        _uTxt_content->SetOutline(color, width);
    }
}

void LumTextViewObject::ResetView() {
    ViewObject::ResetView();
    // Scrolling goes off first, which detaches the content; then the "Text" child is put back at
    // the origin, undoing any shift within the viewport.
    EnableScroll(false);
    _content.SetAnchoredPosition({0, 0});
    if (_uImg_bg) _uImg_bg->SetColor(HitColor());
    GetObject().SetScale({1, 1});
    GetObject().SetAlpha(1);
    SetContent("");
}

// Scene -----------------------------------------------------------------------------------------

Object LumSceneViewObject::GetParentCanvas() { return _singleCanvas; }

// Device pixels per design unit: the canvas scale factor times the window's pixel ratio, so a
// factor of 1.5 on a ratio of 2 gives 3.
double LumSceneViewObject::PixelsPerUnit() {
    auto* stage = Platform::Scene::Stage::Current();
    const auto canvas = stage ? stage->Scenes().Active().Find("SceneCanvas") : Object();
    const auto scaler = canvas ? canvas.GetCanvasScaler() : std::nullopt;
    // This also covers a missing stage, since without one there is no canvas and so no scaler; the
    // stage can be used below without another check.
    if (!scaler) return 1;
    return scaler->ScaleFactor(stage->Size()) * stage->Window().effectiveDevicePixelRatio();
}

void LumSceneViewObject::OnPrepare() {
    Object self = GetObject();
    _canvasBtn = GetOrAddComponent<UiButton>(self);
    _canvasGo = Object::CreateFilling("Canvas", self);
    _canvasImg = new Platform::Ui::Image(_canvasGo.Item());
    _canvasImg->setVisible(false);
    _canvasMask = new Platform::Ui::Mask(_canvasGo.Item());
    _canvasBtn->SetTargetGraphic(_canvasImg);
    // Looked up only while no live canvas is known. The lookup comes last, so the view's own parts
    // already exist if it throws; Prepare() logs the error and does not run this again.
    if (!_singleCanvas) {
        auto* stage = Platform::Scene::Stage::Current();
        if (stage) _singleCanvas = stage->Scenes().Active().Find("SceneCanvas");
        if (!_singleCanvas) throw std::runtime_error("the platform scene has no object named SceneCanvas");
    }
}

void LumSceneViewObject::OnSetVisible(bool visible) {
    // A switched-off canvas neither draws its stage nor takes the pointer.
    _canvasGo.SetActive(visible);
    if (_canvasBtn) _canvasBtn->SetEnabled(visible);
    SetShown(_canvasImg, visible);
}

// Orders above kMaxSortingOrder are cut down to it; there is no lower limit.
void LumSceneViewObject::SetSortingOrder(int order) { GetObject().SetSortingOrder(std::min(order, kMaxSortingOrder)); }

void LumSceneViewObject::ResetView() {
    // The target graphic stays, unlike in the button view, because OnPrepare() set it and will not
    // run again. The base reset is not called: OnSetVisible() here switches the "Canvas" child and
    // never deactivates the outer object.
    if (_canvasBtn) _canvasBtn->RemoveAllListeners();
    if (_canvasImg) {
        _canvasImg->SetSprite({});
        _canvasImg->SetOverrideSprite({});
    }
    GetObject().SetAlpha(1);
    // Scale and position are restored on the "Canvas" child, alpha and sorting order on the outer
    // object.
    _canvasGo.SetScale({1, 1});
    _canvasGo.SetLocalPosition({0, 0});
    GetObject().SetSortingOrder(0);
}

}  // namespace Render::View::ViewObjects
