// The fast-forward ring as the player sees it: its fill, its tip and where it sits.
#include "OverlayFixture.h"
#include "Platform/Scene/Input.h"
#include "Render/App/LoadingCycle.h"

namespace OverlayTests {
namespace {

using Render::View::LoadingView::LoadingCycle;

class Ring : public OverlayFixture {};

TEST_F(Ring, IsBuiltOnceAboveEveryCanvasAndGoesWithItsScene) {
    // The first call builds the ring, and later calls in the same scene return that one.
    LoadingCycle* ring = LoadingCycle::Singleton();
    ASSERT_NE(ring, nullptr);
    EXPECT_FALSE(ring->GetObject().ActiveSelf());  // nothing shows before a press fills it
    EXPECT_EQ(LoadingCycle::Singleton(), ring);
    Platform::Scene::Object view = stage_->Scenes().Active().Find("LoadingView");
    ASSERT_TRUE(view);
    EXPECT_EQ(view.SortingOrder(), 32767);
    EXPECT_TRUE(view.Find("LoadingCycle(Clone)/Tip"));
    EXPECT_EQ(view.Find("LoadingCycle(Clone)").GetComponent<LoadingCycle>(), ring);

    NextScene();
    // The old pointer is not compared with the new one, since freed memory may be handed out again
    // at the same address. What counts is that the ring stands in the new scene.
    LoadingCycle* again = LoadingCycle::Singleton();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->GetObject());
    EXPECT_TRUE(stage_->Scenes().Active().Find("LoadingView/LoadingCycle(Clone)"));
}

TEST_F(Ring, ARingAlreadyOnStageIsTaken) {
    auto canvas = Platform::Scene::Object::Create("Canvas");
    // Built under a canvas of its own, this ring is found by Singleton, so no "LoadingView" is
    // created.
    LoadingCycle* placed = LoadingCycle::Build(canvas);
    placed->Display(true);
    EXPECT_EQ(LoadingCycle::Singleton(), placed);
    EXPECT_FALSE(stage_->Scenes().Active().Find("LoadingView"));
}

TEST_F(Ring, TheFillIsClampedAndUncoversTheRing) {
    LoadingCycle* ring = LoadingCycle::Singleton();
    // Hidden first, so that the first row shows SetFill bringing the ring back.
    ring->Display(false);
    const struct { float asked, stored; } rows[] = {{1.7f, 1}, {-0.2f, 0}, {0.25f, 0.25f}};
    for (const auto& row : rows) {
        ring->SetFill(row.asked, "en-US");
        EXPECT_FLOAT_EQ(ring->CurrentPercentage(), row.stored) << row.asked;
        // The mask covers what is still missing: a fill of 0.25 leaves 0.75 masked, and 1.7,
        // stored as 1, leaves nothing.
        EXPECT_NEAR(ring->UImg_Mask->FillAmount(), 1 - row.stored, 1e-6) << row.asked;
        EXPECT_TRUE(ring->GetObject().ActiveSelf());
    }
    ring->Display(false);
    EXPECT_FALSE(ring->GetObject().ActiveSelf());
}

TEST_F(Ring, TheTipFollowsTheLanguage) {
    LoadingCycle* ring = LoadingCycle::Singleton();
    // Upper and lower case do not matter and an underscore is accepted, but the region is needed:
    // "ja" alone gets the English tip, as an empty language does.
    const struct {
        const char* lang;
        const char* tip;
        const char* font;
    } rows[] = {
        {"zh-TW", "長按快進", "NotoSansCJKtc-Medium"},
        {"ZH-tw", "長按快進", "NotoSansCJKtc-Medium"},
        {"ja-JP", "長押しで早送り", "NotoSansCJKjp-Medium"},
        {"th_TH", "กรอไปข้างหน้า", "NotoSansThai-Medium"},
        {"de-DE", "Schneller Vorlauf", "NotoSans-Medium"},
        {"it-IT", "Fast-Forward", "NotoSans-Medium"},
        {"pl-PL", "Fast-Forward", "NotoSans-Medium"},
        {"ja", "Fast-Forward", "NotoSans-Medium"},
        {"", "Fast-Forward", "NotoSans-Medium"},
    };
    for (const auto& row : rows) {
        ring->SetFill(0.5f, row.lang);
        EXPECT_EQ(ring->tip->GetText().toStdString(), row.tip) << row.lang;
        EXPECT_EQ(ring->tip->FontName().toStdString(), row.font) << row.lang;
    }
    // The last row set an empty language, and it reads back as empty rather than as the code of a
    // fallback.
    EXPECT_EQ(ring->Lang(), "");
    EXPECT_EQ(ring->GetLangConfigValue("no such key"), "");
}

TEST_F(Ring, FollowsThePointer) {
    LoadingCycle* ring = LoadingCycle::Singleton();
    ring->SetFill(0.5f, "en-US");
    Run(0.05);
    Platform::Scene::Input::Main().MoveMouse({120, 60});
    // Called by hand, so the ring moves to the pointer without a further frame.
    ring->FollowCursor();
    EXPECT_TRUE(Platform::Scene::Near(ring->GetObject().PivotOnScreen(), {120, 60}, 0.5));
}

}  // namespace
}  // namespace OverlayTests
