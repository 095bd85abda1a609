#pragma once
// Notices from the system to the program: a request to quit (the window was
// closed, or SIGINT or SIGTERM arrived), low memory, and the program being
// paused or resumed. All are raised on the main thread. The program's own
// listener decides what a quit request does (save, then leave the event loop).
#include <QPointer>
#include <QWindow>

#include "Core/Signal.h"

class QObject;

namespace Platform::Device {

enum class QuitReason { WindowClosed, Interrupt, Terminate };

class Notices {
public:
    Notices(const Notices&) = delete;
    Notices& operator=(const Notices&) = delete;

    /// The program's notices; made on first use, after the Qt application.
    static Notices& Main();

    /// Raised for every request to quit.
    Core::Signal<QuitReason>& Quit() { return quit_; }
    /// Raised when the system runs short of memory; listeners drop what they can rebuild.
    /// Desktop Linux sends no such notice; RaiseLowMemory stands in for it.
    Core::Signal<>& LowMemory() { return lowMemory_; }
    /// Raised when the system suspends the program, and when it becomes active again after that.
    Core::Signal<>& Paused() { return paused_; }
    Core::Signal<>& Resumed() { return resumed_; }

    /// Turns SIGINT and SIGTERM into Quit notices for the rest of the process.
    /// Fails with std::system_error when the signal plumbing cannot be set up.
    void CatchTerminationSignals();

    /// Closing `window` raises Quit instead of closing it, while Quit has a listener;
    /// without one the window closes as usual.
    void WatchWindow(QWindow& window);

    void RaiseLowMemory() { lowMemory_.Emit(); }

private:
    Notices();
    ~Notices() = default;
    class Relay;
    friend class Relay;

    Relay* relay_ = nullptr;  // lives as long as the process; parented to nothing
    bool suspended_ = false;
    Core::Signal<QuitReason> quit_;
    Core::Signal<> lowMemory_;
    Core::Signal<> paused_;
    Core::Signal<> resumed_;
};

}  // namespace Platform::Device
