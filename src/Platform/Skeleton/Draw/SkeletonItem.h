#pragma once
// Draws a posed skeleton in the Qt Quick scene: one textured, vertex-coloured
// triangle batch per run of slots sharing an atlas page and blend mode. The item
// takes its opacity, clipping and stacking from the scene like any other item.
// It does not own the skeleton: the owner poses it, then calls Refresh, and
// clears it (SetSkeleton(nullptr)) before the skeleton goes.
#include <QImage>
#include <QQuickItem>

#include <vector>

#include "Core/Signal.h"
#include "Platform/Skeleton/Geometry.h"
#include "Platform/Skeleton/Player.h"

namespace Platform::Skeleton::Draw {

class SkeletonItem : public QQuickItem {
    Q_OBJECT
public:
    explicit SkeletonItem(QQuickItem* parent = nullptr);

    /// The skeleton to draw; its origin is the item's (0, 0), its y axis points up.
    void SetSkeleton(const Skeleton* skeleton);
    /// One image per atlas page, in the atlas's order; a missing page draws nothing.
    /// Pages that the atlas marks premultiplied are taken as they are, others are premultiplied here.
    void SetPages(std::vector<QImage> pages);
    /// Call after posing: the next frame draws the new pose.
    void Refresh();
    /// Draws `player`'s skeleton and redraws after each of its poses; null stops.
    /// The player must outlive the item or be unfollowed first.
    void Follow(Player* player);

    /// The triangles of the last frame, for inspection.
    const Geometry& LastGeometry() const { return geometry_; }

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    const Skeleton* skeleton_ = nullptr;
    Core::Connection posed_;
    std::vector<QImage> pages_;
    bool pagesChanged_ = false;
    Geometry geometry_;
};

}  // namespace Platform::Skeleton::Draw
