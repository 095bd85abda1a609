#include "Platform/Ui/Sprite.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QRunnable>
#include <QSGTexture>
#include <qsgtexture_platform.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <tuple>
#include <vector>

namespace Platform::Ui {

Sprite::Sprite(QImage image, QRectF rect, QMarginsF border) : image_(std::move(image)) {
    const QRectF whole(QPointF(0, 0), QSizeF(image_.size()));
    rect_ = rect.isEmpty() ? whole : rect.intersected(whole);
    const qreal left = std::clamp(border.left(), 0.0, rect_.width());
    const qreal right = std::clamp(border.right(), 0.0, rect_.width() - left);
    const qreal top = std::clamp(border.top(), 0.0, rect_.height());
    const qreal bottom = std::clamp(border.bottom(), 0.0, rect_.height() - top);
    border = QMarginsF(left, top, right, bottom);
    border_ = border;
}

QRectF Sprite::NormalizedRect() const {
    if (image_.isNull()) return {0, 0, 1, 1};
    const qreal w = image_.width();
    const qreal h = image_.height();
    return {rect_.x() / w, rect_.y() / h, rect_.width() / w, rect_.height() / h};
}

Sprite Sprite::Fitted() const {
    Sprite fitted = *this;
    fitted.fitted_ = !image_.isNull();
    return fitted;
}

namespace {

/// Frees the big images let go of, each a little after it was let go of. By then the frame that
/// stopped showing it has been drawn: handing a picture's pages back to the system holds up every
/// thread of the program that touches memory meanwhile, the render thread's too.
class Freeing {
public:
    static Freeing& Main() {
        static Freeing* const freeing = new Freeing;  // its thread outlives the exit handlers
        return *freeing;
    }

    void Add(QImage image) {
        {
            std::lock_guard lock(mutex_);
            waiting_.push_back({Clock::now() + kDelay, std::move(image)});
        }
        wake_.notify_one();
    }

private:
    using Clock = std::chrono::steady_clock;
    /// Three frames at the stage's 30 a second.
    static constexpr auto kDelay = std::chrono::milliseconds(100);

    struct Waiting {
        Clock::time_point due;
        QImage image;
    };

    Freeing() {
        std::thread([this] { Run(); }).detach();
    }

    void Run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            if (waiting_.empty()) {
                wake_.wait(lock);
            } else if (Clock::now() < waiting_.front().due) {
                wake_.wait_until(lock, waiting_.front().due);
            } else {
                QImage image = std::move(waiting_.front().image);
                waiting_.pop_front();
                lock.unlock();
                image = QImage();
                lock.lock();
            }
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Waiting> waiting_;
};

}  // namespace

void DropAside(QImage image) {
    // Below this the C library keeps a freed block in its heap, which costs next to nothing.
    constexpr qsizetype kBig = 256 * 1024;
    if (image.isNull() || !image.isDetached() || image.sizeInBytes() < kBig) return;
    Freeing::Main().Add(std::move(image));
}

void DropAside(Sprite sprite) { DropAside(std::move(sprite.image_)); }

namespace {

using Key = std::tuple<QQuickWindow*, qint64, QRgb>;

/// What a window's frames do with the textures let go of while they are drawn.
struct Frames {
    bool drawing = false;  // from a frame's start to its end, its swap included
    /// Let go of in the frame being drawn; freed once it has ended, so that a click's frame
    /// does not wait for the pages of the pictures it no longer shows to go back to the system.
    std::vector<std::function<void()>> retired;
};

struct Registry {
    std::mutex mutex;
    std::map<Key, std::weak_ptr<QSGTexture>> textures;
    std::map<QQuickWindow*, Frames> frames;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

/// Frees what `window`'s frame let go of; on the render thread, with the context current.
void FreeRetired(QQuickWindow* window, bool drawing) {
    std::vector<std::function<void()>> retired;
    {
        Registry& registry = TheRegistry();
        std::lock_guard lock(registry.mutex);
        auto found = registry.frames.find(window);
        if (found == registry.frames.end()) return;
        found->second.drawing = drawing;
        retired.swap(found->second.retired);
    }
    for (auto& free : retired) free();
}

/// Follows `window`'s frames from its first texture on. Render thread.
void Follow(QQuickWindow* window) {
    {
        Registry& registry = TheRegistry();
        std::lock_guard lock(registry.mutex);
        if (!registry.frames.try_emplace(window).second) return;
    }
    const auto direct = Qt::DirectConnection;
    QObject::connect(
        window, &QQuickWindow::beforeFrameBegin, window, [window] { FreeRetired(window, true); }, direct);
    QObject::connect(
        window, &QQuickWindow::afterFrameEnd, window, [window] { FreeRetired(window, false); }, direct);
    QObject::connect(
        window, &QQuickWindow::sceneGraphInvalidated, window, [window] { FreeRetired(window, false); }, direct);
    QObject::connect(window, &QObject::destroyed, [window] {
        Registry& registry = TheRegistry();
        std::lock_guard lock(registry.mutex);
        registry.frames.erase(window);
    });
}

QImage Tinted(const QImage& image, QRgb tint) {
    QImage tinted = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int r = qRed(tint), g = qGreen(tint), b = qBlue(tint);
    for (int y = 0; y < tinted.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(tinted.scanLine(y));
        for (int x = 0; x < tinted.width(); ++x) {
            const QRgb p = line[x];
            line[x] = qRgba(qRed(p) * r / 255, qGreen(p) * g / 255, qBlue(p) * b / 255, qAlpha(p));
        }
    }
    return tinted;
}

/// The live shared texture under `key`, or none.
std::shared_ptr<QSGTexture> Find(const Key& key) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    auto found = registry.textures.find(key);
    return found != registry.textures.end() ? found->second.lock() : nullptr;
}

/// Shares `raw` under `key` until its last holder goes; `release` then runs after it is deleted.
std::shared_ptr<QSGTexture> Register(const Key& key, QSGTexture* raw, std::function<void()> release = {}) {
    raw->setFiltering(QSGTexture::Linear);
    QQuickWindow* window = std::get<0>(key);
    Follow(window);
    std::shared_ptr<QSGTexture> texture(raw, [key, window, release = std::move(release)](QSGTexture* dead) {
        auto free = [dead, release] {
            delete dead;
            if (release) release();
        };
        Registry& registry = TheRegistry();
        {
            std::lock_guard lock(registry.mutex);
            auto found = registry.textures.find(key);
            if (found != registry.textures.end() && found->second.expired()) registry.textures.erase(found);
            auto frames = registry.frames.find(window);
            if (frames != registry.frames.end() && frames->second.drawing) {
                frames->second.retired.push_back(std::move(free));
                return;
            }
        }
        free();
    });
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    registry.textures[key] = texture;
    return texture;
}

/// The untinted texture of `image` for `window`, uploaded now through the OpenGL context
/// current on the render thread; none without one.
std::shared_ptr<QSGTexture> Upload(QQuickWindow* window, const QImage& image) {
    const Key key{window, image.cacheKey(), 0xffffffff};
    if (auto made = Find(key)) return made;  // drawn already
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (!context) return nullptr;
    // The bytes go to the driver as they are; a picture without alpha says so, and is drawn opaque.
    const bool alpha = image.hasAlphaChannel();
    const QImage pixels = image.convertedTo(alpha ? QImage::Format_RGBA8888_Premultiplied : QImage::Format_RGBX8888);
    QOpenGLFunctions* gl = context->functions();
    GLuint id = 0;
    gl->glGenTextures(1, &id);
    gl->glBindTexture(GL_TEXTURE_2D, id);
    gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl->glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    gl->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixels.width(), pixels.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.constBits());
    gl->glBindTexture(GL_TEXTURE_2D, 0);
    const auto options = alpha ? QQuickWindow::CreateTextureOptions(QQuickWindow::TextureHasAlphaChannel)
                               : QQuickWindow::CreateTextureOptions();
    QSGTexture* raw = QNativeInterface::QSGOpenGLTexture::fromNative(id, window, pixels.size(), options);
    // The wrapper never owns the texture it was made from.
    const auto release = [id] {
        if (QOpenGLContext* current = QOpenGLContext::currentContext()) current->functions()->glDeleteTextures(1, &id);
    };
    if (!raw) {
        release();
        return nullptr;
    }
    return Register(key, raw, release);
}

}  // namespace

