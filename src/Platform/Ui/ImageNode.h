#pragma once
// The scene-graph node of the image controls: triangles from ImageGeometry drawn
// with a shared texture of the image, or in a flat colour when there is none; the
// colour's alpha fades the whole. A picture without alpha drawn at full opacity
// takes the renderer's opaque pass, which neither blends it nor draws what it
// hides. Lives on the render thread.
#include <QColor>
#include <QSGFlatColorMaterial>
#include <QSGGeometryNode>
#include <QSGNode>
#include <QSGTextureMaterial>

#include <memory>
#include <vector>

#include "Platform/Ui/ImageGeometry.h"

class QImage;
class QQuickWindow;
class QSGTexture;

namespace Platform::Ui {

class ImageNode : public QSGOpacityNode {
public:
    ImageNode();

    /// Draws `triangles` with `image` tinted by `color` (none: a flat `color`). `pixelExact` when
    /// the image's pixels land one to one on the window's: they are then sampled unfiltered.
    void Update(QQuickWindow* window, const QImage* image, const QColor& color,
                const std::vector<ImageVertex>& triangles, bool pixelExact = false);

private:
    QSGGeometryNode* geometryNode_;
    std::shared_ptr<QSGTexture> texture_;
    QSGTextureMaterial* textured_ = nullptr;  // the one of these in use, owned by the geometry node
    QSGFlatColorMaterial* flat_ = nullptr;
    QSGOpaqueTextureMaterial* opaque_ = nullptr;  // with textured_, for a picture without alpha; owned too
};

}  // namespace Platform::Ui
