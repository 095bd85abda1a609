#include "Core/Clock.h"

#include <utility>
#include <vector>

namespace Core {

Timer::Timer(Timer&& other) noexcept : clock_(std::exchange(other.clock_, nullptr)), id_(std::exchange(other.id_, 0)) {}

Timer& Timer::operator=(Timer&& other) noexcept {
    if (this != &other) {
        Cancel();
        clock_ = std::exchange(other.clock_, nullptr);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void Timer::Cancel() {
    if (clock_) clock_->Cancel(id_);
    clock_ = nullptr;
}

bool Timer::Pending() const { return clock_ && clock_->Pending(id_); }

Clock& Clock::Main() {
    static Clock clock;
    return clock;
}

void Clock::Advance(double seconds) {
    const double due = UntilNextDue();
    if (due >= 0 && seconds > due) seconds = due;
    if (seconds > 0) now_ += seconds;
}

Timer Clock::After(double seconds, std::function<void()> callback) {
    const uint64_t id = nextId_++;
    const double due = now_ + (seconds > 0 ? seconds : 0);
    entries_.emplace(Key{due, id}, std::move(callback));
    dueById_.emplace(id, due);
    return Timer(this, id);
}

void Clock::Cancel(uint64_t id) {
    auto found = dueById_.find(id);
    if (found == dueById_.end()) return;
    entries_.erase(Key{found->second, id});
    dueById_.erase(found);
}

void Clock::Step(double seconds) {
    delta_ = seconds > 0 ? seconds : 0;
    now_ += delta_;
    ++frame_;
    stepLimit_ = nextId_;
    // Three steps of 1/30 s are 0.1 s, though their sum in floating point may fall a hair
    // short; how far short depends on how long the clock has run. A callback that is due
    // within that hair runs now, so timing does not depend on the clock's age.
    const double reached = now_ + kTolerance;
    for (;;) {
        auto due = entries_.begin();
        // Skip entries made during this step: they wait for the next one.
        while (due != entries_.end() && due->first.due <= reached && due->first.id >= stepLimit_) ++due;
        if (due == entries_.end() || due->first.due > reached) break;
        auto callback = std::move(due->second);
        dueById_.erase(due->first.id);
        entries_.erase(due);
        callback();
    }
    stepped_.Emit(delta_);
}

bool FrameBudget::Take() {
    Renew();
    if (used_ >= units_) return false;
    ++used_;
    return true;
}

bool FrameBudget::FirstReport() {
    Renew();
    return !std::exchange(reported_, true);
}

void FrameBudget::Renew() {
    if (clock_->Frame() == frame_) return;
    frame_ = clock_->Frame();
    used_ = 0;
    reported_ = false;
}

}  // namespace Core
