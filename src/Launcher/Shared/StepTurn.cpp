/*
 * Turns an item in fixed steps from a repeating timer, whose active state is also the `running`
 * property, so the two cannot disagree.
 */
#include "Launcher/Shared/StepTurn.h"

#include <cmath>

namespace Launcher::Shared {

StepTurn::StepTurn(QQuickItem* parent) : QQuickItem(parent) {
    timer_.setInterval(kStepMs);
    // The remainder keeps the angle below a full turn: 315 + 45 gives 360, which becomes 0.
    connect(&timer_, &QTimer::timeout, this, [this] { setRotation(std::fmod(rotation() + kStepDegrees, 360)); });
}

void StepTurn::SetRunning(bool running) {
    if (running == Running()) return;
    if (running) {
        timer_.start();
    } else {
        timer_.stop();
    }
    emit runningChanged();
}

}  // namespace Launcher::Shared
