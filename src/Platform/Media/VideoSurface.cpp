/*
 * Hands the latest picture to the scene graph: SetPicture stores it and asks for an update, and
 * updatePaintNode makes a texture of it when the scene is next drawn.
 */
#include "Platform/Media/VideoSurface.h"

#include <QQuickWindow>
#include <QSGSimpleTextureNode>

#include <memory>

#include "Platform/Media/VideoPlayer.h"

namespace Platform::Media {

namespace {

// Owns the texture of the picture on show; a new picture replaces it.
class PictureNode : public QSGSimpleTextureNode {
public:
    void Show(std::unique_ptr<QSGTexture> texture) {
        // The node points at the new texture before the assignment below frees the old one.
        setTexture(texture.get());
        texture_ = std::move(texture);
    }

private:
    std::unique_ptr<QSGTexture> texture_;
};

}  // namespace

VideoSurface::VideoSurface(QQuickItem* parent) : QQuickItem(parent) { setFlag(ItemHasContents, true); }

void VideoSurface::Follow(VideoPlayer& player) {
    following_ = player.PictureChanged().Connect([this, &player] { SetPicture(player.Picture()); });
    // The signal tells of later changes only, so the picture already on show is fetched now.
    SetPicture(player.Picture());
}

void VideoSurface::SetPicture(const QImage& picture) {
    picture_ = picture;
    changed_ = true;
    update();
}

QSGNode* VideoSurface::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = static_cast<PictureNode*>(old);
    if (picture_.isNull() || width() <= 0 || height() <= 0) {
        delete node;
        // The texture went with the node, so the next node needs one made anew.
        changed_ = true;
        return nullptr;
    }
    if (!node) node = new PictureNode;
    if (changed_ || !node->texture()) {
        node->Show(std::unique_ptr<QSGTexture>(window()->createTextureFromImage(picture_)));
        changed_ = false;
    }
    node->setRect(boundingRect());
    return node;
}

}  // namespace Platform::Media
