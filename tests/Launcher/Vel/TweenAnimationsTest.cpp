/*
 * Checks that a QML component swings four rectangles back and forth, and that the swings begin and
 * end when they should. The scene is loaded into a real window, but swing time moves only when a
 * test steps the main clock, so poses can be compared with worked values. Running tweens are
 * counted in the shared tween service, against the number found before the test.
 */
#include "Launcher/Vel/TweenAnimations.h"

#include "Core/Clock.h"
#include "Platform/Tween/Service.h"
#include "Platform/Tween/Track.h"
#include "SnippetFixture.h"
#include "Support/RunUntil.h"

namespace VelTests {
namespace {

using Launcher::Vel::Animations::TweenAnimations;

// %1 takes the component's visible value, which decides whether the swings begin at once.
constexpr auto kScene = R"(Item {
    width: 300; height: 600
    Rectangle { id: a; objectName: "a"; width: 40; height: 40 }
    Rectangle { id: b; objectName: "b"; width: 40; height: 40 }
    Rectangle { id: c; objectName: "c"; width: 40; height: 40 }
    Rectangle { id: e; objectName: "e"; width: 40; height: 40 }
    TweenAnimations { objectName: "swings"; visible: %1; object1: a; object2: b; object3: c; object5: e }
})";

class TweenAnimationsTest : public Snippet {
protected:
    void SetUp() override {
        window_.resize(300, 600);
        window_.show();
        ASSERT_TRUE(Testing::RunUntil([&] { return window_.isExposed(); }));
        before_ = Platform::Tween::Service::Main().ActiveCount();
    }
    // The scene's items live in window_. The inherited root_ would outlast that member, so it is
    // released first.
    void TearDown() override { root_.reset(); }

    static void Step(double seconds) { Core::Clock::Main().Step(seconds); }
    size_t Playing() const { return Platform::Tween::Service::Main().ActiveCount() - before_; }

    QQuickWindow window_;
    size_t before_ = 0;
};

struct Pose {
    double a, b, bScale, c, cScale, e;
};

TEST_F(TweenAnimationsTest, TheItemsSwingBackAndForthForEverOnTheClock) {
    Make(QString(kScene).arg("true"), &window_);
    auto *a = Find("a"), *b = Find("b"), *c = Find("c"), *e = Find("e");
    ASSERT_TRUE(a && b && c && e);
    EXPECT_EQ(Playing(), 4u);  // object4 is unset

    // Angles turn counter-clockwise, so Qt Quick's rotation has the other sign.
    const double half = Platform::Tween::Ease(0.5);
    // One way takes 1.5 s. The first step ends halfway in time, where the pose is the end pose
    // scaled by the eased half; then come the far end, the start and the far end again. Thirty
    // more swings, an even number, taken in one step must land on the same pose.
    const struct {
        double step;
        Pose pose;
    } rows[] = {
        {0.75, {-5 * half, 15 * half, 1 + 0.1 * half, -20 * half, 1 - 0.3 * half, -5 * half}},
        {0.75, {-5, 15, 1.1, -20, 0.7, -5}},
        {1.5, {0, 0, 1, 0, 1, 0}},
        {1.5, {-5, 15, 1.1, -20, 0.7, -5}},
        {30 * TweenAnimations::kSwingSeconds, {-5, 15, 1.1, -20, 0.7, -5}},
    };
    double at = 0;
    for (const auto& row : rows) {
        Step(row.step);
        at += row.step;
        SCOPED_TRACE(at);
        EXPECT_NEAR(a->rotation(), row.pose.a, 1e-9);
        EXPECT_DOUBLE_EQ(a->scale(), 1);
        EXPECT_NEAR(b->rotation(), row.pose.b, 1e-9);
        EXPECT_NEAR(b->scale(), row.pose.bScale, 1e-9);
        EXPECT_NEAR(c->rotation(), row.pose.c, 1e-9);
        EXPECT_NEAR(c->scale(), row.pose.cScale, 1e-9);
        EXPECT_NEAR(e->rotation(), row.pose.e, 1e-9);
    }
    EXPECT_EQ(Playing(), 4u);
}

TEST_F(TweenAnimationsTest, ItStartsWhenFirstShownByTurningTheWindowToLandscape) {
    Make(QString(kScene).arg("false"), &window_);
    auto* swings = Find<TweenAnimations>("swings");
    ASSERT_TRUE(swings);
    Step(0.75);
    EXPECT_FALSE(swings->Started());
    EXPECT_EQ(Playing(), 0u);
    EXPECT_EQ(Find("a")->rotation(), 0);
    EXPECT_EQ(window_.size(), QSize(300, 600));

    swings->setVisible(true);
    // The window system may apply the new size later, so the test waits for it.
    EXPECT_TRUE(Testing::RunUntil([&] { return window_.size() == QSize(600, 300); }))
        << window_.width() << "x" << window_.height();
    EXPECT_EQ(Playing(), 4u);
    // Shown again, it starts nothing more.
    swings->setVisible(false);
    swings->setVisible(true);
    EXPECT_EQ(Playing(), 4u);
}

TEST_F(TweenAnimationsTest, ATweenEndsWithItsItemAndAllEndWithTheComponent) {
    Make(QString(kScene).arg("true"), &window_);
    delete Find("b");
    // One tween fewer, although b both turns and scales: the count goes by item.
    EXPECT_EQ(Playing(), 3u);
    Step(0.75);  // nothing touches the item that is gone

    delete Find<TweenAnimations>("swings");
    EXPECT_EQ(Playing(), 0u);
    const double angle = Find("a")->rotation();
    Step(0.75);
    // The items outlive the component and stay at the angle they had reached.
    EXPECT_EQ(Find("a")->rotation(), angle);
}

}  // namespace
}  // namespace VelTests
