/*
 * Each step advances the state, applies it to the skeleton and solves world transforms before
 * raising the signal, so listeners read a finished pose.
 */
#include "Platform/Skeleton/Player.h"

namespace Platform::Skeleton {

Player::Player(std::shared_ptr<const SkeletonData> data, Core::Clock& clock)
    : skeleton_(data), state_(data), tick_(clock.Stepped().Connect([this](double seconds) { Step(seconds); })) {
    // Gives valid world transforms before the first step, without raising the signal.
    skeleton_.UpdateWorldTransform();
}

void Player::Step(double seconds) {
    state_.Update(static_cast<float>(seconds));
    Refresh();
}

void Player::Refresh() {
    state_.Apply(skeleton_);
    skeleton_.UpdateWorldTransform();
    Posed.Emit();
}

}  // namespace Platform::Skeleton
