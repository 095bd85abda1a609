#pragma once
// The engine scene's loading screen: a dark canvas over everything the engine
// draws, with a bar across 70 % of the screen's width and the percentage beside
// it. The host shows it as it starts and hides it once the first scene begins
// mounting. When the game cannot start, it says why in place of the bar, and
// what a press or a key will do.
//
// Its objects belong to the scene it is built in and go with it; a screen whose
// objects are gone does nothing. Main thread only.
#include <QPointer>

#include <string>

#include "Platform/Scene/Object.h"
#include "Platform/Ui/Text.h"

namespace Render {

class LoadingScreen {
public:
    /// Builds the canvas "Loading" in the scene being built (else the active one), shown.
    void Build();
    bool Built() const { return static_cast<bool>(root_); }

    void Show(bool shown);
    bool Shown() const;
    /// The bar at `value` (0..1) and the percentage text.
    void SetProgress(float value, const std::string& text);
    /// Shows the screen with `reason` and `hint` in place of the bar.
    void ShowFailure(const std::string& reason, const std::string& hint);

    /// What the screen reads: the percentage, or the reason and the hint.
    std::string Text() const;
    float BarValue() const;

private:
    Platform::Scene::Object root_;
    Platform::Scene::Object bar_;
    Platform::Scene::Object fill_;
    Platform::Scene::Object message_;
    QPointer<Platform::Ui::Text> percentage_;
    QPointer<Platform::Ui::Text> messageText_;
};

}  // namespace Render
