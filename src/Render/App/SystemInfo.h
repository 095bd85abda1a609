#pragma once
// The host's hidden system-information overlay: engine version, platform,
// build and update times, and the running game's name and update time. Typing
// D, E, B, U, G opens it, as do four quick presses in the bottom-left corner
// followed by a fifth press anywhere; any other key or press closes it.
#include <string>

#include "Platform/Scene/Object.h"
#include "Platform/Ui/Text.h"

namespace Render {

class SystemInfo {
public:
    /// The overlay's settings, from the host.
    struct Facts {
        std::string version, platform, updatedAt, buildTime, appUpdatedAt, appName;
    };

    /// One frame: the keys and presses of this frame; `deltaSeconds` is the frame time.
    void Step(double deltaSeconds, const Facts& facts);
    bool Shown() const { return debugMode; }
    /// The overlay's text for `facts`.
    static std::string TextOf(const Facts& facts);

    /// Feeds one key press (a capital letter for the letter keys, else any other text).
    void KeyPressed(const std::string& name);
    /// Feeds one pointer press at a window point (y-up from the bottom-left) or a key press.
    void Pressed(bool inCorner);

private:
    void Show(const Facts& facts);

    bool debugMode = false;
    std::string keydownStr;
    double debugModeButtonCooler = 0.5;
    int debugModeButtonCount = 0;
    Platform::Scene::Object overlay_;
    QPointer<Platform::Ui::Text> label_;
};

}  // namespace Render
