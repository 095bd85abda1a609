/*
 * Plays a list of tracks and callbacks, placed at times within one loop, as seconds are fed in.
 * The append calls lay the entries out and grow length_; Advance uses up the delay, splits its
 * step at loop ends and lets PlayTo bring the entries up to the playhead. Complete jumps to the
 * final pose instead. Callbacks may call back into the timeline, so busy_ keeps entries_ from
 * being cleared under a running loop.
 */
#include "Platform/Tween/Timeline.h"

#include <algorithm>

namespace Platform::Tween {

namespace {

// Keeps the busy count up for one call, and frees a stopped timeline's
// entries when the outermost call leaves.
class Busy {
public:
    explicit Busy(int& count) : count_(count) { ++count_; }
    ~Busy() { --count_; }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    int& count_;
};

}  // namespace

void Timeline::Append(Track track, bool join) {
    AddTarget(track.GetTarget());
    Entry entry;
    // A joined track shares the last track's start: after a 2 s track at 0, joining 3 s also
    // starts at 0 and makes the loop 3 s long. Intervals and callbacks leave lastStart_ alone.
    entry.at = join ? lastStart_ : length_;
    entry.duration = track.Duration();
    entry.track = track.TakeBody();
    lastStart_ = entry.at;
    length_ = std::max(length_, entry.at + entry.duration);
    entries_.push_back(std::move(entry));
}

void Timeline::AppendInterval(double seconds) {
    if (seconds > 0) length_ += seconds;
}

void Timeline::AppendCallback(std::function<void()> action) {
    Entry entry;
    entry.at = length_;
    entry.action = std::move(action);
    entries_.push_back(std::move(entry));
}

void Timeline::SetLoops(int loops, LoopMode mode) {
    // Zero still means one loop; a negative count becomes -1, endless.
    loops_ = loops < 0 ? -1 : std::max(loops, 1);
    mode_ = mode;
}

void Timeline::AddTarget(Target target) {
    if (target && std::find(targets_.begin(), targets_.end(), target) == targets_.end()) targets_.push_back(target);
}

bool Timeline::Drives(Target target) const {
    return std::find(targets_.begin(), targets_.end(), target) != targets_.end();
}

void Timeline::BeginTrack(Entry& entry) {
    // begun outlives loops and Restart, so a replay starts from the values read the first time.
    if (entry.begun) return;
    entry.begun = true;
    PlayContext context{*random_};
    entry.track->Begin(context);
}

void Timeline::Advance(double seconds) {
    if (Stopped()) return;
    // A callback may drop the last outside reference; this one keeps the object alive until the
    // call returns.
    auto self = shared_from_this();
    {
        Busy busy(busy_);
        double remaining = std::max(seconds, 0.0);
        if (!started_) {
            if (delayLeft_ > remaining) {
                delayLeft_ -= remaining;
                return;
            }
            // Time left over from the delay is played at once: a 0.5 s step against 0.3 s of delay
            // plays 0.2 s.
            remaining -= delayLeft_;
            delayLeft_ = 0;
            started_ = true;
            Run(onStart_);
        }
        bool playedEmptyLoop = false;
        // With a 1 s loop and three loops, a step of 2.5 s plays two whole loops and half of the
        // third.
        while (!Stopped()) {
            if (loopEnded_) {
                // The next loop begins only with time to play it; an empty loop plays once per step.
                if (length_ > 0 ? remaining <= 0 : playedEmptyLoop) break;
                loopEnded_ = false;
                ++loop_;
                time_ = 0;
                for (auto& entry : entries_) entry.done = false;
            }
            double step = std::min(remaining, length_ - time_);
            time_ += step;
            remaining -= step;
            PlayTo(time_);
            if (Stopped() || time_ < length_) break;
            playedEmptyLoop = length_ <= 0;
            if (loops_ >= 0 && loop_ + 1 >= loops_) {
                Finish();
                break;
            }
            loopEnded_ = true;
        }
    }
    if (busy_ == 0 && Stopped()) Release();
}

void Timeline::PlayTo(double time) {
    if (!Backwards()) {
        for (auto& entry : entries_) {
            if (Stopped()) return;
            if (entry.done || entry.at > time) continue;
            if (!entry.track) {
                entry.done = true;
                Run(entry.action);
                continue;
            }
            BeginTrack(entry);
            double progress = entry.duration > 0 ? std::min((time - entry.at) / entry.duration, 1.0) : 1.0;
            entry.track->Apply(progress);
            entry.done = progress >= 1;
        }
        return;
    }
    // Backwards the playhead runs from the end of the loop to its start.
    double position = length_ - time;
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        if (Stopped()) return;
        Entry& entry = *it;
        if (entry.done || entry.at + entry.duration < position) continue;
        if (!entry.track) {
            entry.done = true;
            Run(entry.action);
            continue;
        }
        BeginTrack(entry);
        // In a 4 s loop at time 2.5 the position is 1.5, so a 2 s track placed at 1 has progress
        // 0.25. A track the playhead has passed clamps to 0 and is done.
        double progress = entry.duration > 0 ? std::clamp((position - entry.at) / entry.duration, 0.0, 1.0) : 0.0;
        entry.track->Apply(progress);
        entry.done = progress <= 0;
    }
}

void Timeline::Finish() {
    // Set before the callback, so that a Complete or Kill made from it returns early and
    // onComplete_ is not run again.
    finished_ = true;
    Run(onComplete_);
}

void Timeline::Complete() {
    if (Stopped()) return;
    auto self = shared_from_this();
    {
        Busy busy(busy_);
        if (!started_) {
            started_ = true;
            delayLeft_ = 0;
            Run(onStart_);
            if (Stopped()) return;
        }
        // An even number of back-and-forth loops ends where it began.
        bool backAtStart = mode_ == LoopMode::Yoyo && loops_ > 0 && loops_ % 2 == 0;
        // Tracks not yet begun read their start values before any final value is applied below.
        for (auto& entry : entries_) {
            if (entry.track) BeginTrack(entry);
        }
        if (backAtStart) {
            // Last to first, so that of several tracks on one value the earliest writes its start
            // value last.
            for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
                if (it->track) it->track->Apply(0);
            }
        } else {
            for (auto& entry : entries_) {
                if (entry.track) entry.track->Apply(1);
            }
        }
        Finish();
    }
    if (busy_ == 0) Release();
}

void Timeline::Kill() {
    if (Stopped()) return;
    killed_ = true;
    if (busy_ == 0) Release();
}

void Timeline::Restart() {
    // Refused inside a running call, whose loop still relies on time_ and loop_.
    if (Stopped() || busy_ > 0) return;
    delayLeft_ = delay_;
    time_ = 0;
    loop_ = 0;
    started_ = false;
    loopEnded_ = false;
    for (auto& entry : entries_) entry.done = false;
}

// A stopped timeline lets go of its tracks and callbacks at once: whatever
// they captured (the target's owner, a handle) is released with them.
void Timeline::Release() {
    // targets_ stays, so Drives still answers for a stopped timeline.
    entries_.clear();
    onStart_ = nullptr;
    onComplete_ = nullptr;
}

}  // namespace Platform::Tween
