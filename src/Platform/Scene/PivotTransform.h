#pragma once
// The rotation and signed scale of a scene object about its pivot, as one Qt
// Quick transform. Qt's own item scale and rotation turn about a fixed origin
// and cannot flip; this turns and flips about any point of the rect.
#include <QQuickTransform>

namespace Platform::Scene {

class PivotTransform : public QQuickTransform {
    Q_OBJECT
public:
    explicit PivotTransform(QObject* parent = nullptr) : QQuickTransform(parent) {}

    /// `pivot` in the item's own (y-down) pixels; `degrees` counter-clockwise on screen;
    /// a negative scale mirrors that axis about the pivot.
    void Set(QPointF pivot, double degrees, double scaleX, double scaleY);

    void applyTo(QMatrix4x4* matrix) const override;

private:
    QPointF pivot_;
    double degrees_ = 0;
    double scaleX_ = 1;
    double scaleY_ = 1;
};

}  // namespace Platform::Scene
