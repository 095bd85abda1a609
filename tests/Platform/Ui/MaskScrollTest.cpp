// Masks clip what their object shows; the scroll view moves its content by wheel,
// drag and touch, and reports where it is.
#include <QPainter>
#include <QPointingDevice>
#include <QWheelEvent>

#include "Platform/Ui/Image.h"
#include "Platform/Ui/Mask.h"
#include "Platform/Ui/ScrollView.h"
#include "Stage.h"

namespace Platform::Ui {
namespace {

QImage Solid(QColor color) {
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

class MaskTest : public Testing::Stage {};

TEST_F(MaskTest, ClipsTheObjectsChildrenToItsRectangle) {
    QQuickItem* object = Object({100, 100, 100, 100});
    QQuickItem* child = Object({50, 50, 200, 200}, object);  // reaches past the object
    (new Image(child))->SetSprite(Sprite(Solid(Qt::red)));
    EXPECT_TRUE(Near(Grab(), 250, 250, Qt::red));

    auto* mask = new Mask(object);
    QImage frame = Grab();
    EXPECT_TRUE(Near(frame, 180, 180, Qt::red));
    EXPECT_TRUE(Near(frame, 250, 250, Qt::white));

    mask->SetActive(false);
    EXPECT_TRUE(Near(Grab(), 250, 250, Qt::red));
    mask->SetActive(true);
    delete mask;
    EXPECT_FALSE(object->clip());
    EXPECT_TRUE(Near(Grab(), 250, 250, Qt::red));
}

// A viewport 100 high over a content 400 high: red, green, blue, yellow bands of 100.
class ScrollTest : public Testing::Stage {
protected:
    void SetUp() override {
        Stage::SetUp();
        viewport_ = Object({100, 50, 100, 100});
        new Mask(viewport_);
        content_ = Object({0, 0, 100, 400}, viewport_);
        QImage bands(1, 4, QImage::Format_ARGB32);
        bands.setPixelColor(0, 0, Qt::red);
        bands.setPixelColor(0, 1, Qt::green);
        bands.setPixelColor(0, 2, Qt::blue);
        bands.setPixelColor(0, 3, Qt::yellow);
        for (int i = 0; i < 4; ++i) {
            auto* band = new Image(Object({0, 100.0 * i, 100, 100}, content_));
            band->SetSprite(Sprite(bands, QRectF(0, i, 1, 1)));
        }
        view_ = new ScrollView(viewport_);
        view_->SetContent(content_);
    }
    bool Shows(QColor color) { return Near(Grab(), 150, 100, color); }

    QQuickItem* viewport_ = nullptr;
    QQuickItem* content_ = nullptr;
    ScrollView* view_ = nullptr;
};

void SendWheel(QQuickWindow* window, QPointF at, int angle) {
    QWheelEvent event(at, window->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QGuiApplication::sendEvent(window, &event);
}

TEST_F(ScrollTest, WheelMovesTheContentWithinItsRange) {
    EXPECT_EQ(view_->VerticalNormalizedPosition(), 1);
    EXPECT_TRUE(Shows(Qt::red));

    SendWheel(Window(), {150, 100}, -120);  // one notch towards the user: later content
    EXPECT_NEAR(view_->VerticalNormalizedPosition(), 2.0 / 3, 1e-6);
    EXPECT_TRUE(Shows(Qt::green));

    for (int i = 0; i < 5; ++i) SendWheel(Window(), {150, 100}, -120);
    EXPECT_EQ(view_->VerticalNormalizedPosition(), 0);
    EXPECT_TRUE(Shows(Qt::yellow));

    SendWheel(Window(), {150, 100}, 240);
    EXPECT_NEAR(view_->VerticalNormalizedPosition(), 2.0 / 3, 1e-6);
    SendWheel(Window(), {20, 20}, 120);  // outside the viewport: no effect
    EXPECT_NEAR(view_->VerticalNormalizedPosition(), 2.0 / 3, 1e-6);
}

TEST_F(ScrollTest, DragAndTouchMoveTheContentWithThePointer) {
    QTest::mousePress(Window(), Qt::LeftButton, {}, QPoint(150, 140));
    QTest::mouseMove(Window(), QPoint(150, 90));
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, QPoint(150, 40));
    EXPECT_NEAR(view_->VerticalNormalizedPosition(), 2.0 / 3, 1e-6);  // dragged up by 100
    EXPECT_TRUE(Shows(Qt::green));

    // One device for the process: Qt keeps devices registered until it exits.
    static QPointingDevice* const touchscreen = QTest::createTouchDevice();
    QTest::touchEvent(Window(), touchscreen).press(0, QPoint(150, 60));
    QTest::touchEvent(Window(), touchscreen).move(0, QPoint(150, 110));
    QTest::touchEvent(Window(), touchscreen).release(0, QPoint(150, 110));
    EXPECT_NEAR(view_->VerticalNormalizedPosition(), 5.0 / 6, 1e-6);  // pulled down by 50
}

TEST_F(ScrollTest, PositionCanBeSetAndFollowsTheContentSize) {
    view_->SetVerticalNormalizedPosition(0);
    EXPECT_TRUE(Shows(Qt::yellow));
    view_->SetVerticalNormalizedPosition(1.0 / 3);
    EXPECT_TRUE(Shows(Qt::blue));

    content_->setHeight(80);  // now shorter than the viewport: back to the top, no scrolling
    EXPECT_EQ(view_->VerticalNormalizedPosition(), 1);
    EXPECT_TRUE(Shows(Qt::red));
    view_->MoveContent(-50);
    EXPECT_TRUE(Shows(Qt::red));

    view_->SetContent(nullptr);
    content_->setHeight(400);
    EXPECT_TRUE(Shows(Qt::red));
}

}  // namespace
}  // namespace Platform::Ui
