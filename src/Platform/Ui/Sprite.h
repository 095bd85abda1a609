#pragma once
// A sprite: a rectangle of an image, with optional nine-slice borders. Sprites are
// values; copies share the image's pixels, and every sprite cut from one image
// draws from one texture of that image (SharedTexture).
#include <QImage>
#include <QMarginsF>
#include <QPointer>
#include <QRectF>

#include <memory>

class QQuickWindow;
class QSGTexture;

namespace Platform::Ui {

class Sprite {
public:
    Sprite() = default;  ///< none
    /// `rect` in image pixels (y down); an empty rect means the whole image.
    /// The rect is kept inside the image; `border` (pixels) is kept inside the rect.
    explicit Sprite(QImage image, QRectF rect = {}, QMarginsF border = {});

    bool IsNull() const { return image_.isNull(); }
    const QImage& Image() const { return image_; }
    QRectF Rect() const { return rect_; }
    QSizeF Size() const { return rect_.size(); }
    QMarginsF Border() const { return border_; }
    /// The rect in 0..1 image coordinates.
    QRectF NormalizedRect() const;

    /// This sprite marked as fitted: its picture was decoded at the size the window shows it,
    /// smaller than the picture is. An Image draws a fitted sprite pixel for pixel while it is
    /// shown at that size, and asks for a sharper one once it is shown larger (Image::sharperWanted).
    Sprite Fitted() const;
    bool IsFitted() const { return fitted_; }

    friend bool operator==(const Sprite& a, const Sprite& b) {
        return a.image_.cacheKey() == b.image_.cacheKey() && a.rect_ == b.rect_ && a.border_ == b.border_ &&
               a.fitted_ == b.fitted_;
    }

private:
    friend void DropAside(Sprite sprite);

    QImage image_;
    QRectF rect_;
    QMarginsF border_;
    bool fitted_ = false;
};

/// Lets go of `image`. When nothing else holds a big image, its pixels are freed a little later
/// on a thread of their own: handing a full-window picture's pages back to the system takes a
/// thread a millisecond or two and holds up the others, which a click's frame cannot spare.
/// Any thread.
void DropAside(QImage image);
/// Lets go of `sprite`'s image the same way.
void DropAside(Sprite sprite);

/// The texture of `image` for `window`, tinted by `tint` (its red, green and blue
/// multiply the image's; white leaves it as it is). One texture per image and tint
/// is made and shared; it is freed with its last holder, or, when that goes while the
/// window draws a frame, once the frame has ended. Call on the render thread (from
/// updatePaintNode), and drop the holders there too.
std::shared_ptr<QSGTexture> SharedTexture(QQuickWindow* window, const QImage& image, QRgb tint = 0xffffffff);

/// How many shared textures `window` holds now.
size_t SharedTextureCount(QQuickWindow* window);
/// How many textures let go of in the frame `window` is drawing wait for the frame's end.
size_t RetiredTextureCount(QQuickWindow* window);

/// Holds a texture of an image that was uploaded before its first draw (PrepareTexture), so
/// that SharedTexture finds it made. Dropping the holder, on the main thread, hands the
/// texture back to the render thread, where it goes with its last user.
class PreparedTexture {
public:
    PreparedTexture() = default;
    ~PreparedTexture();
    PreparedTexture(PreparedTexture&& other) noexcept = default;
    PreparedTexture& operator=(PreparedTexture&& other) noexcept;

    /// True once the texture is uploaded.
    bool Ready() const;

    struct Slot;

private:
    friend PreparedTexture PrepareTexture(QQuickWindow& window, const QImage& image);
    void Drop();

    QPointer<QQuickWindow> window_;
    std::shared_ptr<Slot> slot_;
};

/// True when `window` draws through OpenGL, the one way PrepareTexture can upload ahead.
bool CanPrepareTextures(const QQuickWindow& window);

/// Uploads `image` (untinted) to a texture for `window` on the render thread as soon as it is
/// free, without drawing a frame; the holder keeps it. A window that cannot upload ahead, or a
/// null image, gives an empty holder: the texture is then made at the first draw, as any other.
/// Main thread only.
PreparedTexture PrepareTexture(QQuickWindow& window, const QImage& image);

}  // namespace Platform::Ui
