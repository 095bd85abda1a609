#include "Platform/Device/Display.h"

#include <algorithm>

#include <QGuiApplication>
#include <QScreen>

namespace Platform::Device {

ScreenInfo PrimaryScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    const QSize size = screen->size();
    const double ratio = screen->devicePixelRatio();
    return {size.width(),
            size.height(),
            static_cast<int>(size.width() * ratio + 0.5),
            static_cast<int>(size.height() * ratio + 0.5),
            screen->logicalDotsPerInch(),
            screen->refreshRate()};
}

Display& Display::Main() {
    static Display display;
    return display;
}

void Display::Attach(QWindow* window) {
    window_ = window;
    if (window) orientation_ = CurrentOrientation();
}

void Display::SetFullScreen(bool fullScreen) {
    if (!window_) return;
    if (fullScreen) {
        window_->showFullScreen();
    } else {
        window_->showNormal();
        ApplyOrientation();
    }
}

bool Display::FullScreen() const { return window_ && (window_->windowStates() & Qt::WindowFullScreen); }

void Display::SetOrientation(Orientation orientation) {
    orientation_ = orientation;
    if (!FullScreen()) ApplyOrientation();
}

Orientation Display::CurrentOrientation() const {
    if (!window_) return orientation_;
    return window_->width() > window_->height() ? Orientation::Landscape : Orientation::Portrait;
}

void Display::ApplyOrientation() {
    if (!window_ || CurrentOrientation() == orientation_) return;
    if (window_->width() == window_->height()) return;
    window_->resize(window_->height(), window_->width());
}

void Display::SetTargetFrameRate(int framesPerSecond) { frameRate_ = std::clamp(framesPerSecond, 1, 1000); }

}  // namespace Platform::Device
