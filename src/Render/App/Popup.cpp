/*
 * Keeps a canvas scaler matched to the window's orientation: enabling the component sets the match
 * at once, then connects to size changes that run the same calculation.
 */
#include "Render/App/Popup.h"

#include <QQuickWindow>

#include "Platform/Scene/Stage.h"

namespace Render::View::Popup {

// The connected lambdas hold a bare this, so they must be disconnected before the object is gone;
// disconnecting twice does no harm.
Popup::~Popup() { OnDisable(); }

double Popup::MatchFor(Platform::Scene::Vec2 screen) {
    const auto width = static_cast<long long>(screen.x);
    const auto height = static_cast<long long>(screen.y);
    // 1920x1080 divides to 1 and gives 1.0, 1080x1920 divides to 0 and gives 0.0. The height is
    // tested first, as integer division by zero is undefined.
    return height != 0 && width / height >= 1 ? 1.0 : 0.0;
}

void Popup::OnResize() {
    auto* stage = Platform::Scene::Stage::Current();
    auto scaler = GetObject().GetCanvasScaler();
    if (!stage || !scaler) return;
    const double match = MatchFor(stage->Size());
    if (scaler->match == match) return;
    scaler->match = match;
    GetObject().SetCanvasScaler(*scaler);
}

void Popup::OnEnable() {
    OnResize();
    auto* stage = Platform::Scene::Stage::Current();
    if (!stage) return;
    // The window tells when it changes; nothing needs to be checked on frames in between.
    QQuickWindow* window = &stage->Window();
    width_ = QObject::connect(window, &QWindow::widthChanged, [this] { OnResize(); });
    height_ = QObject::connect(window, &QWindow::heightChanged, [this] { OnResize(); });
}

void Popup::OnDisable() {
    QObject::disconnect(width_);
    QObject::disconnect(height_);
}

}  // namespace Render::View::Popup
