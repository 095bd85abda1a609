// The video's control overlay: its parts, their icons (drawn here with painter
// paths, so they are sharp at their own size and need no files), and the
// buttons' actions.
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Core/Log.h"
#include "Platform/Ui/Fonts.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Text.h"
#include "Render/Components/LumVideo.h"

namespace Render::Components::GameObjects {

namespace {

using Platform::Scene::Object;
using Platform::Scene::Vec2;

enum class Icon { Play, Pause, Rewind, Skip };

/// White marks on a soft dark disc (or pill) that keeps them readable on any picture.
QImage Draw(Icon icon, int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 110));
    // The inset of 2 on each side keeps the smooth edge of the shape inside the image.
    const QRectF box(2, 2, width - 4, height - 4);
    if (width == height) {
        painter.drawEllipse(box);
    } else {
        // The radius is half the width of the box, which makes the ends half circles: at width 80
        // the box is 76 wide and the radius 38.
        painter.drawRoundedRect(box, width / 2.0 - 2, width / 2.0 - 2);
    }
    painter.setBrush(Qt::white);
    const double cx = width / 2.0, cy = height / 2.0;
    QPainterPath path;
    switch (icon) {
        case Icon::Play:
            // Nudged right: a triangle's weight sits left of its box's centre.
            path.moveTo(cx - 20, cy - 32);
            path.lineTo(cx + 34, cy);
            path.lineTo(cx - 20, cy + 32);
            path.closeSubpath();
            break;
        case Icon::Pause:
            path.addRoundedRect(QRectF(cx - 26, cy - 32, 18, 64), 4, 4);
            path.addRoundedRect(QRectF(cx + 8, cy - 32, 18, 64), 4, 4);
            break;
        case Icon::Rewind:
        case Icon::Skip: {
            // Two chevrons pointing the way the button moves, stroked with round ends.
            const double dir = icon == Icon::Skip ? 1 : -1;
            QPen pen(Qt::white, 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
            painter.setPen(pen);
            // Without this the open chevrons would be filled as triangles, because filling a
            // painter path closes its open parts.
            painter.setBrush(Qt::NoBrush);
            for (double offset : {-10.0, 10.0}) {
                // For Skip at width 80 the tips lie at x 38 and 58, with their tails at 22 and 42.
                // For Rewind dir is -1, which mirrors them: tips at 22 and 42, tails at 38 and 58.
                const double tip = cx + offset + dir * 8;
                QPainterPath chevron;
                chevron.moveTo(tip - dir * 16, cy - 20);
                chevron.lineTo(tip, cy);
                chevron.lineTo(tip - dir * 16, cy + 20);
                path.addPath(chevron);
            }
            break;
        }
    }
    painter.drawPath(path);
    return image;
}

// Anchors and pivot are central, so a position is the offset of the part's centre from the centre
// of its parent.
Object Part(const std::string& name, Object parent, Vec2 position, Vec2 size) {
    Object part = Object::Create(name, parent);
    part.SetAnchors({0.5, 0.5}, {0.5, 0.5});
    part.SetPivot({0.5, 0.5});
    part.SetSizeDelta(size);
    part.SetAnchoredPosition(position);
    return part;
}

Object Bar(const std::string& name, Object parent, Vec2 position, Vec2 size, QColor colour) {
    Object bar = Part(name, parent, position, size);
    auto* image = new Platform::Ui::Image(bar.Item());
    image->SetColor(colour);
    // Bars take no pointer input, so a click on one is left for the picture behind and toggles the
    // overlay.
    image->SetRaycastTarget(false);
    return bar;
}

}  // namespace

