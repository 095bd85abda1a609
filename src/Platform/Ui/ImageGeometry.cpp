/*
 * Turns a box, a sprite's size, its rectangle in the image and a shape into a flat list of
 * triangle vertices. ImageTriangles picks the path: nine-slicing for a sliced sprite with a
 * border, otherwise a rectangle, fitted if asked, that is drawn whole or handed to Filled. Filled
 * cuts a strip or passes a partial clock fill on to Radial. The steps append to one vector passed
 * down by reference, and nothing is kept between calls.
 */
#include "Platform/Ui/ImageGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Platform::Ui {

namespace {

// Maps points of the drawn rectangle onto the sprite's texture rectangle.
struct Mapping {
    // Both sides of `rect` must be above zero, since they divide below. With x running 0..200 and
    // uv from 0.5 with width 0.25, x = 50 gives u = 0.5 + 0.25 * 0.25 = 0.5625.
    QRectF rect;
    QRectF uv;
    ImageVertex operator()(QPointF p) const {
        const qreal u = uv.left() + (p.x() - rect.left()) / rect.width() * uv.width();
        const qreal v = uv.top() + (p.y() - rect.top()) / rect.height() * uv.height();
        return {float(p.x()), float(p.y()), float(u), float(v)};
    }
};

// Two triangles share the diagonal a-c. Empty rectangles add nothing, which is how nine-slice
// cells beside a zero border disappear.
void AddQuad(std::vector<ImageVertex>& out, const QRectF& rect, const QRectF& uv) {
    if (rect.width() <= 0 || rect.height() <= 0) return;
    const ImageVertex a{float(rect.left()), float(rect.top()), float(uv.left()), float(uv.top())};
    const ImageVertex b{float(rect.right()), float(rect.top()), float(uv.right()), float(uv.top())};
    const ImageVertex c{float(rect.right()), float(rect.bottom()), float(uv.right()), float(uv.bottom())};
    const ImageVertex d{float(rect.left()), float(rect.bottom()), float(uv.left()), float(uv.bottom())};
    out.insert(out.end(), {a, b, c, a, c, d});
}

// The smaller scale wins, so the sprite fits both ways. A 50x50 sprite in a 200x100 box scales by
// min(4, 2) = 2 to 100x100, and align 0.5 puts it 50 in from the left. Without a usable size the
// box comes back unchanged, which also avoids dividing by zero.
QRectF Fitted(const QRectF& box, QSizeF sprite, QPointF align) {
    if (sprite.width() <= 0 || sprite.height() <= 0 || box.isEmpty()) return box;
    const qreal scale = std::min(box.width() / sprite.width(), box.height() / sprite.height());
    const QSizeF size = sprite * scale;
    return {box.left() + (box.width() - size.width()) * align.x(),
            box.top() + (box.height() - size.height()) * align.y(), size.width(), size.height()};
}

void Sliced(std::vector<ImageVertex>& out, const QRectF& rect, QSizeF sprite, const QRectF& uv, QMarginsF border) {
    // Borders that do not fit shrink together, as the middle cannot go negative.
    const qreal across = border.left() + border.right();
    // The sum is taken before either side changes, so both shrink by the same factor: borders 30
    // and 10 in a width of 20 become 15 and 5.
    if (across > rect.width() && across > 0) {
        border.setLeft(border.left() * rect.width() / across);
        border.setRight(border.right() * rect.width() / across);
    }
    const qreal down = border.top() + border.bottom();
    if (down > rect.height() && down > 0) {
        border.setTop(border.top() * rect.height() / down);
        border.setBottom(border.bottom() * rect.height() / down);
    }
    const Mapping pixelsToUv{QRectF(QPointF(0, 0), sprite), uv};
    // Four cuts along each axis give nine cells. Corners keep the border's size, edge cells
    // stretch one way and the middle stretches both ways.
    const qreal xs[4] = {rect.left(), rect.left() + border.left(), rect.right() - border.right(), rect.right()};
    const qreal ys[4] = {rect.top(), rect.top() + border.top(), rect.bottom() - border.bottom(), rect.bottom()};
    const ImageVertex topLeft = pixelsToUv({0, 0});
    const ImageVertex inner = pixelsToUv({border.left(), border.top()});
    const ImageVertex innerEnd = pixelsToUv({sprite.width() - border.right(), sprite.height() - border.bottom()});
    const ImageVertex end = pixelsToUv({sprite.width(), sprite.height()});
    const float us[4] = {topLeft.u, inner.u, innerEnd.u, end.u};
    const float vs[4] = {topLeft.v, inner.v, innerEnd.v, end.v};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            AddQuad(out, QRectF(QPointF(xs[column], ys[row]), QPointF(xs[column + 1], ys[row + 1])),
                    QRectF(QPointF(us[column], vs[row]), QPointF(us[column + 1], vs[row + 1])));
        }
    }
}

