// Image controls on a real window: which pixels a sprite, its sub-rectangle, an
// override, a tint, a fill and nine-slice borders produce.
#include <QPainter>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "Platform/Ui/Image.h"
#include "Stage.h"

namespace Platform::Ui {
namespace {

// 40 by 40: red, green above; blue, yellow below.
QImage Quadrants() {
    QImage image(40, 40, QImage::Format_ARGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, 20, 20, Qt::red);
    painter.fillRect(20, 0, 20, 20, Qt::green);
    painter.fillRect(0, 20, 20, 20, Qt::blue);
    painter.fillRect(20, 20, 20, 20, Qt::yellow);
    return image;
}

// 100 by 100 in columns a pixel wide, black and white by turns.
QImage Stripes() {
    QImage image(100, 100, QImage::Format_RGB32);
    for (int x = 0; x < 100; ++x) {
        for (int y = 0; y < 100; ++y) image.setPixel(x, y, x % 2 ? 0xffffffff : 0xff000000);
    }
    return image;
}

QImage Solid(QSize size, QColor color) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

// An image whose pixels note the thread that frees them.
struct Freeing {
    std::vector<uchar> pixels;
    std::atomic<bool> freed = false;
    std::thread::id by;
};

QImage Noted(int side, Freeing& freeing) {
    freeing.pixels.assign(size_t(side) * side * 4, 0xff);
    return QImage(
        freeing.pixels.data(), side, side, side * 4, QImage::Format_ARGB32,
        [](void* info) {
            auto* noted = static_cast<Freeing*>(info);
            noted->by = std::this_thread::get_id();
            noted->freed = true;
        },
        &freeing);
}

class ImageTest : public Testing::Stage {
protected:
    // The image covers window pixels 100..199 both ways.
    Image* MakeImage() { return new Image(Object({100, 100, 100, 100})); }
};

TEST_F(ImageTest, SubRectangleAndOverrideSpriteDrawTheirPixels) {
    const QImage sheet = Quadrants();
    Image* image = MakeImage();
    image->SetSprite(Sprite(sheet, QRectF(20, 0, 20, 20)));
    QImage frame = Grab();
    for (QPoint p : {QPoint(104, 104), QPoint(150, 150), QPoint(195, 195)}) {
        EXPECT_TRUE(Near(frame, p.x(), p.y(), Qt::green)) << p.x() << "," << p.y();
    }
    EXPECT_TRUE(Near(frame, 95, 150, Qt::white));

    image->SetOverrideSprite(Sprite(sheet, QRectF(0, 20, 20, 20)));
    EXPECT_TRUE(Near(Grab(), 150, 150, Qt::blue));
    image->SetOverrideSprite(Sprite());
    EXPECT_TRUE(Near(Grab(), 150, 150, Qt::green));
}

TEST_F(ImageTest, ABigPictureLetGoIsFreedOffTheMainThread) {
    Freeing big, small;
    Image* image = MakeImage();
    image->SetSprite(Sprite(Noted(1024, big)));
    Grab();
    image->SetSprite(Sprite(Noted(16, small)));
    Grab();
    image->SetSprite(Sprite());
    // A small one costs nothing to free where it is let go.
    EXPECT_TRUE(small.freed);
    EXPECT_EQ(small.by, std::this_thread::get_id());
    for (int i = 0; i < 500 && !big.freed; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_TRUE(big.freed);
    EXPECT_NE(big.by, std::this_thread::get_id());
}

TEST_F(ImageTest, FollowsTheSizeOfItsObject) {
    Image* image = MakeImage();
    image->SetColor(Qt::black);
    EXPECT_TRUE(Near(Grab(), 190, 190, Qt::black));
    image->parentItem()->setSize({50, 50});
    const QImage frame = Grab();
    EXPECT_TRUE(Near(frame, 140, 140, Qt::black));
    EXPECT_TRUE(Near(frame, 160, 160, Qt::white));
}

TEST_F(ImageTest, SpritesOfOneImageShareOneTexture) {
    const QImage sheet = Quadrants();
    Image* first = MakeImage();
    first->SetSprite(Sprite(sheet, QRectF(0, 0, 20, 20)));
    auto* second = new Image(Object({250, 100, 50, 50}));
    second->SetSprite(Sprite(sheet, QRectF(20, 20, 20, 20)));
    QImage frame = Grab();
    EXPECT_TRUE(Near(frame, 150, 150, Qt::red));
    EXPECT_TRUE(Near(frame, 275, 125, Qt::yellow));
    EXPECT_EQ(SharedTextureCount(Window()), 1u);

    second->SetSprite(Sprite(Solid({4, 4}, Qt::black)));
    Grab();
    EXPECT_EQ(SharedTextureCount(Window()), 2u);
    delete first->parentItem();
    delete second->parentItem();
    Grab();
    EXPECT_EQ(SharedTextureCount(Window()), 0u);
}

// Software rendering draws an unfiltered picture markedly faster; it is only drawn so where that
// changes no pixel.
TEST_F(ImageTest, AFittedSpriteIsDrawnPixelForPixelOnlyWhereItLandsOnWholePixelsAtItsSize) {
    struct Case {
        const char* what;
        bool fitted;
        QPointF at;
        qreal scale;
        qreal rotation;
        bool exact;
    };
    const Case cases[] = {
        {"fitted, at its size on whole pixels", true, {100, 100}, 1, 0, true},
        {"not fitted", false, {100, 100}, 1, 0, false},
        {"between pixels", true, {100.5, 100}, 1, 0, false},
        {"scaled", true, {100, 100}, 0.5, 0, false},
        {"turned", true, {100, 100}, 1, 10, false},
    };
    for (const Case& c : cases) {
        QQuickItem* object = Object({c.at, QSizeF(100, 100)});
        object->setTransformOrigin(QQuickItem::TopLeft);
        object->setScale(c.scale);
        object->setRotation(c.rotation);
        auto* image = new Image(object);
        const Sprite sprite(Stripes());
        image->SetSprite(c.fitted ? sprite.Fitted() : sprite);
        const QImage frame = Grab();
        DrawFrames(1);
        EXPECT_EQ(image->DrawnPixelForPixel(), c.exact) << c.what;
        if (c.exact) {
            for (int x : {100, 101, 150, 151, 198, 199}) {
                EXPECT_TRUE(Near(frame, x, 150, x % 2 ? Qt::white : Qt::black, 0)) << x;
            }
        }
        delete object;
    }
}

// Moving or zooming a scene object changes no image under it, so each image checks its
// scale at every frame while its sprite is fitted.
TEST_F(ImageTest, AFittedSpriteMovedOrZoomedIsFilteredAgainAndAsksOnceForASharperOne) {
    QQuickItem* object = Object({100, 100, 100, 100});
    auto* image = new Image(object);
    QSignalSpy sharper(image, &Image::sharperWanted);
    image->SetSprite(Sprite(Stripes()).Fitted());
    DrawFrames(1);
    ASSERT_TRUE(image->DrawnPixelForPixel());
    object->setX(100.5);
    DrawFrames(2);
    EXPECT_FALSE(image->DrawnPixelForPixel());
    object->setX(100);
    DrawFrames(2);
    EXPECT_TRUE(image->DrawnPixelForPixel());

    object->setScale(1.05);
    DrawFrames(2);
    EXPECT_EQ(sharper.count(), 0);  // a little larger is not worth another decoding
    object->setScale(1.5);
    DrawFrames(2);
    EXPECT_EQ(sharper.count(), 1);
    EXPECT_FALSE(image->DrawnPixelForPixel());
    object->setScale(1.6);
    DrawFrames(2);
    EXPECT_EQ(sharper.count(), 1);

    // The next fitted sprite may ask again; one that is not fitted never does.
    image->SetSprite(Sprite(Stripes()).Fitted());
    DrawFrames(2);
    EXPECT_EQ(sharper.count(), 2);
    image->SetSprite(Sprite(Stripes()));
    object->setScale(3);
    DrawFrames(2);
    EXPECT_EQ(sharper.count(), 2);
}

// Freeing a picture's texture takes the render thread a millisecond or two, which a click's frame
// should not wait for.
TEST_F(ImageTest, ATextureLetGoOfInAFrameIsFreedOnceTheFrameHasEnded) {
    Image* image = MakeImage();
    image->SetSprite(Sprite(Solid({64, 64}, Qt::red)));
    DrawFrames(1);
    // The most that any frame from here on held back: a frame with nothing to drop may follow.
    std::atomic<size_t> waiting = 0;
    QObject::connect(
        Window(), &QQuickWindow::afterRendering, Window(),
        [&] { waiting = std::max<size_t>(waiting, RetiredTextureCount(Window())); }, Qt::DirectConnection);
    image->SetSprite(Sprite(Solid({64, 64}, Qt::blue)));
    DrawFrames(1);
    EXPECT_EQ(waiting, 1u);
    for (int i = 0; i < 500 && RetiredTextureCount(Window()) > 0; ++i) QTest::qWait(2);
    EXPECT_EQ(RetiredTextureCount(Window()), 0u);
    EXPECT_EQ(SharedTextureCount(Window()), 1u);
    // A grab draws outside the frame loop, and leaves nothing waiting either.
    image->SetSprite(Sprite(Solid({64, 64}, Qt::green)));
    EXPECT_TRUE(Near(Grab(), 150, 150, Qt::green));
    EXPECT_EQ(RetiredTextureCount(Window()), 0u);
}

// A texture uploaded ahead of the first draw is the one the image then draws from; it goes
// once neither the holder nor the image holds it.
TEST_F(ImageTest, APreparedTextureIsDrawnAndGoesWithItsLastHolder) {
    ASSERT_TRUE(CanPrepareTextures(*Window()));
    const QImage sheet = Quadrants();
    PreparedTexture prepared = PrepareTexture(*Window(), sheet);
    ASSERT_TRUE(QTest::qWaitFor([&] { return prepared.Ready(); }));
    EXPECT_EQ(SharedTextureCount(Window()), 1u);

    Image* image = MakeImage();
    image->SetSprite(Sprite(sheet, QRectF(20, 0, 20, 20)));
    QImage frame = Grab();
    EXPECT_TRUE(Near(frame, 150, 150, Qt::green));
    image->SetSprite(Sprite(sheet));
    frame = Grab();
    EXPECT_TRUE(Near(frame, 110, 110, Qt::red));
    EXPECT_TRUE(Near(frame, 190, 190, Qt::yellow));
    EXPECT_EQ(SharedTextureCount(Window()), 1u);

    prepared = {};
    Grab();
    EXPECT_EQ(SharedTextureCount(Window()), 1u);  // the image still draws from it
    delete image->parentItem();
    Grab();
    EXPECT_EQ(SharedTextureCount(Window()), 0u);

    // Let go before any image used it.
    PreparedTexture unused = PrepareTexture(*Window(), Solid({8, 8}, Qt::black));
    ASSERT_TRUE(QTest::qWaitFor([&] { return unused.Ready(); }));
    unused = {};
    EXPECT_TRUE(QTest::qWaitFor([&] { return SharedTextureCount(Window()) == 0; }));
}

// A picture without alpha is drawn in the opaque pass at full opacity; faded by its colour
// or by a parent it blends as any other, whether its texture was uploaded ahead or not.
TEST_F(ImageTest, APictureWithoutAlphaStillFades) {
    for (const bool ahead : {false, true}) {
        SCOPED_TRACE(ahead ? "uploaded ahead" : "uploaded when drawn");
        const QImage picture = Solid({8, 8}, ahead ? Qt::blue : Qt::red).convertToFormat(QImage::Format_RGB32);
        const QColor half = ahead ? QColor(127, 127, 255) : QColor(255, 127, 127);
        PreparedTexture prepared;
        if (ahead) {
            prepared = PrepareTexture(*Window(), picture);
            ASSERT_TRUE(QTest::qWaitFor([&] { return prepared.Ready(); }));
        }
        Image* image = MakeImage();
        image->SetSprite(Sprite(picture));
        EXPECT_TRUE(Near(Grab(), 150, 150, ahead ? Qt::blue : Qt::red));
        image->parentItem()->setOpacity(0.5);
        EXPECT_TRUE(Near(Grab(), 150, 150, half));
        image->parentItem()->setOpacity(1);
        image->SetColor(QColor(255, 255, 255, 128));
        EXPECT_TRUE(Near(Grab(), 150, 150, half));
        delete image->parentItem();
    }
}

TEST_F(ImageTest, ColourTintsTheSpriteOrFillsWithoutOne) {
    Image* image = MakeImage();
    image->SetColor(QColor(255, 0, 0, 128));
    EXPECT_TRUE(Near(Grab(), 150, 150, QColor(255, 127, 127)));  // half red over white

    image->SetSprite(Sprite(Solid({8, 8}, Qt::white)));
    image->SetColor(QColor(0, 0, 255));
    EXPECT_TRUE(Near(Grab(), 150, 150, Qt::blue));
}

TEST_F(ImageTest, FillShowsThePartTheAmountAsksFor) {
    struct Case {
        FillMethod method;
        FillOrigin origin;
        qreal amount;
        bool clockwise;
        std::vector<QPoint> filled;  // offsets inside the 100 by 100 image
        std::vector<QPoint> empty;
    };
    const Case cases[] = {
        {FillMethod::Horizontal, 0, 0.5, true, {{10, 50}, {45, 50}}, {{55, 50}, {90, 50}}},
        {FillMethod::Horizontal, 1, 0.25, true, {{90, 50}}, {{70, 50}, {10, 50}}},
        {FillMethod::Vertical, 0, 0.25, true, {{50, 90}}, {{50, 70}, {50, 10}}},
        {FillMethod::Vertical, 1, 0.5, true, {{50, 10}}, {{50, 60}}},
        // A quarter clockwise from the top: the upper right quarter.
        {FillMethod::Radial360, 2, 0.25, true, {{75, 25}}, {{25, 25}, {25, 75}, {75, 75}}},
        // Half clockwise from the bottom: the left half on screen.
        {FillMethod::Radial360, 0, 0.5, true, {{25, 25}, {25, 75}}, {{75, 25}, {75, 75}}},
        {FillMethod::Radial360, 0, 0.5, false, {{75, 25}, {75, 75}}, {{25, 25}, {25, 75}}},
        {FillMethod::Radial360, 1, 0.75, true, {{75, 75}, {25, 75}, {25, 25}}, {{75, 25}}},
        {FillMethod::Radial360, 2, 0, true, {}, {{50, 20}, {75, 75}}},
    };
    Image* image = MakeImage();
    image->SetSprite(Sprite(Solid({10, 10}, Qt::black)));
    image->SetType(ImageType::Filled);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << int(c.method) << "/" << c.origin << "/" << c.amount << "/" << c.clockwise);
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillAmount(c.amount);
        image->SetFillClockwise(c.clockwise);
        const QImage frame = Grab();
        for (QPoint p : c.filled)
            EXPECT_TRUE(Near(frame, 100 + p.x(), 100 + p.y(), Qt::black)) << p.x() << "," << p.y();
        for (QPoint p : c.empty) EXPECT_TRUE(Near(frame, 100 + p.x(), 100 + p.y(), Qt::white)) << p.x() << "," << p.y();
    }
}

TEST_F(ImageTest, PreserveAspectFitsTheSpriteInsideTheBox) {
    Image* image = MakeImage();
    image->SetSprite(Sprite(Solid({40, 20}, Qt::black)));
    image->SetPreserveAspect(true);
    QImage frame = Grab();
    EXPECT_TRUE(Near(frame, 150, 110, Qt::white));
    EXPECT_TRUE(Near(frame, 150, 150, Qt::black));
    EXPECT_TRUE(Near(frame, 150, 190, Qt::white));
    image->SetAspectAlign({0.5, 0});
    frame = Grab();
    EXPECT_TRUE(Near(frame, 150, 110, Qt::black));
    EXPECT_TRUE(Near(frame, 150, 160, Qt::white));
}

TEST_F(ImageTest, NineSliceKeepsCornersAndStretchesTheMiddle) {
    // 30 by 30: red corners, blue edges, green middle, borders of 10.
    QImage framed = Solid({30, 30}, Qt::blue);
    {
        QPainter painter(&framed);
        painter.fillRect(10, 10, 10, 10, Qt::green);
        for (QPoint corner : {QPoint(0, 0), QPoint(20, 0), QPoint(0, 20), QPoint(20, 20)}) {
            painter.fillRect(QRect(corner, QSize(10, 10)), Qt::red);
        }
    }
    Image* image = MakeImage();
    image->SetSprite(Sprite(framed, {}, QMarginsF(10, 10, 10, 10)));
    image->SetType(ImageType::Sliced);
    const QImage frame = Grab();
    EXPECT_TRUE(Near(frame, 104, 104, Qt::red));
    EXPECT_TRUE(Near(frame, 195, 195, Qt::red));
    EXPECT_TRUE(Near(frame, 150, 104, Qt::blue));
    EXPECT_TRUE(Near(frame, 104, 150, Qt::blue));
    EXPECT_TRUE(Near(frame, 130, 130, Qt::green));  // stretched: green well past pixel 20
    EXPECT_TRUE(Near(frame, 170, 170, Qt::green));
}

TEST_F(ImageTest, RawImageShowsItsTextureRectangle) {
    auto* raw = new RawImage(Object({100, 100, 100, 100}));
    raw->SetImage(Quadrants());
    QImage frame = Grab();
    EXPECT_TRUE(Near(frame, 125, 125, Qt::red));
    EXPECT_TRUE(Near(frame, 175, 175, Qt::yellow));
    raw->SetUvRect({0.5, 0, 0.5, 0.5});
    frame = Grab();
    EXPECT_TRUE(Near(frame, 110, 110, Qt::green));
    EXPECT_TRUE(Near(frame, 190, 190, Qt::green));
}

}  // namespace
}  // namespace Platform::Ui
