/*
 * Repeats a short animation on a row of squares while the popup is displayed. Display calls
 * StartRound, which spawns the coroutine Animate and sets a timer that calls StartRound again.
 * Animate hides the popup, waits, then hands each square to Bounce and Fade, whose tweens start
 * their return halves on completion. The squares list has to be filled, by Build or Singleton,
 * before a round has anything to move.
 */
#include "Render/App/PopupLoading.h"

#include "Platform/Scene/SceneManager.h"
#include "Platform/Scene/Stage.h"
#include "Platform/Tween/Service.h"
#include "Render/App/Popup.h"

namespace Render::View::Popup {

using Platform::Scene::Object;
using Platform::Ui::RawImage;
namespace Tween = Platform::Tween;

namespace {

constexpr int kPopupSortingOrder = 32000;
constexpr double kSquareSize = 40;
constexpr double kSquareGap = 60;
constexpr double kStepDelay = 0.1;
constexpr double kFadeIn = 0.8;
constexpr double kFadeOut = 0.2;

// The object that a square's graphic fills.
Object ObjectOf(const Object& root, const RawImage* square) {
    if (!square) return {};
    // A graphic is a child item of the object it fills, so its parent item identifies that object;
    // children are searched depth first.
    if (root.Item() == square->parentItem()) return root;
    for (const Object& child : root.Children()) {
        if (Object found = ObjectOf(child, square)) return found;
    }
    return {};
}

}  // namespace

PopupLoading::~PopupLoading() {
    if (_singleton == this) _singleton = nullptr;
}

PopupLoading* PopupLoading::Singleton() {
    if (_singleton && _singleton->GetObject() && !_singleton->Destroying()) return _singleton;
    _singleton = nullptr;
    auto* stage = Platform::Scene::Stage::Current();
    if (!stage) return nullptr;
    _singleton = stage->Scenes().FindComponent<PopupLoading>();
    // Taken only once, since a second pass would list each square twice and start two sets of
    // tweens on it.
    if (_singleton && !_singleton->squaresTaken_) {
        _singleton->squaresTaken_ = true;
        for (auto& square : {_singleton->Square1, _singleton->Square2, _singleton->Square3}) {
            _singleton->squares.push_back(square);
        }
    }
    return _singleton;
}

PopupLoading* PopupLoading::Build(Object parent) {
    Object popup = Object::Create("PopupLoading", parent);
    if (!popup) return nullptr;
    if (!parent) {
        popup.SetCanvasScaler({});
        popup.SetSortingOrder(kPopupSortingOrder);
        popup.AddComponent<Popup>();
    }
    auto* loading = popup.AddComponent<PopupLoading>();
    // What it is built with is what a popup found on stage would carry.
    loading->squaresTaken_ = true;
    QPointer<RawImage>* fields[] = {&loading->Square1, &loading->Square2, &loading->Square3};
    for (int i = 0; i < 3; ++i) {
        Object square = Object::Create("Square" + std::to_string(i + 1), popup);
        square.SetAnchors({0.5, 0.5}, {0.5, 0.5});
        square.SetSizeDelta({kSquareSize, kSquareSize});
        // The centres lie at -60, 0 and 60, so squares 40 wide have 20 units between them.
        square.SetLocalPosition({(i - 1) * kSquareGap, 0});
        auto* image = new RawImage(square.Item());
        image->SetColor(QColor(255, 255, 255, 0));
        image->SetRaycastTarget(false);
        *fields[i] = image;
        loading->squares.push_back(image);
    }
    return loading;
}

void PopupLoading::Display(bool display) {
    _display = display;
    // Cancelled before anything else, so that a timer left from an earlier call cannot start a
    // round after hiding or beside the new one.
    repeat_.Cancel();
    if (!display) {
        GetObject().SetActive(false);
        return;
    }
    StartRound();
}

void PopupLoading::StartRound() {
    // Finished tweens are dropped each round so the list does not keep growing; those still
    // running keep their handles.
    std::erase_if(tweens_, [](const Tween::Handle& tween) { return !tween.IsActive(); });
    rounds_.Spawn(Animate());
    repeat_ = Core::Clock::Main().After(repeatTime, [this] { StartRound(); });
}

Core::Task<void> PopupLoading::Animate() {
    GetObject().SetActive(false);
    co_await Core::Clock::Main().Delay(kStepDelay);
    // The popup may have been hidden during the wait, and showing it now would undo that.
    if (!_display) co_return;
    Object popup = GetObject();
    popup.SetActive(true);
    const size_t count = squares.size();
    for (size_t i = 0; i < count; ++i) {
        const QPointer<RawImage> square = squares[i];
        if (!square) continue;
        // The last square goes first; the first starts the brightest.
        const double rank = double(count - 1 - i);
        QColor color = square->Color();
        // With three squares the ranks are 2, 1 and 0: the first starts at alpha 2/3 after 0.2 s,
        // the second at 1/3 after 0.1 s, and the last at 0 without delay.
        color.setAlphaF(float(rank / double(count)));
        square->SetColor(color);
        Bounce(ObjectOf(popup, square), rank * kStepDelay);
        Fade(square, rank * kStepDelay);
    }
}

void PopupLoading::Bounce(Object square, double delay) {
    if (!square) return;
    auto getX = [square] { return square.LocalPosition().x; };
    auto setX = [square](double x) mutable { square.SetLocalPosition({x, square.LocalPosition().y}); };
    // Time and distance are read once, so the way back matches the way out even if the fields
    // change meanwhile. With the defaults a square at -60 goes to -10 in 0.05 s and returns in
    // another 0.05 s.
    const double half = bounceTime * 0.5;
    const double width = bounceWidth;
    tweens_.push_back(Tween::Service::Main()
                          .Play(Tween::To(square.Item(), getX, setX, getX() + width, half))
                          .SetDelay(delay)
                          .OnComplete([this, square, getX, setX, half, width] {
                              tweens_.push_back(Tween::Service::Main().Play(
                                  Tween::To(square.Item(), getX, setX, getX() - width, half)));
                          }));
}

void PopupLoading::Fade(QPointer<RawImage> square, double delay) {
    // The square can be destroyed during the fade; its QPointer then turns null, the getter
    // answers 0 and the setter does nothing.
    auto getAlpha = [square] { return square ? square->Color().alphaF() : 0.0; };
    auto setAlpha = [square](double alpha) {
        if (!square) return;
        QColor color = square->Color();
        color.setAlphaF(float(alpha));
        square->SetColor(color);
    };
    const void* target = square.data();
    tweens_.push_back(Tween::Service::Main()
                          .Play(Tween::To(target, getAlpha, setAlpha, 1.0, kFadeIn))
                          .SetDelay(delay)
                          .OnComplete([this, target, getAlpha, setAlpha] {
                              tweens_.push_back(
                                  Tween::Service::Main().Play(Tween::To(target, getAlpha, setAlpha, 0.0, kFadeOut)));
                          }));
}

}  // namespace Render::View::Popup
