/*
 * Draws a small skeleton into a real window and checks single pixels of what appears. Show builds
 * everything from a slot list: atlas, skeleton data, page image, window and item. The item is then
 * changed through its pose, opacity, parent or player, and each probe grabs the window anew. The
 * skeleton's y axis points up while the window's points down, so skeleton point (x, y) lands on
 * pixel (100 + x, 100 - y). The item is given raw pointers to the skeleton and the player, so it
 * has to be detached before they go.
 */
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include "Core/Clock.h"
#include "Platform/Skeleton/Draw/SkeletonItem.h"

namespace {

using namespace Platform::Skeleton;

// A 200x200 black window with the skeleton's origin at its centre. The page is
// 32x16: region "a" on its left half, "white" on its right.
class SkeletonItemTest : public testing::Test {
protected:
    // Takes the slots as JSON text, so that each test picks its own colours and blend modes. The
    // slots must be named "high" or "tinted" to find their attachments in the skin.
    void Show(const std::string& slotList, bool premultipliedPage, QColor left) {
        std::string atlasText = std::string("page.png\nsize: 32, 16\npma: ") + (premultipliedPage ? "true" : "false") +
                                "\na\nbounds: 0, 0, 16, 16\nwhite\nbounds: 16, 0, 16, 16\n";
        auto atlas = std::make_shared<Atlas>(Atlas::Parse(atlasText, "test.atlas"));
        data_ = ReadSkeletonData(R"({"skeleton":{"spine":"4.1.0"},"bones":[{"name":"root"}],"slots":[)" + slotList +
                                     R"(],"skins":[{"name":"default","attachments":{
                "high":{"a":{"x":20,"y":30,"width":16,"height":16}},
                "tinted":{"white":{"x":-40,"width":16,"height":16}}}}]})",
                                 false, atlas, "test.json");
        skeleton_ = std::make_unique<Skeleton>(data_);
        skeleton_->UpdateWorldTransform();

        // This format holds straight alpha and setPixel stores the channels as given. A
        // premultiplied page therefore needs its colour multiplied by the caller.
        QImage page(32, 16, QImage::Format_ARGB32);
        page.fill(Qt::white);
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) page.setPixel(x, y, left.rgba());
        }
        window_ = std::make_unique<QQuickWindow>();
        window_->setColor(Qt::black);
        window_->resize(200, 200);
        item_ = new Draw::SkeletonItem(window_->contentItem());
        item_->setPosition(QPointF(100, 100));
        item_->SetSkeleton(skeleton_.get());
        item_->SetPages({page});
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    }
    QColor Probe(int x, int y) { return window_->grabWindow().pixelColor(x, y); }
    void TearDown() override {
        // The item is detached while the skeleton still exists. The check lets this run twice, as
        // tests that call it in a loop get it once more from GoogleTest at the end.
        if (item_) item_->SetSkeleton(nullptr);
        item_ = nullptr;  // the window owns it
        window_.reset();
    }

    std::shared_ptr<const SkeletonData> data_;
    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<QQuickWindow> window_;
    Draw::SkeletonItem* item_ = nullptr;
};

// "high" is centred on (20, 30), which is pixel (120, 70), and "tinted" on (-40, 0), which is
// pixel (60, 100). The slot colour is opaque green and multiplies the white region.
constexpr const char* kBoth = R"({"name":"high","bone":"root","attachment":"a"},
    {"name":"tinted","bone":"root","attachment":"white","color":"00ff00ff"})";

TEST_F(SkeletonItemTest, DrawsRegionsWithYUpAndSlotColours) {
    Show(kBoth, false, Qt::red);
    // "a" sits 30 units up: above the origin on screen.
    EXPECT_EQ(Probe(120, 70), QColor(Qt::red));
    // Where the region would be if y were not flipped.
    EXPECT_EQ(Probe(120, 130), QColor(Qt::black));
    // The white region takes its slot's green.
    EXPECT_EQ(Probe(60, 100), QColor(Qt::green));
}

TEST_F(SkeletonItemTest, HalfTransparentPagesBlendTheSameWhetherPremultipliedOrNot) {
    // The same half-transparent red, stored straight and premultiplied.
    for (bool premultiplied : {false, true}) {
        // Both forms should give 255 x 0.5, about 128, over black. Multiplying the premultiplied
        // colour by alpha a second time would give about 64.
        Show(kBoth, premultiplied, premultiplied ? QColor(128, 0, 0, 128) : QColor(255, 0, 0, 128));
        QColor seen = Probe(120, 70);
        EXPECT_NEAR(seen.red(), 128, 3) << premultiplied;
        EXPECT_EQ(seen.green(), 0);
        // Releases the window and the item before the next Show replaces the skeleton.
        TearDown();
    }
}

