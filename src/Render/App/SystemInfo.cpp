/*
 * Turns each frame's key and pointer input into the open or closed state of an information
 * overlay, and builds that overlay on demand. Step drives it: on a frame with a new press it calls
 * Pressed first and KeyPressed after, then runs down the corner timer and shows or hides the
 * panel. Both calls write debugMode, so the later one wins.
 */
#include "Render/App/SystemInfo.h"

#include <QColor>

#include "Platform/Scene/Input.h"
#include "Platform/Ui/Image.h"

namespace Render {

std::string SystemInfo::TextOf(const Facts& facts) {
    return "SYSTEM INFO\n\nCoreVersion: " + facts.version + " (Platform: " + facts.platform + ")\n" +
           "CoreUpdateTime: " + facts.updatedAt + "\nBuildTime: " + facts.buildTime +
           "\nAppUpdateTime: " + facts.appUpdatedAt + "\nAppName: " + facts.appName + "\n";
}

void SystemInfo::KeyPressed(const std::string& name) {
    keydownStr += name;
    if (name != "D" && name != "E" && name != "B" && name != "U" && name != "G") {
        debugMode = false;
        keydownStr.clear();
    }
    // Matches anywhere in the typed text, so DDEBUG opens it too.
    if (keydownStr.find("DEBUG") != std::string::npos) debugMode = true;
}

void SystemInfo::Pressed(bool inCorner) {
    // Reads the count before this press is added: the fourth corner press only raises it to 4, and
    // the next press opens.
    debugMode = debugModeButtonCooler > 0 && debugModeButtonCount == 4;
    if (!debugMode && inCorner) {
        debugModeButtonCooler = 0.5;
        ++debugModeButtonCount;
    }
}

void SystemInfo::Step(double deltaSeconds, const Facts& facts) {
    auto& input = Platform::Scene::Input::Main();
    if (input.AnyDown()) {
        const auto at = input.MousePosition();
        Pressed(at.x <= 100 && at.y <= 100 && (input.GetMouseButtonDown(0) || input.GetMouseButtonDown(1)));
        bool named = false;
        // A mouse button counts as named, so a click leaves a half-typed word intact.
        for (int button = 0; button < 3; ++button) named = named || input.GetMouseButtonDown(button);
        for (int key = Qt::Key_A; key <= Qt::Key_Z; ++key) {
            if (!input.GetKeyDown(key)) continue;
            named = true;
            KeyPressed(std::string(1, char('A' + (key - Qt::Key_A))));
        }
        // Any other key breaks the word being typed, as a wrong letter does.
        if (!named) KeyPressed("");
    }
    // Each corner press restarts the 0.5 seconds: presses 0.4 apart keep counting, a gap of 0.6
    // drops the count to 0.
    if (debugModeButtonCooler > 0) debugModeButtonCooler -= deltaSeconds;
    if (debugModeButtonCooler <= 0) debugModeButtonCount = 0;
    if (debugMode) {
        Show(facts);
    } else if (overlay_) {
        overlay_.SetActive(false);
    }
}

void SystemInfo::Show(const Facts& facts) {
    // Built on the first show, then kept; later frames only reactivate it and rewrite the text.
    if (!overlay_) {
        overlay_ = Platform::Scene::Object::Create("SystemInfo");
        overlay_.SetCanvasScaler({{1920, 1080}, 1});
        overlay_.SetSortingOrder(32767);
        auto panel = Platform::Scene::Object::Create("Label", overlay_);
        panel.SetAnchors({0, 1}, {0, 1});
        panel.SetPivot({0, 1});
        panel.SetSizeDelta({1400, 600});
        panel.SetAnchoredPosition({0, 0});
        auto* background = new Platform::Ui::Image(panel.Item());
        background->SetColor(QColor(0, 0, 0, 178));
        background->SetRaycastTarget(false);
        label_ = new Platform::Ui::Text(panel.Item());
        label_->SetFontSize(48);
        label_->SetColor(QColor(255, 255, 255));
        label_->SetAlignment(Platform::Ui::TextAnchor::UpperLeft);
        label_->SetRaycastTarget(false);
    }
    overlay_.SetActive(true);
    if (label_) label_->SetText(QString::fromStdString(TextOf(facts)));
}

}  // namespace Render
