#pragma once
// A skeleton that animates itself: on each step of its clock it advances its
// animation state, poses the skeleton and tells its listeners (a drawing item
// redraws then). Owns the skeleton and the state; stops with its destruction.
#include <memory>

#include "Core/Clock.h"
#include "Core/Signal.h"
#include "Platform/Skeleton/AnimationState.h"
#include "Platform/Skeleton/Skeleton.h"

namespace Platform::Skeleton {

class Player {
public:
    explicit Player(std::shared_ptr<const SkeletonData> data, Core::Clock& clock = Core::Clock::Main());
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    Skeleton& GetSkeleton() { return skeleton_; }
    AnimationState& State() { return state_; }
    const SkeletonData& Data() const { return skeleton_.Data(); }

    /// Poses the skeleton from the state at once, as a clock step would, without advancing time.
    void Refresh();

    /// Raised after each pose.
    Core::Signal<> Posed;

private:
    void Step(double seconds);

    Skeleton skeleton_;
    AnimationState state_;
    Core::Connection tick_;
};

}  // namespace Platform::Skeleton
