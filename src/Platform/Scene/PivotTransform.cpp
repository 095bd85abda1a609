#include "Platform/Scene/PivotTransform.h"

#include <QMatrix4x4>

namespace Platform::Scene {

void PivotTransform::Set(QPointF pivot, double degrees, double scaleX, double scaleY) {
    if (pivot == pivot_ && degrees == degrees_ && scaleX == scaleX_ && scaleY == scaleY_) return;
    pivot_ = pivot;
    degrees_ = degrees;
    scaleX_ = scaleX;
    scaleY_ = scaleY;
    update();
}

void PivotTransform::applyTo(QMatrix4x4* matrix) const {
    if (degrees_ == 0 && scaleX_ == 1 && scaleY_ == 1) return;
    matrix->translate(float(pivot_.x()), float(pivot_.y()));
    // Item pixels run downwards, so a counter-clockwise turn on screen is a negative angle here.
    matrix->rotate(float(-degrees_), 0, 0, 1);
    matrix->scale(float(scaleX_), float(scaleY_));
    matrix->translate(float(-pivot_.x()), float(-pivot_.y()));
}

}  // namespace Platform::Scene
