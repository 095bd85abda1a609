/*
 * Scrolls by giving the content an extra vertical transform and limiting its shift. Mouse drags,
 * one followed finger, the wheel and the position setter end in SetTranslation, which clamps the
 * shift, moves the transform and emits positionChanged. Height changes of the view or content send
 * the current shift through the same clamp. translation_ must match the transform's y, because
 * RestTop subtracts it from a mapped position that includes that transform.
 */
#include "Platform/Ui/ScrollView.h"

#include <QMatrix4x4>
#include <QMouseEvent>
#include <QTouchEvent>
#include <QWheelEvent>

namespace Platform::Ui {

/// The vertical shift the view adds to its content's own transforms. It comes last,
/// so it moves the content in its parent's coordinates whatever the content's
/// pivot, rotation or flips.
class ScrollTranslation : public QQuickTransform {
public:
    using QQuickTransform::QQuickTransform;
    void applyTo(QMatrix4x4* matrix) const override { matrix->translate(0, static_cast<float>(y_)); }
    void SetY(qreal y) {
        if (y == y_) return;
        y_ = y;
        update();
    }

private:
    qreal y_ = 0;
};

ScrollView::ScrollView(QQuickItem* parent) : Control(parent, false) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
}

ScrollView::~ScrollView() { delete transform_; }

void ScrollView::SetContent(QQuickItem* content) {
    if (content == content_) return;
    disconnect(contentHeight_);
    // Destroying a transform takes it off its item.
    delete transform_;
    transform_ = nullptr;
    // The new transform starts at 0, so the stored shift must too, or RestTop would be off by the
    // old shift in the Clamp below.
    translation_ = 0;
    content_ = content;
    if (content_) {
        transform_ = new ScrollTranslation(this);
        transform_->appendToItem(content_);
        contentHeight_ = connect(content_, &QQuickItem::heightChanged, this, [this] { Clamp(); });
    }
    Clamp();
    emit contentChanged();
    emit positionChanged();
}

qreal ScrollView::RestTop() const {
    if (!content_) return 0;
    return content_->mapToItem(this, QPointF(0, 0)).y() - translation_;
}

qreal ScrollView::Range() const {
    if (!content_) return 0;
    return std::max<qreal>(0, content_->height() - height());
}

// With a 300 pixel viewport, a 1000 pixel content and a rest top of 20, y stays within -720 to
// -20: at -20 the tops meet, at -720 the bottoms do. A content that fits gets 0 and keeps its own
// place.
void ScrollView::SetTranslation(qreal y) {
    if (!content_) return;
    const qreal range = Range();
    const qreal rest = RestTop();
    // The content's top may go from the viewport's top up to `range` above it.
    y = range > 0 ? std::clamp(y, -range - rest, -rest) : 0;
    if (y == translation_) return;
    translation_ = y;
    if (transform_) transform_->SetY(y);
    emit positionChanged();
}

qreal ScrollView::VerticalNormalizedPosition() const {
    const qreal range = Range();
    if (range <= 0) return 1;
    const qreal top = RestTop() + translation_;
    return std::clamp(1 + top / range, 0.0, 1.0);
}

// Inverts the getter: 0.5 with a range of 700 and a rest top of 20 asks for -350 - 20 = -370.
void ScrollView::SetVerticalNormalizedPosition(qreal position) {
    const qreal range = Range();
    if (range <= 0) return;
    position = std::clamp(position, 0.0, 1.0);
    SetTranslation((position - 1) * range - RestTop());
}

void ScrollView::MoveContent(qreal pixels) { SetTranslation(translation_ + pixels); }

void ScrollView::Wheel(qreal notches) { MoveContent(notches * sensitivity_); }

void ScrollView::SetInteractive(bool interactive) {
    interactive_ = interactive;
    setAcceptedMouseButtons(interactive ? Qt::LeftButton : Qt::NoButton);
    setAcceptTouchEvents(interactive);
    // Ends a drag or touch under way, so later moves are not measured from a stale lastY_.
    dragging_ = false;
    touchId_ = -1;
}

void ScrollView::mousePressEvent(QMouseEvent* event) {
    if (!interactive_ || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    dragging_ = true;
    lastY_ = event->position().y();
    event->accept();
}

void ScrollView::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_) return;
    const qreal y = event->position().y();
    MoveContent(y - lastY_);
    // Advances even when the clamp held the content still, so a drag past the end takes effect as
    // soon as it turns back.
    lastY_ = y;
}

void ScrollView::mouseReleaseEvent(QMouseEvent* event) {
    if (dragging_) mouseMoveEvent(event);
    dragging_ = false;
}

void ScrollView::touchEvent(QTouchEvent* event) {
    if (!interactive_) {
        event->ignore();
        return;
    }
    for (const QEventPoint& point : event->points()) {
        switch (point.state()) {
            case QEventPoint::Pressed:
                // Follows one finger at a time; -1 means none.
                if (touchId_ < 0) {
                    touchId_ = point.id();
                    lastY_ = point.position().y();
                }
                break;
            case QEventPoint::Updated:
                if (point.id() == touchId_) {
                    MoveContent(point.position().y() - lastY_);
                    lastY_ = point.position().y();
                }
                break;
            case QEventPoint::Released:
                if (point.id() == touchId_) touchId_ = -1;
                break;
            default:
                break;
        }
    }
    event->accept();
}

void ScrollView::wheelEvent(QWheelEvent* event) {
    // Ignoring the event lets an item behind take it, such as an outer scroll view when this
    // content already fits.
    if (!interactive_ || Range() <= 0) {
        event->ignore();
        return;
    }
    // Pixel deltas bypass the sensitivity. Otherwise 120 angle units make one notch, so 60 units
    // move 50 pixels at the default of 100.
    if (!event->pixelDelta().isNull()) {
        MoveContent(event->pixelDelta().y());
    } else {
        Wheel(event->angleDelta().y() / 120.0);
    }
    event->accept();
}

void ScrollView::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    Control::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) Clamp();
}

}  // namespace Platform::Ui
