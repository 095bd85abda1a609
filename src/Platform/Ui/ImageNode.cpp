/*
 * Each Update gives the single geometry child new vertices and points it at a textured or a flat
 * material, which is replaced only when the kind of drawing changes. The colour's alpha goes to
 * this opacity node, and the rest of it to the texture request or the flat material. The raw
 * material pointers only track what the geometry node owns.
 */
#include "Platform/Ui/ImageNode.h"

#include <QImage>
#include <QQuickWindow>
#include <QSGTexture>

#include "Platform/Ui/Sprite.h"

namespace Platform::Ui {

ImageNode::ImageNode() : geometryNode_(new QSGGeometryNode) {
    // With these flags the node deletes the old geometry or material whenever a new one is set, so
    // pointers to a replaced material must be cleared at once.
    geometryNode_->setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial | QSGNode::OwnsOpaqueMaterial);
    appendChildNode(geometryNode_);
}

void ImageNode::Update(QQuickWindow* window, const QImage* image, const QColor& color,
                       const std::vector<ImageVertex>& triangles, bool pixelExact) {
    setOpacity(color.alphaF());
    const bool textured = image && !image->isNull();
    QSGGeometry* geometry = nullptr;
    if (textured) {
        texture_ = SharedTexture(window, *image, color.rgb());
        // The texture may be a part of a larger atlas, so 0..1 coordinates are moved into that
        // part: u = 0.5 in a part starting at 0.5 with width 0.25 becomes 0.625.
        const QRectF sub = texture_ ? texture_->normalizedTextureSubRect() : QRectF(0, 0, 1, 1);
        geometry = new QSGGeometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), int(triangles.size()));
        auto* points = geometry->vertexDataAsTexturedPoint2D();
        for (size_t i = 0; i < triangles.size(); ++i) {
            const ImageVertex& v = triangles[i];
            points[i].set(v.x, v.y, float(sub.x() + v.u * sub.width()), float(sub.y() + v.v * sub.height()));
        }
        if (!textured_) {
            textured_ = new QSGTextureMaterial;
            flat_ = nullptr;
            geometryNode_->setMaterial(textured_);
        }
        const auto filtering = pixelExact ? QSGTexture::Nearest : QSGTexture::Linear;
        textured_->setFiltering(filtering);
        textured_->setTexture(texture_.get());
        const bool opaque = texture_ && !texture_->hasAlphaChannel();
        if (opaque && !opaque_) {
            opaque_ = new QSGOpaqueTextureMaterial;
            geometryNode_->setOpaqueMaterial(opaque_);
        } else if (!opaque && opaque_) {
            geometryNode_->setOpaqueMaterial(nullptr);
            opaque_ = nullptr;
        }
        if (opaque_) {
            opaque_->setFiltering(filtering);
            opaque_->setTexture(texture_.get());
        }
    } else {
        geometry = new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(), int(triangles.size()));
        auto* points = geometry->vertexDataAsPoint2D();
        for (size_t i = 0; i < triangles.size(); ++i) points[i].set(triangles[i].x, triangles[i].y);
        // The opacity node already applies the alpha; keeping it here would fade the colour twice.
        QColor opaque = color;
        opaque.setAlpha(255);
        if (!flat_) {
            flat_ = new QSGFlatColorMaterial;
            textured_ = nullptr;
            geometryNode_->setMaterial(flat_);
        }
        flat_->setColor(opaque);
        if (opaque_) {
            geometryNode_->setOpaqueMaterial(nullptr);
            opaque_ = nullptr;
        }
        // The textured materials are gone by now, so nothing here still points at the texture.
        texture_.reset();
    }
    geometry->setDrawingMode(QSGGeometry::DrawTriangles);
    geometryNode_->setGeometry(geometry);
    geometryNode_->markDirty(QSGNode::DirtyGeometry | QSGNode::DirtyMaterial);
}

}  // namespace Platform::Ui
