#pragma once
// The frame loop. Each frame, in order: scene loads that are due, Start of newly
// enabled components, Update of components that asked for it, one step of
// Core::Clock::Main() (timers, routines, tweens), then the destruction of what
// was destroyed during the frame.
//
// Frames tick at the target rate only while something needs them: a timer or
// routine of the main clock that is due, a component that asked for updates (and
// wants frames now) or has yet to start, a destruction or scene load due, input that arrived, or a
// work check that says so (a tween service adds one that holds while tweens
// play; listening to the clock's Stepped signal alone asks for nothing).
// While only timers wait, the loop sleeps until the earliest falls due, but no
// longer than a second, and then steps the clock by the time that passed: a wait
// of minutes costs a frame a second and draws nothing. An event that arrives while
// it sleeps first moves the clock on to the present, so that a wait or a tween that
// the event begins counts from the event, not from the frame before the sleep.
// Otherwise the loop rests, and since nothing on the stage changes, no frame is
// drawn. The loop looks for new work at each pass of Qt's event loop.
//
// One per program (Main()), on the main thread. Tests call Tick() by hand.
#include <QPointer>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Core/Signal.h"

class QTimer;

namespace Platform::Scene {

class Component;
class Node;

class FrameLoop {
public:
    static FrameLoop& Main();

    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int framesPerSecond);

    /// Starts driving frames from Qt's event loop. Needs the application object.
    void Start();
    void Stop();
    bool Running() const { return running_; }
    /// True while frames are ticking (the loop neither rests nor sleeps until a timer).
    bool Ticking() const;

    /// Runs one frame of `seconds` now. Ignored when called from inside a frame.
    void Tick(double seconds);
    uint64_t FrameCount() const { return frames_; }

    /// True when something needs another frame, now or once a pending timer falls due.
    bool HasWork() const;
    /// Something needs a frame at the target rate, as opposed to a timer due later.
    bool NeedsFrameNow() const;
    /// Asks for at least one more frame.
    void RequestFrame() { requested_ = true; }
    /// Adds a source of work; it is asked while the returned connection lives.
    [[nodiscard]] Core::Connection AddWorkCheck(std::function<bool()> check);

    /// Raised first in each frame.
    Core::Signal<>& FrameStarted() { return frameStarted_; }
    /// Raised last in each frame, after end-of-frame destruction.
    Core::Signal<>& FrameEnded() { return frameEnded_; }

    // For the scene layer.
    void Register(Component* component);
    void Unregister(Component* component);
    void DestroyAtEndOfFrame(Node* node);
    void DestroyAtEndOfFrame(Node* node, Component* component);
    /// Destroys now what waits for the end of the frame.
    void FlushDestruction();

private:
    FrameLoop() = default;
    void Wake();
    void OnTimer();
    /// Sleeps until `seconds` of the clock after the last frame (when its next timer is due),
    /// or a second, whichever is sooner.
    void SleepFor(double seconds);
    /// While the loop sleeps, brings the clock up to the present before an event is handled.
    void CatchUp();

    int targetFrameRate_ = 60;
    bool running_ = false;
    bool inTick_ = false;
    bool requested_ = false;
    uint64_t frames_ = 0;
    QPointer<QTimer> timer_;
    int64_t lastTickNs_ = 0;
    /// The timer sleeps until the clock's next due callback, sleepSeconds_ after the last frame.
    bool sleeping_ = false;
    double sleepSeconds_ = 0;
    /// How far the next frame may step the clock: one frame, or the time slept.
    double longestStep_ = 0.25;

    std::vector<Component*> components_;  // registration order; null where one left
    size_t live_ = 0;
    std::vector<QPointer<Node>> doomedNodes_;
    struct DoomedComponent {
        QPointer<Node> node;
        Component* component;
    };
    std::vector<DoomedComponent> doomedComponents_;
    std::shared_ptr<std::vector<std::shared_ptr<std::function<bool()>>>> checks_ =
        std::make_shared<std::vector<std::shared_ptr<std::function<bool()>>>>();
    Core::Signal<> frameStarted_;
    Core::Signal<> frameEnded_;
};

}  // namespace Platform::Scene
