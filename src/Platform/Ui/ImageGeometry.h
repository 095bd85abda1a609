#pragma once
// The triangles an image control draws: its sprite stretched, fitted to its
// aspect, nine-sliced, or filled part-way (horizontally, vertically or round a
// clock face). Pure geometry, in the control's coordinates (y down), with texture
// coordinates in 0..1 of the whole image.
#include <QMarginsF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <vector>

namespace Platform::Ui {

enum class ImageType { Simple = 0, Sliced = 1, Filled = 2 };

enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 2 };

/// Where a fill starts. Horizontal: Left 0, Right 1. Vertical: Bottom 0, Top 1.
/// Radial360: Bottom 0, Right 1, Top 2, Left 3.
using FillOrigin = int;

struct ImageShape {
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;
    /// Where a fitted image sits in the spare room: 0..1 across and down.
    QPointF aspectAlign{0.5, 0.5};
    FillMethod fillMethod = FillMethod::Radial360;
    FillOrigin fillOrigin = 0;
    qreal fillAmount = 1;  ///< 0..1
    bool clockwise = true;
};

struct ImageVertex {
    float x, y, u, v;
};

/// Triangles (three vertices each) for a sprite of `spriteSize` pixels whose
/// rectangle in the image is `uv` (0..1) with nine-slice `border` (pixels),
/// drawn into `box`.
std::vector<ImageVertex> ImageTriangles(const QRectF& box, QSizeF spriteSize, const QRectF& uv, const QMarginsF& border,
                                        const ImageShape& shape);

}  // namespace Platform::Ui
