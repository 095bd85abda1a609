#pragma once
// What the timed stage kinds (audio, video, sprite sheet, skeleton) share besides
// the play state of LumGameObject: their two ways of counting repeats, the
// waiting timeline that holds a delayed start or repeat, and the play controls
// that bindings call.
#include <functional>
#include <string_view>

#include "Platform/Tween/Service.h"
#include "Render/Components/LumGameObject.h"

namespace Render::Components::GameObjects {

/// Whether another play follows the `playCount`-th when `repeat` counts extra plays
/// (video, sprite sheet, skeleton): 0 plays once, 2 three times, negative for ever.
inline bool RepeatsAgain(int repeat, int playCount) { return repeat < 0 || (repeat != 0 && repeat >= playCount); }

/// Whether another play follows the `playCount`-th when `repeat` counts all plays
/// (audio): 0 and 1 play once, 3 three times, negative for ever.
inline bool PlaysAgain(int repeat, int playCount) { return repeat < 0 || (repeat != 0 && playCount < repeat); }

/// A tween-service timeline that only waits, then runs one step. Starting again
/// replaces the pending one; dropping or killing it runs nothing.
class WaitingTimeline {
public:
    WaitingTimeline() = default;
    WaitingTimeline(const WaitingTimeline&) = delete;
    WaitingTimeline& operator=(const WaitingTimeline&) = delete;
    ~WaitingTimeline() { Kill(); }

    void Start(double seconds, std::function<void()> step,
               Platform::Tween::Service& service = Platform::Tween::Service::Main()) {
        Kill();
        handle_ = service.Timer(seconds, 1, std::move(step));
    }
    void Kill() {
        handle_.Kill();
        handle_ = {};
    }
    /// Runs `step` at once when `seconds` is not above 0, else starts waiting for it.
    void RunAfter(double seconds, std::function<void()> step) {
        if (seconds <= 0) {
            step();
        } else {
            Start(seconds, std::move(step));
        }
    }
    bool IsPending() const { return handle_.IsActive(); }

private:
    Platform::Tween::Handle handle_;
};

/// Runs the callback a binding set for a moment of play, if it set one.
inline void RunAction(const PlayAction& action) {
    if (action && *action) (*action)();
}

/// Calls the play control that `name` names on `object` (play, pause, resume, stop);
/// false when `name` is none of them.
template <class Timed>
bool InvokePlayControl(Timed& object, std::string_view name) {
    if (name == "play") {
        object.Play();
    } else if (name == "pause") {
        object.Pause();
    } else if (name == "resume") {
        object.Resume();
    } else if (name == "stop") {
        object.Stop();
    } else {
        return false;
    }
    return true;
}

}  // namespace Render::Components::GameObjects
