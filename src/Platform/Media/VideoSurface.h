#pragma once
// Shows a video player's pictures: a Qt Quick item whose texture is the picture
// on show, stretched over the item.
#include <QImage>
#include <QQuickItem>

#include "Core/Signal.h"

namespace Platform::Media {

class VideoPlayer;

/// A Qt Quick item owned by its parent item. It holds no player, only the last picture
/// it was given, so the player may go first.
class VideoSurface : public QQuickItem {
    Q_OBJECT

public:
    explicit VideoSurface(QQuickItem* parent = nullptr);

    /// Shows the pictures of `player` from now on, until Follow is called again or the player goes.
    void Follow(VideoPlayer& player);
    /// Shows `picture` (null: nothing).
    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return picture_; }

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    QImage picture_;
    bool changed_ = false;
    Core::Connection following_;
};

}  // namespace Platform::Media