// Builds the parts once, from the constructor, and leaves them hidden until the first click.
// Without a container it logs an error and controls_ stays empty, which SetUIVisibility and Update
// both check for.
void LumVideo::BuildOverlay() {
    if (!_container) {
        Core::Log::Error("Video container is not initialized.");
        return;
    }
    Controls& c = controls_;
    c.root = Object::Create("VideoUI", _container);
    // Stretched over the container with no extra size, so the root follows the container when
    // Render resizes it.
    c.root.SetAnchors({0, 0}, {1, 1});
    c.root.SetSizeDelta({0, 0});
    c.root.SetAsLastSibling();

    c.progressBarBackground =
        Bar("progressBarBackground", c.root, {0, -265}, {735, 10}, QColor::fromRgbF(0.2f, 0.2f, 0.2f, 1));
    // The bar grows rightwards from the background's left end.
    c.progressBar =
        Bar("progressBar", c.root, {-368, -265}, {0, 10}, QColor::fromRgbF(0.13725491f, 0.5254902f, 0.972549f, 1));
    // With the pivot at its left end the bar grows to the right when Update changes nothing but
    // its width. Its x of -368 matches the left end of the centred background, 735 / 2 = 367.5, to
    // within half a unit.
    c.progressBar.SetPivot({0, 0.5});

    c.timeText = Part("timeText", c.root, {0, -240}, {220, 36});
    c.time = new Platform::Ui::Text(c.timeText.Item());
    c.time->SetRaycastTarget(false);
    // An unknown font is only logged; the time is still shown, in whatever font the component
    // already has.
    if (Platform::Ui::Fonts::IsKnown("NotoSans-Medium")) {
        c.time->SetFontName("NotoSans-Medium");
    } else {
        Core::Log::Error("Failed to load NotoSans-Medium font.");
    }
    c.time->SetFontSize(24);
    c.time->SetColor(Qt::white);
    c.time->SetAlignment(Platform::Ui::TextAnchor::MiddleCenter);
    c.time->SetText("00:00:00 / 00:00:00");

    std::weak_ptr<const bool> alive = AliveToken();
    // This helper may capture by reference because it is used only within this function. The click
    // action stored in the handler lives on after it, so that one copies this, the token and the
    // action.
    const auto button = [&](const std::string& name, Vec2 position, Vec2 size, Icon icon, int iconHeight,
                            void (LumVideo::*action)()) {
        Object part = Part(name, c.root, position, size);
        auto* image = new Platform::Ui::Image(part.Item());
        image->SetSprite(Platform::Ui::Sprite(Draw(icon, int(size.x), iconHeight)));
        auto* hook = part.AddComponent<EventHandlers::PointerHandler>();
        hook->OnPointerClickHandler.Add(EventHandlers::MakePointerAction([this, alive, action](PointerEventData&) {
            if (alive.lock()) (this->*action)();
        }));
        return part;
    };
    // Play and pause sit on the same spot, and isVideoPaused decides which of the two is shown.
    c.playButton = button("playBtn", {0, 0}, {160, 160}, Icon::Play, 160, &LumVideo::PlayVideo);
    c.pauseButton = button("pauseBtn", {0, 0}, {160, 160}, Icon::Pause, 160, &LumVideo::PauseVideo);
    c.rewindButton = button("rewindBtn", {-170, 0}, {80, 100}, Icon::Rewind, 142, &LumVideo::RewindVideo);
    c.skipButton = button("skipBtn", {170, 0}, {80, 100}, Icon::Skip, 142, &LumVideo::SkipVideo);

    c.playButton.SetActive(false);
    SetUIVisibility(false);
}

// Switches the parts one by one and leaves the root active. OverlayShown reads the state of the
// progress bar background, so that part must always be switched together with the others.
void LumVideo::SetUIVisibility(bool visible) {
    if (Mode != "video" || !controls_.root) return;
    controls_.progressBarBackground.SetActive(visible);
    controls_.progressBar.SetActive(visible);
    controls_.timeText.SetActive(visible);
    controls_.playButton.SetActive(visible && isVideoPaused);
    controls_.pauseButton.SetActive(visible && !isVideoPaused);
    controls_.rewindButton.SetActive(visible);
    controls_.skipButton.SetActive(visible);
}

// Remembers the state even while the overlay is hidden, but shows a button only when the overlay
// is visible. The next SetUIVisibility(true) then picks the right button from isVideoPaused.
void LumVideo::ShowPaused(bool paused) {
    isVideoPaused = paused;
    controls_.playButton.SetActive(paused && OverlayShown());
    controls_.pauseButton.SetActive(!paused && OverlayShown());
}

void LumVideo::HandleVideoClick() {
    if (Mode != "video") return;
    SetUIVisibility(!OverlayShown());
}

void LumVideo::PlayVideo() {
    if (!video) return;
    video->Play();
    ShowPaused(false);
}

// Works on the player and isVideoPaused but leaves _isPause alone. Resume therefore does not
// continue a video that was paused only here; PlayVideo does.
void LumVideo::PauseVideo() {
    if (!video) return;
    video->Pause();
    ShowPaused(true);
}

void LumVideo::RewindVideo() {
    // Stops at the beginning: from 3 seconds, going back 5 gives 0 rather than -2.
    if (video) video->SetTime(std::max(0.0, video->Time() - 5));
}

void LumVideo::SkipVideo() {
    // Stops at the end: in a clip of 60 seconds, skipping from 58 gives 60.
    if (video) video->SetTime(std::min(video->Length(), video->Time() + 5));
}

std::string LumVideo::FormatTime(double seconds) {
    // Negative, infinite and not-a-number values count as 0. Testing before the cast matters,
    // because converting a value that does not fit an integer is undefined.
    const long long whole = std::isfinite(seconds) && seconds > 0 ? static_cast<long long>(seconds) : 0;
    // For 90061.7 seconds the fraction is dropped and one day taken off, leaving 3661, shown as
    // "01:01:01". Staying below 86400 also keeps each field at two digits, so the text always fits
    // the buffer.
    const long long ofDay = whole % 86400;
    char text[16];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", ofDay / 3600, ofDay / 60 % 60, ofDay % 60);
    return text;
}

}  // namespace Render::Components::GameObjects
