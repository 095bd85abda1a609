#pragma once
// The tween service: makes timelines and plays them on one clock, and stops
// every tween on a target. Nothing moves unless the clock is stepped.
//
// The service must outlive nothing in particular: handles of its timelines
// stay safe to use after it is gone (they are then simply no longer played).
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "Core/Clock.h"
#include "Platform/Tween/Handle.h"

namespace Platform::Tween {

class Timeline;

class Service {
public:
    explicit Service(Core::Clock& clock = Core::Clock::Main());
    ~Service();
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    /// The service of the running program, on Clock::Main().
    static Service& Main();

    /// An empty timeline; it starts playing at the next step of the clock.
    [[nodiscard]] Handle Sequence();
    /// A timeline of one track.
    [[nodiscard]] Handle Play(Track track);
    /// Waits `delay`, runs `action`, `loops` times (0 and 1: once; negative: without end).
    [[nodiscard]] Handle Timer(double delay, int loops, std::function<void()> action, Target target = nullptr);

    /// Stops every timeline that drives `target`; with `complete`, each jumps to its end first.
    void KillAll(Target target, bool complete = false);

    /// Timelines that have not finished or been killed.
    size_t ActiveCount() const;

    /// The random source of shakes; tests seed it.
    void Seed(uint64_t seed) { random_->seed(seed); }

private:
    void Step(double seconds);

    std::shared_ptr<std::mt19937_64> random_;
    std::vector<std::shared_ptr<Timeline>> playing_;
    std::vector<std::shared_ptr<Timeline>> added_;  // made since the last step began; they wait for the next
    Core::Connection stepped_;
};

}  // namespace Platform::Tween
