// The hidden frame that readies a window's drawing before its first scene.
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include "Platform/Scene/WarmUp.h"
#include "StageFixture.h"

namespace Testing {
namespace {

TEST_F(StageTest, AWarmUpShowsNothingAndIsGoneOnceDrawn) {
    QQuickItem* root = window_->contentItem();
    const qsizetype items = root->childItems().size();
    ASSERT_TRUE(Platform::Scene::WarmUpDrawing(*window_));
    ASSERT_EQ(root->childItems().size(), items + 1);
    // The pixels lie at the top-left corner, over the window's own black.
    const QImage picture = window_->grabWindow();
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) EXPECT_EQ(picture.pixelColor(x, y), QColor(Qt::black)) << x << "," << y;
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return root->childItems().size() == items; }, 5000));
}

TEST(WarmUp, AWindowNotShownIsLeftAlone) {
    QQuickWindow window;
    EXPECT_FALSE(Platform::Scene::WarmUpDrawing(window));
    EXPECT_TRUE(window.contentItem()->childItems().isEmpty());
}

}  // namespace
}  // namespace Testing
