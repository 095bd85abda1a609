#include "Platform/Device/Notices.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

#include <QEvent>
#include <QGuiApplication>
#include <QSocketNotifier>

namespace Platform::Device {
namespace {

// The write end is read by the signal handler, so it is a plain int set before the handler is installed.
int signalPipe[2] = {-1, -1};

extern "C" void OnTerminationSignal(int number) {
    const int saved = errno;  // write() may change it; the interrupted code must not notice
    const unsigned char byte = static_cast<unsigned char>(number);
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
    errno = saved;
}

}  // namespace

/// Receives Qt events for the notices: window close requests and the signal pipe.
class Notices::Relay : public QObject {
public:
    explicit Relay(Notices& notices) : notices_(notices) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close && qobject_cast<QWindow*>(watched) && notices_.quit_.HasHandlers()) {
            event->ignore();
            notices_.quit_.Emit(QuitReason::WindowClosed);
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

    void ReadSignals() {
        unsigned char bytes[16];
        for (;;) {
            const ssize_t count = ::read(signalPipe[0], bytes, sizeof bytes);
            if (count <= 0) break;
            for (ssize_t i = 0; i < count; ++i) {
                notices_.quit_.Emit(bytes[i] == SIGINT ? QuitReason::Interrupt : QuitReason::Terminate);
            }
        }
    }

private:
    Notices& notices_;
};

Notices::Notices() : relay_(new Relay(*this)) {
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QObject::connect(app, &QGuiApplication::applicationStateChanged, relay_, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationSuspended || state == Qt::ApplicationHidden) {
                if (!suspended_) {
                    suspended_ = true;
                    paused_.Emit();
                }
            } else if (state == Qt::ApplicationActive && suspended_) {
                suspended_ = false;
                resumed_.Emit();
            }
        });
    }
}

Notices& Notices::Main() {
    // Never destroyed: a signal may arrive during static teardown.
    static Notices* notices = new Notices();
    return *notices;
}

void Notices::CatchTerminationSignals() {
    if (signalPipe[0] >= 0) return;
    int fds[2];
    if (::pipe2(fds, O_NONBLOCK | O_CLOEXEC) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot make the signal pipe");
    }
    signalPipe[0] = fds[0];
    signalPipe[1] = fds[1];
    auto* notifier = new QSocketNotifier(fds[0], QSocketNotifier::Read, relay_);
    QObject::connect(notifier, &QSocketNotifier::activated, relay_, [this] { relay_->ReadSignals(); });

    struct sigaction action = {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : {SIGINT, SIGTERM}) {
        if (::sigaction(number, &action, nullptr) != 0) {
            throw std::system_error(errno, std::generic_category(), "cannot catch a termination signal");
        }
    }
}

void Notices::WatchWindow(QWindow& window) { window.installEventFilter(relay_); }

}  // namespace Platform::Device
