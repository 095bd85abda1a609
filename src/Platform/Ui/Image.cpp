/*
 * Draws a tinted sprite or a plain image as triangles in the scene graph. Setters ignore an
 * unchanged value, otherwise store it, ask for a repaint and emit changed; updatePaintNode later
 * builds the triangles from the stored state. For a fitted sprite, Image also checks its scale on
 * every frame, because an ancestor can move or scale it without any setter here being called. That
 * check compares against drawnExact_, which the last paint left behind.
 */
#include "Platform/Ui/Image.h"

#include "Platform/Ui/ImageNode.h"

#include <QQuickWindow>

#include <cmath>
#include <utility>

namespace Platform::Ui {

// Without this flag Qt Quick does not call updatePaintNode.
Image::Image(QQuickItem* parent) : Control(parent, true) { setFlag(ItemHasContents); }

Image::~Image() {
    DropAside(std::move(sprite_));
    DropAside(std::move(overrideSprite_));
}

void Image::Changed() {
    update();
    emit changed();
}

void Image::SetSprite(const Sprite& sprite) {
    if (sprite == sprite_) return;
    DropAside(std::exchange(sprite_, sprite));
    // A new sprite may ask for a sharper one again, even if the previous sprite already did.
    sharperSent_ = false;
    WatchFrames();
    Changed();
}

void Image::SetOverrideSprite(const Sprite& sprite) {
    if (sprite == overrideSprite_) return;
    DropAside(std::exchange(overrideSprite_, sprite));
    sharperSent_ = false;
    WatchFrames();
    Changed();
}

void Image::SetColor(const QColor& color) {
    if (color == color_) return;
    color_ = color;
    Changed();
}

void Image::SetType(ImageType type) {
    if (type == shape_.type) return;
    shape_.type = type;
    Changed();
}

void Image::SetPreserveAspect(bool preserve) {
    if (preserve == shape_.preserveAspect) return;
    shape_.preserveAspect = preserve;
    Changed();
}

void Image::SetAspectAlign(QPointF align) {
    align = QPointF(std::clamp(align.x(), 0.0, 1.0), std::clamp(align.y(), 0.0, 1.0));
    if (align == shape_.aspectAlign) return;
    shape_.aspectAlign = align;
    Changed();
}

void Image::SetFillMethod(FillMethod method) {
    if (method == shape_.fillMethod) return;
    shape_.fillMethod = method;
    Changed();
}

void Image::SetFillOrigin(FillOrigin origin) {
    origin = std::clamp(origin, 0, 3);
    if (origin == shape_.fillOrigin) return;
    shape_.fillOrigin = origin;
    Changed();
}

void Image::SetFillAmount(qreal amount) {
    amount = std::clamp(amount, 0.0, 1.0);
    if (amount == shape_.fillAmount) return;
    shape_.fillAmount = amount;
    Changed();
}

void Image::SetFillClockwise(bool clockwise) {
    if (clockwise == shape_.clockwise) return;
    shape_.clockwise = clockwise;
    Changed();
}

void Image::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    Control::geometryChange(newGeometry, oldGeometry);
    // The triangles are in the item's own coordinates, so a mere move needs no repaint.
    if (newGeometry.size() != oldGeometry.size()) update();
}

void Image::itemChange(ItemChange change, const ItemChangeData& data) {
    Control::itemChange(change, data);
    if (change == ItemSceneChange) {
        // The connection belongs to the old window. Clearing watching_ as well makes WatchFrames
        // connect to the new one rather than find nothing to change.
        disconnect(frames_);
        watching_ = false;
        WatchFrames();
    }
}

void Image::WatchFrames() {
    const bool wanted = window() && ActiveSprite().IsFitted();
    // Keeps repeated calls from connecting CheckScale twice.
    if (wanted == watching_) return;
    watching_ = wanted;
    if (wanted) {
        frames_ = connect(window(), &QQuickWindow::afterAnimating, this, &Image::CheckScale);
    } else {
        disconnect(frames_);
    }
}

void Image::CheckScale() {
    const Sprite& sprite = ActiveSprite();
    if (!sprite.IsFitted() || !isVisible()) return;
    // Moved off whole pixels or scaled since it was drawn: filtered again from the next frame.
    if (PixelExact(sprite) != drawnExact_) update();
    constexpr qreal kSharperAbove = 1.1;
    // A sprite 100 pixels wide that covers 120 device pixels gives 1.2 and asks; at 105 it does
    // not. The flag limits this to one signal until a sprite is replaced, not one per frame.
    if (!sharperSent_ && Magnification(sprite) > kSharperAbove) {
        sharperSent_ = true;
        emit sharperWanted();
    }
}

