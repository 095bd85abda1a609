#pragma once
// The view kinds, one per kind of borrower: backgrounds, images, buttons, texts,
// components and groups, and scenes. Each builds its parts in OnPrepare() and
// puts them back in ResetView(); what the parts show is up to the borrower.
//
// The canvas group and the rect transform of a view are its engine object
// itself (alpha, hit blocking, anchors, pivot, size); its images, texts, masks
// and scroll view are UI parts covering that object or a child of it.
#include <QColor>
#include <QPointer>

#include <optional>

#include "Platform/Scene/Geometry.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Mask.h"
#include "Platform/Ui/ScrollView.h"
#include "Platform/Ui/Text.h"
#include "Render/View/UiButton.h"
#include "Render/View/ViewObject.h"

namespace Render::View::ViewObjects {

/// A picture or a plain colour filling the object: a scene background.
class LumBackgroundViewObject : public ViewObject {
public:
    Platform::Scene::Object GetCanvasGroup() const { return GetObject(); }
    Platform::Ui::Image* GetUIImage() const { return _uImg; }
    /// Clears the sprites; opaque white, scale 1, full alpha.
    void ResetView() override;

protected:
    void OnPrepare() override;
    /// Switches the image on or off; children stay as they are.
    void OnSetVisible(bool visible) override;

    QPointer<Platform::Ui::Image> _uImg;
};

/// A picture that takes clicks through its own button.
class LumButtonViewObject : public LumBackgroundViewObject {
public:
    UiButton* GetUIButton() const { return _uBtn; }
    /// Drops every click listener and the target graphic, then resets as a background.
    void ResetView() override;

protected:
    void OnPrepare() override;
    void OnSetVisible(bool visible) override;

    UiButton* _uBtn = nullptr;
};

/// The holder of a component's or a group's children.
class LumComponentViewObject : public ViewObject {
public:
    Platform::Scene::Object GetCanvasGroup() const { return GetObject(); }
    Platform::Scene::Object GetRectTrans() const { return GetObject(); }
    /// Full alpha (the object's own activity as the base leaves it: active).
    void ResetView() override;
};

/// A sprite of a stage image.
class LumImageViewObject : public ViewObject {
public:
    Platform::Scene::Object GetCanvasGroup() const { return GetObject(); }
    Platform::Ui::Image* GetUIImage() const { return _img; }
    /// Sets both the sprite and the override sprite (a null sprite clears both).
    void SetImage(const Platform::Ui::Sprite& sprite);
    /// Whether the object blocks pointer hits.
    void EnableClick(bool enable) override { GetObject().SetBlocksRaycasts(enable); }
    void ResetView() override;

protected:
    void OnPrepare() override;
    void OnSetVisible(bool visible) override;

    QPointer<Platform::Ui::Image> _img;
};

/// A text on a nearly transparent background that still takes the pointer, with
/// an outline and, when switched on, a mask and vertical scrolling. The text sits
/// on a child object "Text", the inner rectangle; the view's object is the outer one.
class LumTextViewObject : public ViewObject {
public:
    /// The background's colour: black at alpha 1/255, invisible but hit by the pointer.
    static QColor HitColor() { return QColor::fromRgbF(0, 0, 0, 1.0f / 255); }

    Platform::Scene::Object GetCanvasGroup() const { return GetObject(); }
    Platform::Scene::Object GetRectTrans() const { return GetObject(); }
    /// The child object "Text" that holds the text.
    Platform::Scene::Object GetContentObject() const { return _content; }
    Platform::Ui::Text* GetUIContent() const { return _uTxt_content; }
    Platform::Ui::Image* GetUIBackground() const { return _uImg_bg; }
    Platform::Ui::Mask* GetMask() const { return _mask; }
    Platform::Ui::ScrollView* GetScroll() const { return _scroll; }
    bool ScrollEnabled() const { return scrollEnabled_; }

    void SetContent(const std::string& text);
    void EnableClick(bool enable) override { GetObject().SetBlocksRaycasts(enable); }
    /// Mask and scrolling on or off together; off puts the text back at the top.
    void EnableScroll(bool enable);
    /// Width 0 switches the outline off, a width above 0 draws it at (width, width);
    /// a negative width changes nothing.
    void SetOutline(const QColor& color, float width);
    /// No text, no scrolling, the hit background, scale 1, full alpha.
    void ResetView() override;

protected:
    void OnPrepare() override;
    void OnSetVisible(bool visible) override;

    Platform::Scene::Object _content;
    QPointer<Platform::Ui::Image> _uImg_bg;
    QPointer<Platform::Ui::Text> _uTxt_content;
    QPointer<Platform::Ui::Mask> _mask;
    QPointer<Platform::Ui::ScrollView> _scroll;
    bool scrollEnabled_ = false;
};

/// The view of a running scene or plugin: a click target and sorting order over the
/// stage, with a masked child object "Canvas" that holds the stage objects. Every
/// scene view is placed under the shared object "SceneCanvas" of the engine's
/// platform scene, which the first preparation looks up (a set-up fault when missing).
class LumSceneViewObject : public ViewObject {
public:
    /// The largest sorting order a canvas takes.
    static constexpr int kMaxSortingOrder = 32767;

    Platform::Scene::Object GetCanvas() const { return GetObject(); }
    Platform::Scene::Object GetCanvasGroup() const { return GetObject(); }
    Platform::Ui::Image* GetUIImage() const { return _canvasImg; }
    UiButton* GetUIButton() const { return _canvasBtn; }
    /// The child "Canvas": the parent of the stage objects.
    Platform::Scene::Object GetSubGo() const { return _canvasGo; }
    /// The shared "SceneCanvas" object; its canvas scaler is the stage's.
    static Platform::Scene::Object GetParentCanvas();
    static std::optional<Platform::Scene::CanvasScaler> GetParentCanvasScaler() {
        return _singleCanvas.GetCanvasScaler();
    }
    /// The window's device pixels that one design unit of the shared canvas covers; 1 while
    /// the stage's active scene has no shared canvas.
    static double PixelsPerUnit();

    /// Sorts the view among the scene views: the smaller of `order` and 32767.
    void SetSortingOrder(int order);
    /// Drops the click listeners and the backdrop's sprites, full alpha, the stage back
    /// at scale 1 and (0, 0), sorting order 0; the object's activity is left alone.
    void ResetView() override;

protected:
    void OnPrepare() override;
    /// The stage, the click target and the backdrop on or off.
    void OnSetVisible(bool visible) override;

    UiButton* _canvasBtn = nullptr;
    QPointer<Platform::Ui::Image> _canvasImg;
    QPointer<Platform::Ui::Mask> _canvasMask;
    Platform::Scene::Object _canvasGo;

    static inline Platform::Scene::Object _singleCanvas;
};

}  // namespace Render::View::ViewObjects
