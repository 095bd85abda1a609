#include "Platform/Ui/Sprite.h"

#include <QQuickWindow>
#include <QSGTexture>

#include <algorithm>
#include <map>
#include <mutex>
#include <tuple>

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

namespace {

using Key = std::tuple<QQuickWindow*, qint64, QRgb>;

struct Registry {
    std::mutex mutex;
    std::map<Key, std::weak_ptr<QSGTexture>> textures;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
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

}  // namespace

std::shared_ptr<QSGTexture> SharedTexture(QQuickWindow* window, const QImage& image, QRgb tint) {
    tint |= 0xff000000;
    Registry& registry = TheRegistry();
    const Key key{window, image.cacheKey(), tint};
    {
        std::lock_guard lock(registry.mutex);
        auto found = registry.textures.find(key);
        if (found != registry.textures.end()) {
            if (auto texture = found->second.lock()) return texture;
        }
    }
    QSGTexture* raw = window->createTextureFromImage(tint == 0xffffffff ? image : Tinted(image, tint));
    if (!raw) return nullptr;
    raw->setFiltering(QSGTexture::Linear);
    std::shared_ptr<QSGTexture> texture(raw, [key](QSGTexture* dead) {
        Registry& registry = TheRegistry();
        {
            std::lock_guard lock(registry.mutex);
            auto found = registry.textures.find(key);
            if (found != registry.textures.end() && found->second.expired()) registry.textures.erase(found);
        }
        delete dead;
    });
    std::lock_guard lock(registry.mutex);
    registry.textures[key] = texture;
    return texture;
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

}  // namespace Platform::Ui
