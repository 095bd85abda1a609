#pragma once
// A decoration that keeps five items of a scene swinging.
#include <QPointer>
#include <QQuickItem>

#include <array>

#include "Platform/Tween/Handle.h"

namespace Launcher::Vel::Animations {

/// Five items named in the scene data (object1 to object5) swing back and forth for ever,
/// 1.5 seconds each way with the tweens' easing, on the one clock: the first and the last
/// turn to 5 degrees, the second to -15 degrees while growing to 1.1 times its size, the
/// third and fourth to 20 degrees while shrinking to 0.7 (angles counter-clockwise, as on
/// the stage, each turned the shortest way). It starts the first time it is shown, and
/// then first turns the window to landscape. An item left unset is not animated.
///
/// The tweens belong to this component and go with it; each also stops when its item is
/// destroyed. Never fails.
class TweenAnimations : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* object1 READ Object1 WRITE SetObject1 NOTIFY objectsChanged)
    Q_PROPERTY(QQuickItem* object2 READ Object2 WRITE SetObject2 NOTIFY objectsChanged)
    Q_PROPERTY(QQuickItem* object3 READ Object3 WRITE SetObject3 NOTIFY objectsChanged)
    Q_PROPERTY(QQuickItem* object4 READ Object4 WRITE SetObject4 NOTIFY objectsChanged)
    Q_PROPERTY(QQuickItem* object5 READ Object5 WRITE SetObject5 NOTIFY objectsChanged)

public:
    using QQuickItem::QQuickItem;

    /// Seconds of one swing, either way.
    static constexpr double kSwingSeconds = 1.5;

    QQuickItem* Object1() const { return objects_[0]; }
    QQuickItem* Object2() const { return objects_[1]; }
    QQuickItem* Object3() const { return objects_[2]; }
    QQuickItem* Object4() const { return objects_[3]; }
    QQuickItem* Object5() const { return objects_[4]; }
    void SetObject1(QQuickItem* item) { SetObject(0, item); }
    void SetObject2(QQuickItem* item) { SetObject(1, item); }
    void SetObject3(QQuickItem* item) { SetObject(2, item); }
    void SetObject4(QQuickItem* item) { SetObject(3, item); }
    void SetObject5(QQuickItem* item) { SetObject(4, item); }

    bool Started() const { return started_; }

signals:
    void objectsChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void SetObject(size_t index, QQuickItem* item);
    void Start();
    void TurnToLandscape();
    /// The endless swing of `item` to `degrees`, and to `scale` at the same time when it is not 1.
    Platform::Tween::Handle Swing(QQuickItem* item, double degrees, double scale);

    std::array<QPointer<QQuickItem>, 5> objects_;
    std::array<Platform::Tween::Handle, 5> tweens_;
    bool started_ = false;
};

}  // namespace Launcher::Vel::Animations
