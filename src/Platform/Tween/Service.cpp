/*
 * Creates timelines and advances them whenever the clock steps. New ones wait in added_ and move
 * to playing_ when the next step begins, so a callback can create timelines without changing the
 * list being walked. Killing or completing a timeline does not take it out of a list; the end of a
 * step removes those no longer active.
 */
#include "Platform/Tween/Service.h"

#include <algorithm>

#include "Platform/Tween/Timeline.h"

namespace Platform::Tween {

Service::Service(Core::Clock& clock)
    : random_(std::make_shared<std::mt19937_64>(std::random_device{}())),
      stepped_(clock.Stepped().Connect([this](double seconds) { Step(seconds); })) {}

Service::~Service() {
    // Disconnecting comes first so that no clock step reaches the service while its lists are
    // taken apart.
    stepped_.Disconnect();
    // Handles may outlive the service; their timelines just stop.
    auto all = std::move(playing_);
    all.insert(all.end(), added_.begin(), added_.end());
    added_.clear();
    for (auto& timeline : all) timeline->Kill();
}

Service& Service::Main() {
    static Service service(Core::Clock::Main());
    return service;
}

Handle Service::Sequence() {
    auto timeline = std::make_shared<Timeline>(random_);
    added_.push_back(timeline);
    return Handle(std::move(timeline));
}

Handle Service::Play(Track track) {
    Handle tween = Sequence();
    tween.Append(std::move(track));
    return tween;
}

Handle Service::Timer(double delay, int loops, std::function<void()> action, Target target) {
    Handle tween = Sequence();
    // The wait is an interval inside the loop, not a start delay, which would pass only once. A
    // delay of 0.5 with 3 loops runs the action at 0.5, 1.0 and 1.5 seconds.
    tween.AppendInterval(delay).AppendCallback(std::move(action)).SetLoops(loops).SetTarget(target);
    return tween;
}

void Service::KillAll(Target target, bool complete) {
    if (!target) return;
    // Copies: completing one timeline may make others.
    auto all = playing_;
    all.insert(all.end(), added_.begin(), added_.end());
    for (auto& timeline : all) {
        if (!timeline->Drives(target)) continue;
        if (complete) {
            timeline->Complete();
        } else {
            timeline->Kill();
        }
    }
}

size_t Service::ActiveCount() const {
    // Timelines killed or completed since the last sweep are still listed, so the list sizes alone
    // would count too many.
    auto active = [](const std::shared_ptr<Timeline>& t) { return t->IsActive(); };
    return static_cast<size_t>(std::count_if(playing_.begin(), playing_.end(), active) +
                               std::count_if(added_.begin(), added_.end(), active));
}

void Service::Step(double seconds) {
    // Timelines made during this step (by a callback) wait for the next one.
    playing_.insert(playing_.end(), std::make_move_iterator(added_.begin()), std::make_move_iterator(added_.end()));
    added_.clear();
    size_t count = playing_.size();
    for (size_t i = 0; i < count; ++i) {
        // A copy keeps the timeline alive while its callbacks run, whatever they drop.
        std::shared_ptr<Timeline> timeline = playing_[i];
        timeline->Advance(seconds);
    }
    // Sweeping only after the loop keeps the indexes above valid when a callback kills timelines.
    std::erase_if(playing_, [](const std::shared_ptr<Timeline>& t) { return !t->IsActive(); });
}

}  // namespace Platform::Tween
