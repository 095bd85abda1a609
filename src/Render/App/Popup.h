#pragma once
// A popup canvas that follows the screen's orientation: on a landscape (or
// square) screen its scaler fits the design height, on a portrait one the
// design width, so the popup never runs off the short side.
//
// Attach it to the root object of a popup canvas; it reads the stage's window
// and changes only that object's canvas scaler. Without a stage or a scaler it
// does nothing.
#include <QMetaObject>

#include "Platform/Scene/Component.h"
#include "Platform/Scene/Geometry.h"

namespace Render::View::Popup {

class Popup : public Platform::Scene::Component {
public:
    ~Popup() override;

    /// Sets the scaler's match for the window's size now.
    void OnResize();

    /// The match for a screen of that size: 1 (the height) when the width, divided by the
    /// height in whole numbers, is at least 1; otherwise 0 (also for a height of 0).
    static double MatchFor(Platform::Scene::Vec2 screen);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    QMetaObject::Connection width_;
    QMetaObject::Connection height_;
};

}  // namespace Render::View::Popup
