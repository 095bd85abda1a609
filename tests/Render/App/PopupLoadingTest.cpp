// The loading popup's rounds, and the orientation rule of popup canvases.
#include <algorithm>

#include "OverlayFixture.h"
#include "Render/App/Popup.h"
#include "Render/App/PopupLoading.h"

namespace OverlayTests {
namespace {

using Platform::Scene::Object;
using Render::View::Popup::Popup;
using Render::View::Popup::PopupLoading;

class LoadingPopup : public OverlayFixture {
protected:
    static Object SquareObject(PopupLoading* popup, int n) {
        return popup->GetObject().Find("Square" + std::to_string(n));
    }
    static double X(PopupLoading* popup, int n) { return SquareObject(popup, n).LocalPosition().x; }
};

TEST_F(LoadingPopup, IsFoundOnStageWithItsSquaresTakenOnce) {
    EXPECT_EQ(PopupLoading::Singleton(), nullptr);
    PopupLoading* built = PopupLoading::Build();
    ASSERT_EQ(PopupLoading::Singleton(), built);
    EXPECT_EQ(PopupLoading::Singleton(), built);
    ASSERT_EQ(built->squares.size(), 3u);
    EXPECT_EQ(built->squares[2], built->Square3);
    NextScene();
    EXPECT_EQ(PopupLoading::Singleton(), nullptr);
}

// Frames of 0.04 s never land on the 0.1 s marks of a round, so each check below holds
// whichever side of a mark the clock's sums fall.
constexpr double kFrame = 0.04;

TEST_F(LoadingPopup, ARoundSendsTheLastSquareFirstAndBringsEveryOneBack) {
    PopupLoading* popup = PopupLoading::Build();
    const double start[] = {X(popup, 1), X(popup, 2), X(popup, 3)};
    popup->Display(true);
    EXPECT_FALSE(popup->GetObject().ActiveSelf());  // each round starts hidden
    Run(0.12, kFrame);
    EXPECT_TRUE(popup->GetObject().ActiveSelf());
    EXPECT_NEAR(popup->Square1->Color().alphaF(), 2.0 / 3, 0.01);
    EXPECT_NEAR(popup->Square2->Color().alphaF(), 1.0 / 3, 0.01);

    Run(0.04, kFrame);  // the square without a delay is all the way out; the others wait
    EXPECT_NEAR(X(popup, 3), start[2] + 50, 1e-6);
    EXPECT_NEAR(X(popup, 2), start[1], 1e-6);
    EXPECT_NEAR(X(popup, 1), start[0], 1e-6);

    double brightest = 0;
    for (int frame = 0; frame < 18; ++frame) {  // to 0.88 s
        Run(kFrame, kFrame);
        brightest = std::max(brightest, double(popup->Square3->Color().alphaF()));
    }
    for (int n = 1; n <= 3; ++n) EXPECT_NEAR(X(popup, n), start[n - 1], 1e-6) << n;
    EXPECT_NEAR(brightest, 1, 0.01);
    Run(0.08, kFrame);  // fading out again before the next round
    EXPECT_LT(popup->Square3->Color().alphaF(), 0.5);
}

TEST_F(LoadingPopup, RoundsRepeatWhileDisplayedAndStopWhenHidden) {
    PopupLoading* popup = PopupLoading::Build();
    popup->Display(true);
    Run(0.52, kFrame);
    EXPECT_TRUE(popup->GetObject().ActiveSelf());
    Run(0.52, kFrame);  // the second round begins hidden
    EXPECT_FALSE(popup->GetObject().ActiveSelf());
    Run(0.16, kFrame);
    EXPECT_TRUE(popup->GetObject().ActiveSelf());

    popup->Display(false);
    EXPECT_FALSE(popup->GetObject().ActiveSelf());
    for (int i = 0; i < 6; ++i) {
        Run(0.52, kFrame);
        EXPECT_FALSE(popup->GetObject().ActiveSelf());
    }
}

TEST_F(LoadingPopup, HidingRightAfterShowingShowsNothing) {
    PopupLoading* popup = PopupLoading::Build();
    popup->Display(true);
    popup->Display(false);
    Run(1.5);
    EXPECT_FALSE(popup->GetObject().ActiveSelf());
}

TEST_F(LoadingPopup, TheRoundsGoWithThePopup) {
    PopupLoading* popup = PopupLoading::Build();
    popup->Display(true);
    Run(0.15);
    popup->GetObject().Destroy();
    Run(2);
    EXPECT_EQ(PopupLoading::Singleton(), nullptr);
}

TEST(PopupMatch, LandscapeAndSquareScreensMatchTheHeight) {
    const struct {
        double width, height, match;
    } rows[] = {{1080, 1920, 0}, {1920, 1080, 1}, {1000, 1000, 1}, {1999, 1000, 1}, {999, 1000, 0}, {100, 0, 0}};
    for (const auto& row : rows) {
        EXPECT_EQ(Popup::MatchFor({row.width, row.height}), row.match) << row.width << "x" << row.height;
    }
}

TEST_F(LoadingPopup, APopupCanvasFollowsTheWindowsTurn) {
    PopupLoading* popup = PopupLoading::Build();
    Object canvas = popup->GetObject();
    EXPECT_EQ(canvas.GetCanvasScaler()->match, 1);
    // The window reports its new size through its event loop; the canvas follows it there.
    const struct {
        int width, height;
        double match;
    } turns[] = {{270, 480, 0}, {400, 400, 1}, {270, 480, 0}, {480, 270, 1}};
    for (const auto& turn : turns) {
        window_->resize(turn.width, turn.height);
        EXPECT_TRUE(QTest::qWaitFor([&] { return canvas.GetCanvasScaler()->match == turn.match; }))
            << turn.width << "x" << turn.height;
    }
}

}  // namespace
}  // namespace OverlayTests
