#pragma once
// A vertical scroll view. It covers its parent item, which is the viewport, and
// moves one content item up and down inside it: by dragging with the mouse or a
// finger, and by the wheel. The content keeps its own place and layout; the
// view adds a vertical translation to it, kept so that the content never leaves
// a gap at the viewport's top or bottom. A content no taller than the viewport
// does not move.
//
// The position reads as a y-up layer expects: 1 with the content's top at the
// viewport's top, 0 with its bottom at the viewport's bottom.
#include <QPointer>

#include "Platform/Ui/Control.h"

namespace Platform::Ui {

class ScrollTranslation;

class ScrollView : public Control {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* content READ Content WRITE SetContent NOTIFY contentChanged)
    Q_PROPERTY(qreal verticalNormalizedPosition READ VerticalNormalizedPosition WRITE SetVerticalNormalizedPosition
                   NOTIFY positionChanged)
    Q_PROPERTY(qreal scrollSensitivity READ ScrollSensitivity WRITE SetScrollSensitivity)
    Q_PROPERTY(bool interactive READ Interactive WRITE SetInteractive)

public:
    explicit ScrollView(QQuickItem* parent = nullptr);
    ~ScrollView() override;

    QQuickItem* Content() const { return content_; }
    /// The item to move; it may sit anywhere below the viewport. Null: nothing moves.
    void SetContent(QQuickItem* content);

    qreal VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(qreal position);

    /// Pixels moved per wheel notch; 100 by default.
    qreal ScrollSensitivity() const { return sensitivity_; }
    void SetScrollSensitivity(qreal pixels) { sensitivity_ = pixels; }

    /// Whether the view takes mouse, touch and wheel input itself (on by default).
    /// Off, it moves only through the calls below.
    bool Interactive() const { return interactive_; }
    void SetInteractive(bool interactive);

    /// Moves the content down by `pixels` (up when negative), within its range.
    void MoveContent(qreal pixels);
    /// Applies wheel notches (positive: away from the user, towards the top).
    void Wheel(qreal notches);
    /// How far the content can travel: its height above the viewport's, or 0.
    qreal Range() const;

signals:
    void contentChanged();
    void positionChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void touchEvent(QTouchEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    /// The content's top in viewport coordinates without our translation.
    qreal RestTop() const;
    void SetTranslation(qreal y);
    void Clamp() { SetTranslation(translation_); }

    QPointer<QQuickItem> content_;
    ScrollTranslation* transform_ = nullptr;
    QMetaObject::Connection contentHeight_;
    qreal translation_ = 0;
    qreal sensitivity_ = 100;
    bool interactive_ = true;
    bool dragging_ = false;
    qreal lastY_ = 0;
    int touchId_ = -1;
};

}  // namespace Platform::Ui
