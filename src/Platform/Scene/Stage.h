#pragma once
// The stage: the scene layer's hold on one Qt Quick window. It owns the scenes
// (and so every scene object), routes the window's input through its event
// system, lays root objects out over the window, and captures the window.
// Scene loads run at the start of each frame of the FrameLoop; the first one
// that finds the window shown warms its drawing up first (WarmUp.h).
//
// The program makes one, after the window and before any object; Current()
// finds it. Main thread only.
#include <QImage>

#include <filesystem>
#include <memory>

#include "Core/Signal.h"
#include "Platform/Scene/Geometry.h"

class QQuickItem;
class QQuickWindow;

namespace Platform::Scene {

class EventSystem;
class SceneManager;

class Stage {
public:
    explicit Stage(QQuickWindow& window);
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    /// The live stage, or none.
    static Stage* Current();

    QQuickWindow& Window() const { return window_; }
    QQuickItem& Root() const;
    /// The window's size in pixels.
    Vec2 Size() const;

    SceneManager& Scenes() { return *scenes_; }
    EventSystem& Events() { return *events_; }

    /// Draws the window now and returns what it shows; a null image when it cannot draw.
    QImage Capture() const;
    /// Writes a capture as PNG (or JPEG, by the extension), replacing the file whole.
    /// False, with an error line, when it cannot.
    bool CaptureToFile(const std::filesystem::path& path) const;

private:
    QQuickWindow& window_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<EventSystem> events_;
    Core::Connection frameStarted_;
    Core::Connection loadCheck_;
    bool warmedUp_ = false;  // the window's drawing, before the first scene is built
};

}  // namespace Platform::Scene
