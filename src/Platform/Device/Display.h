#pragma once
// The screen and the program's window: what size the screen is, whether the
// window fills it, which way round it stands, and how often the frame loop
// should draw. One Display serves the program's one main window; it does not
// own the window, and forgets it when the window is destroyed.
#include <QPointer>
#include <QWindow>

namespace Platform::Device {

struct ScreenInfo {
    int width = 0;  ///< in device-independent units
    int height = 0;
    int pixelWidth = 0;  ///< in physical pixels
    int pixelHeight = 0;
    double dotsPerInch = 0;
    double refreshRate = 0;
};

/// The primary screen; all zero when there is none.
ScreenInfo PrimaryScreen();

enum class Orientation { Portrait, Landscape };

class Display {
public:
    Display() = default;
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    /// The program's display.
    static Display& Main();

    /// The window the other calls act on.
    void Attach(QWindow* window);
    QWindow* Window() const { return window_; }

    /// Full screen, or a normal window of the size it had before.
    void SetFullScreen(bool fullScreen);
    bool FullScreen() const;

    /// Turns a window to stand the given way by swapping its width and height when it stands
    /// the other way. A full-screen window keeps the screen's shape; the orientation is applied
    /// when it becomes a normal window again.
    void SetOrientation(Orientation orientation);
    /// The way the window stands (a square stands as portrait); the requested way without a window.
    Orientation CurrentOrientation() const;

    /// Frames per second the frame loop aims for; kept within 1 to 1000.
    int TargetFrameRate() const { return frameRate_; }
    void SetTargetFrameRate(int framesPerSecond);

private:
    void ApplyOrientation();

    QPointer<QWindow> window_;
    Orientation orientation_ = Orientation::Portrait;
    int frameRate_ = 60;
};

}  // namespace Platform::Device
