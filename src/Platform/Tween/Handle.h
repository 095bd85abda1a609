#pragma once
// A timeline of tweens, through its handle.
//
// A timeline plays its tracks in order (Append) or together with the one
// appended before (Join), with pauses (AppendInterval) and actions
// (AppendCallback) between them. It waits its start delay once, then plays
// its loops: restarting each one, or going back and forth (Yoyo). The start
// callback runs when the delay is over, the completion callback when the last
// loop ends. An endless timeline (loops < 0) never completes by itself.
//
// Time comes only from the service's clock. What is left of a step after one
// part of a timeline ends goes on into the next part, so a 0.1 s tween
// followed by another, stepped by 0.15 s, is 0.05 s into the second. A loop of
// zero length plays once per step.
//
// Ownership: the handle owns the timeline. Copies share it; when the last copy
// is destroyed the timeline is killed, so a tween held by the owner of its
// target never outlives that owner. Kill stops it where it is, without
// callbacks; Complete jumps it to its end and runs its completion callback
// (not the actions still ahead of it). A timeline is built before its first
// step; changing it while it plays is not supported. Callbacks and setters
// run on the thread that steps the clock, and may create, complete or kill
// any timeline, their own included. A callback should not hold a handle of its
// own timeline: the two would keep each other alive until it ends.
#include <functional>
#include <memory>

#include "Platform/Tween/Track.h"

namespace Platform::Tween {

enum class LoopMode {
    Restart,  ///< every loop plays from the start
    Yoyo,     ///< every other loop plays backwards
};

class Timeline;

class Handle {
public:
    Handle() = default;  ///< empty: every call does nothing

    /// Plays `track` after everything appended so far.
    Handle& Append(Track track);
    /// Plays `track` at the same time as the one appended last.
    Handle& Join(Track track);
    /// A pause of `seconds` after everything appended so far.
    Handle& AppendInterval(double seconds);
    /// Runs `action` once the timeline reaches this point, in every loop.
    Handle& AppendCallback(std::function<void()> action);

    Handle& SetDelay(double seconds);
    /// 1 and 0 play once; a negative count loops without end.
    Handle& SetLoops(int loops, LoopMode mode = LoopMode::Restart);
    Handle& OnStart(std::function<void()> callback);
    Handle& OnComplete(std::function<void()> callback);
    /// Also names `target` for Service::KillAll, besides the targets of its tracks.
    Handle& SetTarget(Target target);

    /// Jumps to the end state and runs the completion callback (and the start
    /// callback first, when it has not run). Does nothing once finished or killed.
    void Complete();
    /// Stops without running any callback.
    void Kill();
    /// Plays again from the beginning, start delay included; only while active,
    /// and not from inside the timeline's own callbacks.
    void Restart();

    /// Neither finished nor killed.
    bool IsActive() const;
    /// Ended by its last loop or by Complete.
    bool IsComplete() const;
    bool IsValid() const { return static_cast<bool>(owner_); }

private:
    friend class Service;
    struct Owner;
    explicit Handle(std::shared_ptr<Timeline> timeline);
    std::shared_ptr<Owner> owner_;
};

}  // namespace Platform::Tween
