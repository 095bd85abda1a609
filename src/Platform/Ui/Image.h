#pragma once
// Image controls. `Image` shows a sprite (or, with none, a flat colour) across its
// rectangle: stretched, fitted to the sprite's aspect, nine-sliced, or filled
// part-way; an override sprite, when set, is shown in place of the sprite and the
// sprite comes back when it is cleared. `RawImage` shows a whole image (a video
// frame, a downloaded picture) through a rectangle of texture coordinates.
// Both draw real scene-graph geometry; sprites of one image share one texture.
// A fitted sprite (Sprite::Fitted) shown at its own size on the window is sampled
// pixel for pixel, which software rendering draws markedly faster than a filtered one.
#include <QColor>
#include <QImage>

#include "Platform/Ui/Control.h"
#include "Platform/Ui/ImageGeometry.h"
#include "Platform/Ui/Sprite.h"

namespace Platform::Ui {

class Image : public Control {
    Q_OBJECT
    Q_PROPERTY(QColor color READ Color WRITE SetColor NOTIFY changed)
    Q_PROPERTY(int type READ TypeValue WRITE SetTypeValue NOTIFY changed)
    Q_PROPERTY(bool preserveAspect READ PreserveAspect WRITE SetPreserveAspect NOTIFY changed)
    Q_PROPERTY(int fillMethod READ FillMethodValue WRITE SetFillMethodValue NOTIFY changed)
    Q_PROPERTY(int fillOrigin READ GetFillOrigin WRITE SetFillOrigin NOTIFY changed)
    Q_PROPERTY(qreal fillAmount READ FillAmount WRITE SetFillAmount NOTIFY changed)
    Q_PROPERTY(bool fillClockwise READ FillClockwise WRITE SetFillClockwise NOTIFY changed)

public:
    explicit Image(QQuickItem* parent = nullptr);
    ~Image() override;

    const Sprite& GetSprite() const { return sprite_; }
    void SetSprite(const Sprite& sprite);
    const Sprite& OverrideSprite() const { return overrideSprite_; }
    /// A null sprite clears the override.
    void SetOverrideSprite(const Sprite& sprite);
    /// What is drawn: the override sprite when set, else the sprite.
    const Sprite& ActiveSprite() const { return overrideSprite_.IsNull() ? sprite_ : overrideSprite_; }

    /// Multiplies the sprite's colours; its alpha fades the image. Opaque white by default.
    QColor Color() const { return color_; }
    void SetColor(const QColor& color);
    ImageType Type() const { return shape_.type; }
    void SetType(ImageType type);
    bool PreserveAspect() const { return shape_.preserveAspect; }
    void SetPreserveAspect(bool preserve);
    /// Where a fitted sprite sits in the spare room (0..1 across and down; centre by default).
    void SetAspectAlign(QPointF align);
    FillMethod GetFillMethod() const { return shape_.fillMethod; }
    void SetFillMethod(FillMethod method);
    FillOrigin GetFillOrigin() const { return shape_.fillOrigin; }
    void SetFillOrigin(FillOrigin origin);
    /// 0..1; values outside are clamped.
    qreal FillAmount() const { return shape_.fillAmount; }
    void SetFillAmount(qreal amount);
    bool FillClockwise() const { return shape_.clockwise; }
    void SetFillClockwise(bool clockwise);
    /// True when the last frame drew the sprite pixel for pixel, unfiltered.
    bool DrawnPixelForPixel() const { return drawnExact_; }

signals:
    void changed();
    /// The fitted sprite shown is drawn clearly larger than its pixels: the window grew, or the
    /// image is zoomed. Sent once for each sprite set.
    void sharperWanted();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    /// True when `sprite` is fitted and lands on the window pixel for pixel: shown whole at its
    /// own size, only moved (by whole pixels) and scaled on the way.
    bool PixelExact(const Sprite& sprite) const;
    /// How many window pixels one of `sprite`'s pixels covers, along its longer stretch.
    qreal Magnification(const Sprite& sprite) const;
    /// Looks at the scale a fitted sprite is shown at once a frame, while there is one.
    void WatchFrames();
    void CheckScale();
    int TypeValue() const { return int(shape_.type); }
    void SetTypeValue(int value) { SetType(ImageType(std::clamp(value, 0, 2))); }
    int FillMethodValue() const { return int(shape_.fillMethod); }
    void SetFillMethodValue(int value) { SetFillMethod(FillMethod(std::clamp(value, 0, 2))); }
    void Changed();

    Sprite sprite_;
    Sprite overrideSprite_;
    QColor color_ = Qt::white;
    ImageShape shape_;
    QMetaObject::Connection frames_;
    bool watching_ = false;
    bool drawnExact_ = false;  // as the last frame drew it; written while the main thread waits for the frame
    bool sharperSent_ = false;
};

class RawImage : public Control {
    Q_OBJECT
    Q_PROPERTY(QImage image READ GetImage WRITE SetImage NOTIFY changed)
    Q_PROPERTY(QRectF uvRect READ UvRect WRITE SetUvRect NOTIFY changed)
    Q_PROPERTY(QColor color READ Color WRITE SetColor NOTIFY changed)

public:
    explicit RawImage(QQuickItem* parent = nullptr);
    ~RawImage() override;

    /// A null image draws the colour alone.
    QImage GetImage() const { return image_; }
    void SetImage(const QImage& image);
    /// The part of the image shown, in 0..1 image coordinates; the whole by default.
    QRectF UvRect() const { return uvRect_; }
    void SetUvRect(const QRectF& rect);
    QColor Color() const { return color_; }
    void SetColor(const QColor& color);

signals:
    void changed();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    QImage image_;
    QRectF uvRect_{0, 0, 1, 1};
    QColor color_ = Qt::white;
};

}  // namespace Platform::Ui