bool Image::PixelExact(const Sprite& sprite) const {
    // The test below compares the whole box with the sprite, which fits only a simple image
    // stretched over all of it.
    if (!sprite.IsFitted() || shape_.type != ImageType::Simple || shape_.preserveAspect || !window()) return false;
    bool ok = false;
    const QTransform toScene = itemTransform(nullptr, &ok);
    // Only moves and scaling can keep pixels aligned; rotation or shear cannot.
    if (!ok || toScene.type() > QTransform::TxScale) return false;
    const qreal ratio = window()->effectiveDevicePixelRatio();
    const QRectF box = toScene.mapRect(boundingRect());
    constexpr qreal kSlack = 0.01;
    const auto near = [](qreal a, qreal b) { return std::abs(a - b) < kSlack; };
    // At ratio 2, a box 50 wide matches a sprite of 100 pixels, but at x 10.25 it starts on device
    // pixel 20.5 and is not exact. The slack absorbs rounding in the transform.
    return near(box.width() * ratio, sprite.Size().width()) && near(box.height() * ratio, sprite.Size().height()) &&
           near(box.x() * ratio, std::round(box.x() * ratio)) && near(box.y() * ratio, std::round(box.y() * ratio));
}

qreal Image::Magnification(const Sprite& sprite) const {
    bool ok = false;
    const QTransform toScene = itemTransform(nullptr, &ok);
    if (!ok || !window() || sprite.Size().isEmpty()) return 1;
    // The length of the transformed axis is its scale whatever the rotation, so a turned image is
    // measured correctly.
    const qreal across = std::hypot(toScene.m11(), toScene.m12()) * width() / sprite.Size().width();
    const qreal down = std::hypot(toScene.m21(), toScene.m22()) * height() / sprite.Size().height();
    return std::max(across, down) * window()->effectiveDevicePixelRatio();
}

QSGNode* Image::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    const QRectF box = boundingRect();
    const Sprite& sprite = ActiveSprite();
    const bool hasSprite = !sprite.IsNull();
    const std::vector<ImageVertex> triangles =
        hasSprite ? ImageTriangles(box, sprite.Size(), sprite.NormalizedRect(), sprite.Border(), shape_)
                  : ImageTriangles(box, box.size(), QRectF(0, 0, 1, 1), {}, shape_);
    // Nothing to show: the old node is ours to delete, and returning null leaves the item without
    // one.
    if (triangles.empty() || color_.alpha() == 0) {
        delete old;
        return nullptr;
    }
    // Remembered so that CheckScale can tell when the drawn filtering no longer suits the
    // position.
    drawnExact_ = hasSprite && PixelExact(sprite);
    auto* node = old ? static_cast<ImageNode*>(old) : new ImageNode;
    node->Update(window(), hasSprite ? &sprite.Image() : nullptr, color_, triangles, drawnExact_);
    return node;
}

RawImage::RawImage(QQuickItem* parent) : Control(parent, true) { setFlag(ItemHasContents); }

RawImage::~RawImage() { DropAside(std::move(image_)); }

void RawImage::SetImage(const QImage& image) {
    // Compares cache keys, not pixels: a shared copy of the same image is ignored, while an equal
    // image built separately counts as new.
    if (image.cacheKey() == image_.cacheKey() && image.isNull() == image_.isNull()) return;
    DropAside(std::exchange(image_, image));
    update();
    emit changed();
}

void RawImage::SetUvRect(const QRectF& rect) {
    if (rect == uvRect_) return;
    uvRect_ = rect;
    update();
    emit changed();
}

void RawImage::SetColor(const QColor& color) {
    if (color == color_) return;
    color_ = color;
    update();
    emit changed();
}

void RawImage::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    Control::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) update();
}

QSGNode* RawImage::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    const QRectF box = boundingRect();
    // The default shape and empty border leave uvRect_ as the only control over which part of the
    // image is shown.
    const std::vector<ImageVertex> triangles = ImageTriangles(box, box.size(), uvRect_, {}, ImageShape{});
    if (triangles.empty() || color_.alpha() == 0) {
        delete old;
        return nullptr;
    }
    auto* node = old ? static_cast<ImageNode*>(old) : new ImageNode;
    node->Update(window(), image_.isNull() ? nullptr : &image_, color_, triangles);
    return node;
}

}  // namespace Platform::Ui
