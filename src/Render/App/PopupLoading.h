#pragma once
// The loading popup: three squares that light up and bounce in turn, once a
// round, for as long as the popup is displayed. The engine keeps it hidden; it
// is built with the engine scene (Build) and found there (Singleton).
//
// Its object owns the component; the rounds, the timer that repeats them and
// their tweens belong to the component and stop with it. Main thread only.
#include <QPointer>

#include <vector>

#include "Core/Clock.h"
#include "Core/Task.h"
#include "Platform/Scene/Component.h"
#include "Platform/Tween/Handle.h"
#include "Platform/Ui/Image.h"

namespace Render::View::Popup {

class PopupLoading : public Platform::Scene::Component {
public:
    PopupLoading() = default;
    ~PopupLoading() override;

    /// The popup held while it lives, else the first active one on the stage (its three
    /// squares are then added to `squares`); none when the stage has none.
    static PopupLoading* Singleton();

    /// Builds a popup canvas named "PopupLoading" under `parent` (none: a root of the scene
    /// being built), with its three squares, shown.
    static PopupLoading* Build(Platform::Scene::Object parent = {});

    /// Shown: a round starts now and again every `repeatTime` seconds. Hidden: the popup's
    /// object is hidden and no further round starts.
    void Display(bool display);
    bool Displayed() const { return _display; }

    /// One round: the popup hides, and 0.1 s later, if it is still to be displayed, shows and
    /// sends each square out and back, the last square first, each fading in and out.
    Core::Task<void> Animate();

    QPointer<Platform::Ui::RawImage> Square1, Square2, Square3;
    /// The squares animated, in order.
    std::vector<QPointer<Platform::Ui::RawImage>> squares;
    /// Seconds between the starts of two rounds.
    float repeatTime = 1;
    /// Seconds of one bounce, out and back.
    float bounceTime = 0.1f;
    /// How far a square bounces, in design units.
    float bounceWidth = 50;

private:
    void StartRound();
    void Bounce(Platform::Scene::Object square, double delay);
    void Fade(QPointer<Platform::Ui::RawImage> square, double delay);

    static inline PopupLoading* _singleton = nullptr;
    bool _display = false;
    bool squaresTaken_ = false;
    Core::Timer repeat_;
    Core::Owner rounds_;
    std::vector<Platform::Tween::Handle> tweens_;
};

}  // namespace Render::View::Popup
