/*
 * Puts an ImageAutoFit inside several kinds of QML item and checks when it stretches that item
 * over its parent. Each test builds a scene with Holder, finds the "picture" in it and compares
 * its geometry, mostly through Fills. Image types are fitted whenever they become visible; other
 * items must keep the geometry the scene gave them.
 */
#include "Launcher/Vel/ImageAutoFit.h"

#include <QQmlProperty>

#include "SnippetFixture.h"

namespace VelTests {
namespace {

using ImageAutoFitTest = Snippet;

// The item starts with a centring anchor, a margin, its own size and a top-left origin, so a fit
// has to overcome all of them before Fills holds.
QString Holder(const QString& type, bool visible = true) {
    return QString(R"(Item {
    width: 400; height: 300
    Item { id: corner; width: 10; height: 10 }
    %1 {
        objectName: "picture"
        visible: %2
        x: 30; y: 40; width: 50; height: 60
        anchors.centerIn: corner
        anchors.leftMargin: 7
        transformOrigin: Item.TopLeft
        ImageAutoFit { objectName: "fit" }
    }
})")
        .arg(type, visible ? "true" : "false");
}

bool Fills(QQuickItem* item) {
    return item->position() == QPointF(0, 0) && item->size() == item->parentItem()->size() &&
           item->transformOrigin() == QQuickItem::Center;
}

TEST_F(ImageAutoFitTest, AnImageIsStretchedOverItsParentAndFollowsIt) {
    for (const char* type : {"Image", "AnimatedImage", "BorderImage"}) {
        SCOPED_TRACE(type);
        Make(Holder(type));
        auto* picture = Find("picture");
        ASSERT_TRUE(picture);
        EXPECT_TRUE(Fills(picture)) << picture->x() << "," << picture->y() << " " << picture->width() << "x"
                                    << picture->height();
        // Nothing asks for a new fit here, so the picture must follow its parent's resize by
        // itself.
        root_->setSize({500, 200});
        EXPECT_EQ(picture->size(), QSizeF(500, 200));
        EXPECT_EQ(picture->position(), QPointF(0, 0));
    }
}

TEST_F(ImageAutoFitTest, ItFitsEachTimeItIsShownAndNotWhileHidden) {
    Make(Holder("Image", false));
    auto* picture = Find("picture");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->size(), QSizeF(50, 60));
    EXPECT_EQ(picture->transformOrigin(), QQuickItem::TopLeft);

    picture->setVisible(true);
    EXPECT_TRUE(Fills(picture));

    // Taken off its parent while hidden, it is put back when shown again.
    picture->setVisible(false);
    // With the anchor gone the picture keeps the 20 by 20 set next, and only a new fit on showing
    // can make Fills true.
    QQmlProperty(picture, "anchors.fill").reset();
    picture->setSize({20, 20});
    picture->setVisible(true);
    EXPECT_TRUE(Fills(picture));
}

TEST_F(ImageAutoFitTest, InsideSomethingThatIsNoImageItDoesNothing) {
    for (const char* type : {"Rectangle", "Item"}) {
        SCOPED_TRACE(type);
        Make(Holder(type));
        auto* holder = Find("picture");
        auto* fit = Find<Launcher::Vel::ImageAutoFit>("fit");
        ASSERT_TRUE(holder && fit);
        EXPECT_EQ(fit->Image(), nullptr);
        fit->AdjustToFit();
        // Still centred on the corner, at its own size.
        EXPECT_EQ(holder->size(), QSizeF(50, 60));
        // The corner's centre is (5, 5). Half of 50 by 60 is 25 by 30, which gives 5 - 25 = -20
        // and 5 - 30 = -25.
        EXPECT_EQ(holder->position(), QPointF(-20, -25));
        EXPECT_EQ(holder->transformOrigin(), QQuickItem::TopLeft);
    }
}

}  // namespace
}  // namespace VelTests