// Builds a fan round the centre: the stops are the edge point where the fill starts, the corners
// it passes and the edge point where it ends. Filled calls this only with an amount above 0 and
// below 1.
void Radial(std::vector<ImageVertex>& out, const QRectF& rect, const QRectF& uv, const ImageShape& shape) {
    constexpr qreal pi = std::numbers::pi;
    const Mapping map{rect, uv};
    const QPointF centre = rect.center();
    const qreal hw = rect.width() / 2, hh = rect.height() / 2;
    // Directions on screen (y down): bottom, right, top, left. Clockwise on screen
    // is a growing angle when y points down.
    const qreal starts[4] = {pi / 2, 0, -pi / 2, pi};
    const qreal start = starts[std::clamp(shape.fillOrigin, 0, 3)];
    const qreal sweep = shape.fillAmount * 2 * pi;
    const qreal sign = shape.clockwise ? 1 : -1;
    // Walks from the centre until the nearer side is hit; 1e18 stands for a side the ray runs
    // parallel to. With hw = 100, hh = 50 and 45 degrees, t is about 70.7 and the point is (50,
    // 50) from the centre.
    auto edgePoint = [&](qreal angle) {
        const qreal c = std::cos(angle), s = std::sin(angle);
        const qreal t =
            std::min(std::abs(c) > 1e-9 ? hw / std::abs(c) : 1e18, std::abs(s) > 1e-9 ? hh / std::abs(s) : 1e18);
        return QPointF(centre.x() + c * t, centre.y() + s * t);
    };
    struct Stop {
        qreal offset;
        QPointF point;
    };
    std::vector<Stop> stops{{0, edgePoint(start)}};
    for (QPointF corner : {rect.topLeft(), rect.topRight(), rect.bottomRight(), rect.bottomLeft()}) {
        const qreal angle = std::atan2(corner.y() - centre.y(), corner.x() - centre.x());
        // fmod keeps the sign of its first argument, so negative offsets are turned into 0..2 pi.
        // In a square filled clockwise from the bottom, the bottom-left corner gets pi/4 and the
        // bottom-right one -pi/4, which becomes 7 pi/4 and so comes last.
        qreal offset = std::fmod(sign * (angle - start), 2 * pi);
        if (offset < 0) offset += 2 * pi;
        // A corner lying right on the start or end is skipped, as the edge point there already
        // covers it.
        if (offset > 1e-9 && offset < sweep - 1e-9) stops.push_back({offset, corner});
    }
    std::sort(stops.begin(), stops.end(), [](const Stop& a, const Stop& b) { return a.offset < b.offset; });
    // The end goes in after the sort because its offset exceeds every kept corner's. A quarter of
    // a square from the bottom has three stops, hence two triangles.
    stops.push_back({sweep, edgePoint(start + sign * sweep)});
    for (size_t i = 0; i + 1 < stops.size(); ++i) {
        out.insert(out.end(), {map(centre), map(stops[i].point), map(stops[i + 1].point)});
    }
}

void Filled(std::vector<ImageVertex>& out, const QRectF& rect, const QRectF& uv, const ImageShape& shape) {
    const qreal amount = std::clamp(shape.fillAmount, 0.0, 1.0);
    if (amount <= 0) return;
    const Mapping map{rect, uv};
    // Texture coordinates come from the piece's place in the whole rectangle, so a fill uncovers
    // the sprite instead of squeezing it: a quarter from the left shows u from 0 to 0.25 of its
    // width.
    auto part = [&](const QRectF& piece) {
        const ImageVertex a = map(piece.topLeft());
        const ImageVertex b = map(piece.bottomRight());
        AddQuad(out, piece, QRectF(QPointF(a.u, a.v), QPointF(b.u, b.v)));
    };
    switch (shape.fillMethod) {
        case FillMethod::Horizontal: {
            const qreal w = rect.width() * amount;
            part(shape.fillOrigin == 1 ? QRectF(rect.right() - w, rect.top(), w, rect.height())
                                       : QRectF(rect.left(), rect.top(), w, rect.height()));
            break;
        }
        case FillMethod::Vertical: {
            const qreal h = rect.height() * amount;
            // y points down, so filling from the bottom moves the top edge, at bottom - h, and
            // keeps the bottom one still.
            part(shape.fillOrigin == 1 ? QRectF(rect.left(), rect.top(), rect.width(), h)
                                       : QRectF(rect.left(), rect.bottom() - h, rect.width(), h));
            break;
        }
        case FillMethod::Radial360: {
            if (amount >= 1) {
                AddQuad(out, rect, uv);
            } else {
                ImageShape clamped = shape;
                clamped.fillAmount = amount;
                Radial(out, rect, uv, clamped);
            }
            break;
        }
    }
}

}  // namespace

std::vector<ImageVertex> ImageTriangles(const QRectF& box, QSizeF spriteSize, const QRectF& uv, const QMarginsF& border,
                                        const ImageShape& shape) {
    std::vector<ImageVertex> out;
    if (box.width() <= 0 || box.height() <= 0) return out;
    const bool hasBorder = !border.isNull();
    // A sliced sprite without a border or a size falls through and is drawn as one stretched quad;
    // preserveAspect stays ignored for it.
    if (shape.type == ImageType::Sliced && hasBorder && !spriteSize.isEmpty()) {
        Sliced(out, box, spriteSize, uv, border);
        return out;
    }
    const QRectF rect =
        shape.preserveAspect && shape.type != ImageType::Sliced ? Fitted(box, spriteSize, shape.aspectAlign) : box;
    if (shape.type == ImageType::Filled) {
        Filled(out, rect, uv, shape);
    } else {
        AddQuad(out, rect, uv);
    }
    return out;
}

}  // namespace Platform::Ui
