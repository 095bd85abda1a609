#pragma once
// The state behind a Handle, played by the Service. Internal to the
// tween library.
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "Platform/Tween/Handle.h"

namespace Platform::Tween {

class Timeline : public std::enable_shared_from_this<Timeline> {
public:
    explicit Timeline(std::shared_ptr<std::mt19937_64> random) : random_(std::move(random)) {}

    void Append(Track track, bool join);
    void AppendInterval(double seconds);
    void AppendCallback(std::function<void()> action);
    void SetDelay(double seconds) { delay_ = delayLeft_ = seconds > 0 ? seconds : 0; }
    void SetLoops(int loops, LoopMode mode);
    void OnStart(std::function<void()> callback) { onStart_ = std::move(callback); }
    void OnComplete(std::function<void()> callback) { onComplete_ = std::move(callback); }
    void AddTarget(Target target);

    /// Plays `seconds` further.
    void Advance(double seconds);
    void Complete();
    void Kill();
    void Restart();

    bool IsActive() const { return !finished_ && !killed_; }
    bool IsComplete() const { return finished_; }
    bool Drives(Target target) const;

private:
    struct Entry {
        double at = 0;  // start within one loop
        double duration = 0;
        std::unique_ptr<TrackBody> track;
        std::function<void()> action;
        bool begun = false;
        bool done = false;  // reached its end (or, for an action, ran) in the current loop
    };

    bool Backwards() const { return mode_ == LoopMode::Yoyo && loop_ % 2 == 1; }
    void PlayTo(double time);
    void BeginTrack(Entry& entry);
    void Finish();
    void Release();
    bool Stopped() const { return finished_ || killed_; }

    // Runs a callback through a copy, so that the callback may kill (and so
    // clear) the timeline that holds it.
    static void Run(const std::function<void()>& callback) {
        if (auto copy = callback) copy();
    }

    std::shared_ptr<std::mt19937_64> random_;
    std::vector<Entry> entries_;
    std::vector<Target> targets_;
    std::function<void()> onStart_;
    std::function<void()> onComplete_;
    double length_ = 0;     // one loop
    double lastStart_ = 0;  // where the last appended track starts; Join puts the next one there
    double delay_ = 0;
    int loops_ = 1;  // < 0: endless
    LoopMode mode_ = LoopMode::Restart;

    double delayLeft_ = 0;
    double time_ = 0;  // within the current loop
    int loop_ = 0;
    bool started_ = false;
    bool loopEnded_ = false;
    bool finished_ = false;
    bool killed_ = false;
    int busy_ = 0;  // nesting of Advance and Complete; entries are freed only outside them
};

}  // namespace Platform::Tween
