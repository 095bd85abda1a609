#pragma once
// Drives the test's own Qt event loop until a condition holds, for tests whose
// loopback servers and clients answer through that loop.
#include <functional>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QEventLoop>

namespace Testing {

/// Runs the event loop until `done` holds; gives up (and returns false) after ten seconds,
/// a bound that only a broken test ever reaches.
inline bool RunUntil(const std::function<bool()>& done) {
    QDeadlineTimer limit(10'000);
    while (!done()) {
        if (limit.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        // Objects whose deletion was deferred go now, as a running loop would delete them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

}  // namespace Testing