std::shared_ptr<QSGTexture> SharedTexture(QQuickWindow* window, const QImage& image, QRgb tint) {
    tint |= 0xff000000;
    const Key key{window, image.cacheKey(), tint};
    if (auto texture = Find(key)) return texture;
    QSGTexture* raw = window->createTextureFromImage(tint == 0xffffffff ? image : Tinted(image, tint));
    if (!raw) return nullptr;
    return Register(key, raw);
}

size_t SharedTextureCount(QQuickWindow* window) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    size_t count = 0;
    for (const auto& [key, texture] : registry.textures) {
        if (std::get<0>(key) == window && !texture.expired()) ++count;
    }
    return count;
}

size_t RetiredTextureCount(QQuickWindow* window) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    auto found = registry.frames.find(window);
    return found != registry.frames.end() ? found->second.retired.size() : 0;
}

struct PreparedTexture::Slot {
    std::mutex mutex;
    std::shared_ptr<QSGTexture> texture;
    bool dropped = false;  // the holder went; an upload still to come is not wanted
};

PreparedTexture::~PreparedTexture() { Drop(); }

PreparedTexture& PreparedTexture::operator=(PreparedTexture&& other) noexcept {
    if (this != &other) {
        Drop();
        window_ = std::move(other.window_);
        slot_ = std::move(other.slot_);
    }
    return *this;
}

bool PreparedTexture::Ready() const {
    if (!slot_) return false;
    std::lock_guard lock(slot_->mutex);
    return slot_->texture != nullptr;
}

void PreparedTexture::Drop() {
    if (!slot_) return;
    std::shared_ptr<QSGTexture> texture;
    {
        std::lock_guard lock(slot_->mutex);
        slot_->dropped = true;
        texture = std::move(slot_->texture);
    }
    slot_.reset();
    // A texture goes on the render thread, where its context is current.
    if (texture && window_) {
        window_->scheduleRenderJob(QRunnable::create([texture = std::move(texture)]() mutable { texture.reset(); }),
                                   QQuickWindow::NoStage);
    }
}

bool CanPrepareTextures(const QQuickWindow&) { return QQuickWindow::graphicsApi() == QSGRendererInterface::OpenGL; }

PreparedTexture PrepareTexture(QQuickWindow& window, const QImage& image) {
    PreparedTexture prepared;
    if (image.isNull() || !CanPrepareTextures(window)) return prepared;
    prepared.window_ = &window;
    prepared.slot_ = std::make_shared<PreparedTexture::Slot>();
    std::weak_ptr<PreparedTexture::Slot> weak = prepared.slot_;
    window.scheduleRenderJob(QRunnable::create([window = &window, image, weak] {
                                 const auto slot = weak.lock();
                                 if (!slot) return;
                                 std::lock_guard lock(slot->mutex);
                                 if (!slot->dropped) slot->texture = Upload(window, image);
                             }),
                             QQuickWindow::NoStage);
    return prepared;
}

}  // namespace Platform::Ui