TEST_F(SkeletonItemTest, ObeysTheItemsOpacityAndVisibility) {
    Show(kBoth, false, Qt::red);
    item_->setOpacity(0.5);
    EXPECT_NEAR(Probe(120, 70).red(), 128, 3);
    item_->setVisible(false);
    EXPECT_EQ(Probe(120, 70), QColor(Qt::black));
}

TEST_F(SkeletonItemTest, BlendModesMixWithWhatIsBehind) {
    struct Case {
        const char* blend;
        // Additive sums the channels and stops at 255, so green stays 255 and red and blue keep
        // the grey's 128. Multiply leaves 128 of the green and none of the others. Screen gives 1
        // - (1 - 0) x (1 - 0.5) for red and blue, about 128.
        QColor seen;  // green over mid grey
    } cases[] = {{"normal", QColor(0, 255, 0)},
                 {"additive", QColor(128, 255, 128)},
                 {"multiply", QColor(0, 128, 0)},
                 {"screen", QColor(128, 255, 128)}};
    for (const auto& c : cases) {
        // "high" has no attachment here, so nothing but the green region is drawn over the grey.
        Show(std::string(R"({"name":"tinted","bone":"root","attachment":"white","color":"00ff00ff","blend":")") +
                 c.blend + R"("},{"name":"high","bone":"root"})",
             false, Qt::red);
        // Set after Show, which makes the window black; the next grab draws with the new
        // background.
        window_->setColor(QColor(128, 128, 128));
        QColor seen = Probe(60, 100);
        EXPECT_NEAR(seen.red(), c.seen.red(), 3) << c.blend;
        EXPECT_NEAR(seen.green(), c.seen.green(), 3) << c.blend;
        EXPECT_NEAR(seen.blue(), c.seen.blue(), 3) << c.blend;
        TearDown();
    }
}

TEST_F(SkeletonItemTest, IsClippedByAClippingParent) {
    Show(kBoth, false, Qt::red);
    // A mask over the left half of the window: the green region shows, the red one does not.
    auto* mask = new QQuickItem(window_->contentItem());
    mask->setSize(QSizeF(100, 200));
    mask->setClip(true);
    // The mask sits at the window's origin, so the item keeps its place on screen under the new
    // parent and the same probes still apply.
    item_->setParentItem(mask);
    EXPECT_EQ(Probe(60, 100), QColor(Qt::green));
    EXPECT_EQ(Probe(120, 70), QColor(Qt::black));
}

TEST_F(SkeletonItemTest, RedrawsANewPoseAfterRefresh) {
    Show(kBoth, false, Qt::red);
    EXPECT_EQ(Probe(120, 70), QColor(Qt::red));
    skeleton_->Bones()[0].rotation = 180;
    // The new rotation reaches the drawing through the world transform, so this comes before the
    // refresh. Half a turn takes (20, 30) to (-20, -30), which is pixel (80, 130).
    skeleton_->UpdateWorldTransform();
    item_->Refresh();
    // Turned half a turn, "a" now sits below and left of the origin.
    EXPECT_EQ(Probe(80, 130), QColor(Qt::red));
    EXPECT_EQ(Probe(120, 70), QColor(Qt::black));
}

TEST_F(SkeletonItemTest, FollowsAPlayerThroughItsAnimation) {
    Show(kBoth, false, Qt::red);
    Core::Clock clock;
    // A full turn in one second, so the step of 0.5 below lands on 180 degrees. The atlas is
    // shared with the first skeleton, so its regions still fit the page the item already has.
    auto data = ReadSkeletonData(R"({"skeleton":{"spine":"4.1.0"},"bones":[{"name":"root"}],
        "slots":[{"name":"high","bone":"root","attachment":"a"}],
        "skins":[{"name":"default","attachments":{"high":{"a":{"x":20,"y":30,"width":16,"height":16}}}}],
        "animations":{"flip":{"bones":{"root":{"rotate":[{"value":0},{"time":1,"value":360}]}}}}})",
                                 false, data_->atlas, "test.json");
    Player player(data, clock);
    item_->Follow(&player);
    player.State().SetAnimation(0, "flip", false);
    clock.Step(0.5);
    EXPECT_EQ(Probe(80, 130), QColor(Qt::red));
    EXPECT_EQ(Probe(120, 70), QColor(Qt::black));
    // The player is local and dies at the end of this test, while the item lives on until
    // TearDown.
    item_->Follow(nullptr);
}

}  // namespace
