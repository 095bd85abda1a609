/*
 * Builds a canvas holding a backdrop, a progress bar and a hidden message that can take the bar's
 * place. Build comes first; without its objects the other methods do nothing, except ShowFailure,
 * which builds the screen itself. The bar's value is kept nowhere but in the fill's right anchor,
 * which SetProgress writes and BarValue reads.
 */
#include "Render/App/LoadingScreen.h"

#include <algorithm>

#include "Platform/Ui/Image.h"

namespace Render {

using Platform::Scene::Object;

namespace {

// Over every scene and plugin canvas, under the fast-forward ring.
constexpr int kSortingOrder = 32766;
constexpr double kBarHeight = 100;
constexpr double kTrackHeight = 16;

Platform::Ui::Image* Flat(Object object, const QColor& color) {
    auto* image = new Platform::Ui::Image(object.Item());
    image->SetColor(color);
    return image;
}

}  // namespace

void LoadingScreen::Build() {
    root_ = Object::Create("Loading");
    if (!root_) return;
    root_.SetCanvasScaler({{1920, 1080}, 1});
    root_.SetSortingOrder(kSortingOrder);
    // The backdrop takes the pointer, so nothing below it is clicked while it shows.
    Flat(Object::CreateFilling("Backdrop", root_), QColor(12, 14, 20));

    bar_ = Object::Create("LoadingBar", root_);
    // The width comes from the anchors alone, so the size delta adds nothing across: on a canvas
    // 1920 wide the bar runs from 288 to 1632.
    bar_.SetAnchors({0.15, 0.5}, {0.85, 0.5});
    bar_.SetSizeDelta({0, kBarHeight});
    bar_.SetAnchoredPosition({0, 0});
    Object track = Object::Create("Track", bar_);
    track.SetAnchors({0, 0.5}, {1, 0.5});
    track.SetSizeDelta({0, kTrackHeight});
    track.SetAnchoredPosition({0, 0});
    Flat(track, QColor(255, 255, 255, 48))->SetRaycastTarget(false);
    fill_ = Object::Create("Fill", track);
    Flat(fill_, QColor(240, 240, 240))->SetRaycastTarget(false);

    Object percentage = Object::Create("Percentage", bar_);
    percentage.SetAnchors({1, 0.5}, {1, 0.5});
    // With its pivot on the left edge, the text box starts 24 units past the bar's right end.
    percentage.SetPivot({0, 0.5});
    percentage.SetSizeDelta({220, kBarHeight});
    percentage.SetAnchoredPosition({24, 0});
    percentage_ = new Platform::Ui::Text(percentage.Item());
    percentage_->SetFontSize(40);
    percentage_->SetColor(Qt::white);
    percentage_->SetAlignment(Platform::Ui::TextAnchor::MiddleLeft);
    percentage_->SetRaycastTarget(false);

    message_ = Object::Create("Message", root_);
    message_.SetAnchors({0.1, 0.2}, {0.9, 0.8});
    message_.SetSizeDelta({0, 0});
    message_.SetAnchoredPosition({0, 0});
    messageText_ = new Platform::Ui::Text(message_.Item());
    messageText_->SetFontSize(40);
    messageText_->SetColor(Qt::white);
    messageText_->SetAlignment(Platform::Ui::TextAnchor::MiddleCenter);
    messageText_->SetWrap(true);
    messageText_->SetRaycastTarget(false);
    message_.SetActive(false);
    // Gives the fill its first anchors, which were not set when it was created.
    SetProgress(0, "");
}

void LoadingScreen::Show(bool shown) {
    if (root_) root_.SetActive(shown);
}

bool LoadingScreen::Shown() const { return root_ && root_.ActiveSelf(); }

void LoadingScreen::SetProgress(float value, const std::string& text) {
    if (!root_) return;
    value = std::clamp(value, 0.0f, 1.0f);
    if (fill_) {
        // The fill stretches between its anchors on the track, so 0.3 covers the left 30 %; zero
        // size and offset keep its edges exactly on them at any width.
        fill_.SetAnchors({0, 0}, {value, 1});
        fill_.SetSizeDelta({0, 0});
        fill_.SetAnchoredPosition({0, 0});
    }
    if (percentage_) percentage_->SetText(QString::fromStdString(text));
}

void LoadingScreen::ShowFailure(const std::string& reason, const std::string& hint) {
    // A failure may come before the screen was built. If no canvas can be made even now, nothing
    // is shown.
    if (!root_) Build();
    if (!root_) return;
    bar_.SetActive(false);
    if (messageText_) messageText_->SetText(QString::fromStdString(reason + "\n\n" + hint));
    message_.SetActive(true);
    Show(true);
}

std::string LoadingScreen::Text() const {
    if (!root_) return {};
    // Goes by the message's own active flag, so the failure text is still returned while the whole
    // screen is hidden.
    if (messageText_ && message_.ActiveSelf()) return messageText_->GetText().toStdString();
    return percentage_ ? percentage_->GetText().toStdString() : std::string();
}

float LoadingScreen::BarValue() const { return fill_ ? float(fill_.AnchorMax().x) : 0.0f; }

}  // namespace Render
