/*
 * Starts one endless tween per assigned item and keeps the handles in tweens_, at the same index
 * as the item in objects_ and its shape in kSwings. The first showing, at completion or later,
 * triggers Start(), which runs once. Items therefore have to be assigned before then to be
 * animated.
 */
#include "Launcher/Vel/TweenAnimations.h"

#include <QQuickWindow>

#include <utility>

#include "Platform/Device/Display.h"
#include "Platform/Tween/Service.h"
#include "Platform/Tween/Track.h"

namespace Launcher::Vel::Animations {
namespace {

namespace Tween = Platform::Tween;

// The turn and size an item swings to from its state at the start; scale 1 means the size is left
// alone.
struct SwingShape {
    double degrees;
    double scale;
};

// object1 to object5, in order.
constexpr std::array<SwingShape, 5> kSwings = {{{5, 1}, {-15, 1.1}, {20, 0.7}, {20, 0.7}, {5, 1}}};

}  // namespace

void TweenAnimations::SetObject(size_t index, QQuickItem* item) {
    if (objects_[index] == item) return;
    objects_[index] = item;
    emit objectsChanged();
}

void TweenAnimations::componentComplete() {
    QQuickItem::componentComplete();
    if (isVisible()) Start();
}

void TweenAnimations::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change == ItemVisibleHasChanged && value.boolValue && isComponentComplete()) Start();
}

void TweenAnimations::Start() {
    // Set at the first call and never cleared, so hiding and showing again does not stack second
    // tweens on the items.
    if (std::exchange(started_, true)) return;
    TurnToLandscape();
    for (size_t i = 0; i < objects_.size(); ++i) {
        QQuickItem* item = objects_[i];
        if (!item) continue;
        tweens_[i] = Swing(item, kSwings[i].degrees, kSwings[i].scale);
        // The index is captured so that the handle in tweens_ is stopped; with this as context,
        // the connection ends with the component.
        connect(item, &QObject::destroyed, this, [this, i] { tweens_[i].Kill(); });
    }
}

void TweenAnimations::TurnToLandscape() {
    auto& display = Platform::Device::Display::Main();
    // Attached first, so that the orientation applies to the window this item is in.
    if (QQuickWindow* shown = window(); shown && display.Window() != shown) display.Attach(shown);
    display.SetOrientation(Platform::Device::Orientation::Landscape);
}

Tween::Handle TweenAnimations::Swing(QQuickItem* item, double degrees, double scale) {
    // The tween's callbacks hold the item weakly: a tick after its destruction reads neutral
    // values and writes nothing.
    const QPointer<QQuickItem> target = item;
    // Qt Quick turns clockwise; the stage's angles turn the other way.
    auto getAngles = [target] { return Tween::Vector3{0, 0, target ? -target->rotation() : 0}; };
    // A stage angle of 20 becomes a rotation of -20, and the getter reverses it.
    auto setAngles = [target](const Tween::Vector3& angles) {
        if (target) target->setRotation(-angles.z);
    };
    auto timeline = Tween::Service::Main().Sequence();
    timeline.Append(Tween::Rotate(item, getAngles, setAngles, {0, 0, degrees}, kSwingSeconds));
    if (scale != 1) {
        auto getScale = [target] { return target ? target->scale() : 1.0; };
        auto setScale = [target](double value) {
            if (target) target->setScale(value);
        };
        // Joined, not appended, so that growing or shrinking runs during the turn and not after
        // it.
        timeline.Join(Tween::To(item, getScale, setScale, scale, kSwingSeconds));
    }
    timeline.SetLoops(-1, Tween::LoopMode::Yoyo);
    return timeline;
}

}  // namespace Launcher::Vel::Animations
