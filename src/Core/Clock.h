#pragma once
// The one clock. The frame loop steps it once a frame and a test steps it by
// hand, so delays, tweens, routines and media never read the wall clock.
// Callbacks run only inside Step(), on the thread that steps.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>

#include "Core/Signal.h"

namespace Core {

class Clock;

namespace detail {
struct DelayAwaiter;
}

/// A scheduled callback; destroying or cancelling it means it never runs. Move-only.
class Timer {
public:
    Timer() = default;
    Timer(Timer&& other) noexcept;
    Timer& operator=(Timer&& other) noexcept;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer() { Cancel(); }

    void Cancel();
    /// True until the callback has run or the timer was cancelled.
    bool Pending() const;

private:
    friend class Clock;
    Timer(Clock* clock, uint64_t id) : clock_(clock), id_(id) {}
    Clock* clock_ = nullptr;
    uint64_t id_ = 0;
};

class Clock {
public:
    Clock() = default;
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;

    /// The clock of the running program, stepped by the frame loop.
    static Clock& Main();

    /// Seconds since the clock started.
    double Now() const { return now_; }
    /// Seconds added by the last step.
    double DeltaTime() const { return delta_; }
    uint64_t Frame() const { return frame_; }

    /// Advances time by `seconds`, then runs the callbacks that fell due, earliest first
    /// (equal times in the order they were scheduled), then raises Stepped.
    /// A callback scheduled while stepping runs in a later step at the earliest.
    void Step(double seconds);

    /// Moves time on by `seconds` without a step: no callback runs and Stepped is not raised.
    /// For a frame loop that slept while only timers waited, so that work begun now counts
    /// from now; it never moves past the earliest pending callback.
    void Advance(double seconds);

    /// Runs `callback` once `seconds` have passed (0: at the next step).
    [[nodiscard]] Timer After(double seconds, std::function<void()> callback);

    /// Raised after the due callbacks of each step, with the step's length; tweens listen here.
    /// The length leaves out time moved on by Advance: a listener that measures a wait reads Now().
    /// Listening asks for no steps: a listener that waits for a time holds a timer to it
    /// (After), so that the frame loop wakes then; one that animates asks for frames.
    Signal<double>& Stepped() { return stepped_; }

    /// Awaitable: resumes the awaiting coroutine once `seconds` have passed.
    /// Destroying the coroutine while it waits cancels the wait.
    detail::DelayAwaiter Delay(double seconds);
    /// Awaitable: resumes at the next step.
    detail::DelayAwaiter NextFrame();

    size_t PendingCount() const { return entries_.size(); }
    /// Seconds until the earliest pending callback falls due (0 when it is due already);
    /// negative when nothing is pending.
    double UntilNextDue() const {
        if (entries_.empty()) return -1;
        const double left = entries_.begin()->first.due - now_;
        return left > 0 ? left : 0;
    }

private:
    friend class Timer;
    struct Key {
        double due;
        uint64_t id;
        auto operator<=>(const Key&) const = default;
    };
    void Cancel(uint64_t id);
    bool Pending(uint64_t id) const { return dueById_.count(id) != 0; }

    static constexpr double kTolerance = 1e-9;
    double now_ = 0;
    double delta_ = 0;
    uint64_t frame_ = 0;
    uint64_t nextId_ = 1;
    uint64_t stepLimit_ = 0;  // ids at or above this were scheduled during the current step
    std::map<Key, std::function<void()>> entries_;
    std::map<uint64_t, double> dueById_;
    Signal<double> stepped_;
};

/// How many units of some work may be done within one frame of a clock; each new frame
/// starts afresh. Its owner takes a unit before each piece of work and, when none is left,
/// refuses the work or leaves it for a later frame.
class FrameBudget {
public:
    explicit FrameBudget(int units, const Clock& clock = Clock::Main()) : units_(units), clock_(&clock) {}

    /// Counts one unit; false, counting nothing, once the frame's units are spent.
    bool Take();
    /// True for the first call within a frame: a refusal is reported once a frame.
    bool FirstReport();

private:
    void Renew();

    int units_;
    const Clock* clock_;
    uint64_t frame_ = 0;
    int used_ = 0;
    bool reported_ = false;
};

namespace detail {
struct DelayAwaiter {
    Clock* clock;
    double seconds;
    Timer timer;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) {
        timer = clock->After(seconds, [handle] { handle.resume(); });
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

inline detail::DelayAwaiter Clock::Delay(double seconds) { return detail::DelayAwaiter{this, seconds, {}}; }
inline detail::DelayAwaiter Clock::NextFrame() { return Delay(0); }

}  // namespace Core
