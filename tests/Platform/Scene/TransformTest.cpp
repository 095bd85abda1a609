// Placement, pivot, rotation, flips, group alpha and sorting, read back from
// the drawn window.
#include <QDir>
#include <QTemporaryDir>

#include "StageFixture.h"

namespace Testing {
namespace {

using Platform::Scene::CanvasScaler;
using Platform::Scene::Object;
using Platform::Scene::Vec2;

// Compares channel by channel and ignores alpha. The tolerance absorbs the rounding of blending
// and drawing.
bool IsColor(QColor actual, QColor expected, int tolerance = 3) {
    return std::abs(actual.red() - expected.red()) <= tolerance &&
           std::abs(actual.green() - expected.green()) <= tolerance &&
           std::abs(actual.blue() - expected.blue()) <= tolerance;
}

// The rect in y-up parent coordinates: left, bottom, width, height.
struct Placement {
    // The inputs. The size is the span between the anchors plus sizeDelta, so with both anchors at
    // one point sizeDelta is the size itself.
    Vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    double left, bottom, width, height;
    friend void PrintTo(const Placement& row, std::ostream* out) {
        *out << "pivot " << row.pivot.x << "," << row.pivot.y << " size " << row.width << "x" << row.height;
    }
};

class RectLayout : public StageTest, public ::testing::WithParamInterface<Placement> {};

TEST_P(RectLayout, PlacesTheRectFromAnchorsPivotAndSize) {
    const auto& row = GetParam();
    auto object = Object::Create("o", canvas_);
    object.SetAnchors(row.anchorMin, row.anchorMax);
    object.SetPivot(row.pivot);
    object.SetSizeDelta(row.sizeDelta);
    object.SetAnchoredPosition(row.anchored);
    auto* item = object.Item();
    EXPECT_DOUBLE_EQ(item->x(), row.left);
    // Qt measures y downwards to the item's top edge, so the bottom has to be converted. In the
    // second row y is 240 and the height 40, and 300 - 240 - 40 gives 20.
    EXPECT_DOUBLE_EQ(kHeight - item->y() - item->height(), row.bottom);
    EXPECT_DOUBLE_EQ(item->width(), row.width);
    EXPECT_DOUBLE_EQ(item->height(), row.height);
    EXPECT_TRUE(Near(object.Size(), {row.width, row.height}));
}

// In the last row the anchors span 400 x 150, and -20 on each axis leaves 380 x 130. Its centre
// pivot lies at (200, 75), so left is 200 - 190 = 10 and bottom is 75 - 65 = 10. In the third row
// the pivot is the corner at (395, 295), which puts left at 375 and bottom at 285.
INSTANTIATE_TEST_SUITE_P(Placements, RectLayout,
                         ::testing::Values(
                             // Centred on the parent's centre, the default.
                             Placement{{0.5, 0.5}, {0.5, 0.5}, {0.5, 0.5}, {0, 0}, {100, 50}, 150, 125, 100, 50},
                             // Anchored bottom-left, moved up and right: y grows upwards.
                             Placement{{0, 0}, {0, 0}, {0, 0}, {10, 20}, {30, 40}, 10, 20, 30, 40},
                             // Top-right corner pivot at the top-right anchor.
                             Placement{{1, 1}, {1, 1}, {1, 1}, {-5, -5}, {20, 10}, 375, 285, 20, 10},
                             // Stretched over the bottom half, inset 10 on each side.
                             Placement{{0, 0}, {1, 0.5}, {0.5, 0.5}, {0, 0}, {-20, -20}, 10, 10, 380, 130}));

TEST_F(StageTest, LocalPositionIsThePivotsOffsetFromTheParentsPivot) {
    auto parent = Box("parent", canvas_, Qt::white, {200, 100}, {100, 100}, {0, 0});
    auto child = Object::Create("child", parent);
    child.SetAnchors({1, 1}, {1, 1});
    child.SetLocalPosition({50, 25});
    // The child's anchor is the parent's top-right corner, (200, 100) from the parent's
    // bottom-left pivot. The offset from the anchor is therefore (50 - 200, 25 - 100). On screen
    // the parent's pivot is at (100, 100), which puts the child's at (150, 125).
    EXPECT_TRUE(Near(child.AnchoredPosition(), {-150, -75}));
    EXPECT_TRUE(Near(child.LocalPosition(), {50, 25}));
    EXPECT_TRUE(Near(child.PivotOnScreen(), {150, 125}));
    EXPECT_TRUE(Near(parent.ScreenToLocal({150, 125}), {50, 25}));

    // Moved under a half-size parent elsewhere, keeping its place on screen or its settings.
    auto storage = Object::Create("storage", canvas_);
    storage.SetScale({0.5, 0.5});
    storage.SetAnchoredPosition({-100, 50});
    // With true the child keeps its place on screen, so its local and anchored positions are
    // recomputed for the new parent.
    child.SetParent(storage, true);
    EXPECT_TRUE(Near(child.PivotOnScreen(), {150, 125}));
    // The storage's pivot is at (100, 200) on screen; (50, -75) pixels from it are (100, -150) half-size units.
    EXPECT_TRUE(Near(child.LocalPosition(), {100, -150}));
    const Vec2 anchored = child.AnchoredPosition();
    // Without the flag the anchored position is kept and the place on screen changes. The parent's
    // top-right corner is at (300, 200) on screen, and an anchored position of (50, -200) from
    // there gives (350, 0).
    child.SetParent(parent);
    EXPECT_TRUE(Near(child.AnchoredPosition(), anchored));
    EXPECT_TRUE(Near(child.PivotOnScreen(), {350, 0}));
}

struct Turn {
    const char* name;
    Vec2 pivot;
    double degrees;
    Vec2 scale;
    Vec2 lit;   // a point the bar covers
    Vec2 dark;  // a point it would cover unturned, unflipped
    friend void PrintTo(const Turn& row, std::ostream* out) { *out << row.name; }
};

class PivotRotationFlip : public StageTest, public ::testing::WithParamInterface<Turn> {};

// A 100 x 20 bar whose pivot sits at the window's centre (200, 150).
TEST_P(PivotRotationFlip, TurnsAndMirrorsAboutThePivot) {
    const auto& row = GetParam();
    // With the left pivot the plain bar covers x 200 to 300 and y 140 to 160. Turned by 90 degrees
    // it covers y 150 to 250, so (200, 230) is lit and (280, 150) is dark. At half width about the
    // centre it shrinks from x 150 to 250 to x 175 to 225, which separates 220 from 240.
    auto bar = Box("bar", canvas_, Qt::red, {100, 20}, {200, 150}, row.pivot);
    bar.SetRotation(row.degrees);
    bar.SetScale(row.scale);
    EXPECT_TRUE(IsColor(Pixel(row.lit.x, row.lit.y), Qt::red)) << row.name;
    EXPECT_TRUE(IsColor(Pixel(row.dark.x, row.dark.y), Qt::black)) << row.name;
}

INSTANTIATE_TEST_SUITE_P(
    Turns, PivotRotationFlip,
    ::testing::Values(Turn{"plain", {0, 0.5}, 0, {1, 1}, {280, 150}, {120, 150}},
                      Turn{"quarter turn counter-clockwise", {0, 0.5}, 90, {1, 1}, {200, 230}, {280, 150}},
                      Turn{"quarter turn clockwise", {0, 0.5}, -90, {1, 1}, {200, 70}, {280, 150}},
                      Turn{"mirrored about a left pivot", {0, 0.5}, 0, {-1, 1}, {120, 150}, {280, 150}},
                      Turn{"bottom pivot mirrored upside down", {0.5, 0}, 0, {1, -1}, {200, 140}, {200, 160}},
                      Turn{"centre pivot, half size", {0.5, 0.5}, 0, {0.5, 1}, {220, 150}, {240, 150}}),
    [](const auto& info) {
        // GoogleTest accepts just letters, digits and underscores in these names, so spaces,
        // commas and hyphens are replaced. The cast matters because std::isalnum is undefined for
        // negative char values.
        std::string name = info.param.name;
        for (auto& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST_F(StageTest, FlipsMirrorTheChildrenToo) {
    // A 100 x 100 flag of four quadrants centred on the window.
    auto flag = Box("flag", canvas_, Qt::black, {100, 100}, {200, 150});
    // Each part is anchored to half the flag on both axes with a zero size delta, so it fills its
    // quadrant of 50 x 50. Box would not do here, as it pins both anchors to the bottom-left
    // corner.
    auto quadrant = [&](const char* name, Vec2 min, QColor color) {
        auto part = Object::Create(name, flag);
        part.SetAnchors(min, min + Vec2{0.5, 0.5});
        part.SetSizeDelta({0, 0});
        new Swatch(part.Item(), color);
    };
    quadrant("bottom-left", {0, 0}, Qt::green);
    quadrant("bottom-right", {0.5, 0}, Qt::white);
    quadrant("top-left", {0, 0.5}, Qt::red);
    quadrant("top-right", {0.5, 0.5}, Qt::blue);
    // The probe at (175, 175) is the middle of the flag's top-left quadrant, and each row names
    // the colour that the flip brings there. Flipping x swaps left and right, so blue arrives from
    // the top right; flipping both axes brings white from the bottom right.
    const struct {
        Vec2 scale;
        QColor topLeft;
    } rows[] = {{{1, 1}, Qt::red}, {{-1, 1}, Qt::blue}, {{1, -1}, Qt::green}, {{-1, -1}, Qt::white}};
    for (const auto& row : rows) {
        flag.SetScale(row.scale);
        EXPECT_TRUE(IsColor(Pixel(175, 175), row.topLeft)) << row.scale.x << "," << row.scale.y;
    }
}

TEST_F(StageTest, GroupAlphaMultipliesDownTheTree) {
    auto group = Object::Create("group", canvas_);
    // Stretched over the whole canvas, so that the box inside can be placed in window coordinates.
    group.SetAnchors({0, 0}, {1, 1});
    group.SetSizeDelta({0, 0});
    group.SetAlpha(0.5);
    auto white = Box("white", group, Qt::white, {100, 100}, {200, 150});
    white.SetAlpha(0.5);
    // White at 0.5 x 0.5 = 0.25 over black gives 255 x 0.25, about 64. With the group back at 1
    // the box's own 0.5 remains, about 128.
    EXPECT_TRUE(IsColor(Pixel(200, 150), QColor(64, 64, 64), 4));
    group.SetAlpha(1);
    EXPECT_TRUE(IsColor(Pixel(200, 150), QColor(128, 128, 128), 4));
}

TEST_F(StageTest, HigherSortingOrderDrawsOnTop) {
    // Both canvases are roots with a box on the same spot, so the colour at the centre tells which
    // canvas is on top.
    auto high = Object::Create("high");
    high.SetCanvasScaler({{kWidth, kHeight}, 0});
    Box("blue", high, Qt::blue, {100, 100}, {200, 150});
    auto low = Object::Create("low");
    low.SetCanvasScaler({{kWidth, kHeight}, 0});
    Box("red", low, Qt::red, {100, 100}, {200, 150});
    high.SetSortingOrder(2);
    low.SetSortingOrder(1);
    EXPECT_TRUE(IsColor(Pixel(200, 150), Qt::blue)) << "made later but sorted lower";
    low.SetSortingOrder(3);
    EXPECT_TRUE(IsColor(Pixel(200, 150), Qt::red));

    // Within a canvas, later siblings draw over earlier ones until reordered.
    auto green = Box("green", low, Qt::green, {100, 100}, {200, 150});
    EXPECT_TRUE(IsColor(Pixel(200, 150), Qt::green));
    // Index 0 puts green before red among the siblings, so red is drawn later and covers it.
    green.SetSiblingIndex(0);
    EXPECT_EQ(green.SiblingIndex(), 0);
    EXPECT_TRUE(IsColor(Pixel(200, 150), Qt::red));
}

// A match of 0 takes the width ratio and 1 the height ratio. Between them the blend is geometric:
// ratios of 0.5 and 1 at a match of 0.5 give sqrt(0.5 x 1), about 0.707, and not the average 0.75.
// An empty screen gives 1 and not a scale of zero.
TEST(CanvasScalerTest, MatchBlendsWidthAndHeightFits) {
    const struct {
        CanvasScaler scaler;
        Vec2 screen;
        double factor;
    } rows[] = {
        {{{1920, 1080}, 0}, {960, 540}, 0.5},
        {{{1920, 1080}, 1}, {960, 540}, 0.5},
        {{{1170, 2532}, 0}, {585, 2532}, 0.5},
        {{{1170, 2532}, 1}, {585, 2532}, 1},
        {{{1170, 2532}, 0.5}, {585, 2532}, std::sqrt(0.5)},
        {{{1920, 1080}, 0}, {0, 0}, 1},
    };
    for (const auto& row : rows) EXPECT_NEAR(row.scaler.ScaleFactor(row.screen), row.factor, 1e-9);
}

TEST_F(StageTest, ACanvasLaysOutInDesignUnitsScaledToTheWindow) {
    auto design = Object::Create("design");
    design.SetCanvasScaler({{800, 600}, 0});
    // Size is in design units. The width fit gives a factor of 400 / 800 = 0.5, so 800 x 600 units
    // cover the 400 x 300 window.
    EXPECT_TRUE(Near(design.Size(), {800, 600}));
    // 400 x 300 design units fill the bottom-left quarter of the 400 x 300 window.
    Box("quarter", design, Qt::white, {400, 300}, {0, 0}, {0, 0});
    EXPECT_TRUE(IsColor(Pixel(100, 75), Qt::white));
    EXPECT_TRUE(IsColor(Pixel(300, 225), Qt::black));
}

TEST_F(StageTest, ResizingTheWindowLaysTheTreeOutAgain) {
    auto strip = Object::Create("strip", canvas_);
    strip.SetAnchors({0, 0}, {1, 0.5});
    strip.SetSizeDelta({0, 0});
    // Turned to portrait, 150 x 200 pixels: the design keeps its width of 400 units and grows tall.
    window_->resize(150, 200);
    // The new size reaches the stage through the event loop, so the test has to wait for both
    // dimensions before it reads the layout.
    ASSERT_TRUE(QTest::qWaitFor([&] { return stage_->Root().width() == 150 && stage_->Root().height() == 200; }));
    // The factor is 150 / 400 = 0.375, so 200 pixels of height are about 533.3 units. The strip,
    // anchored to the lower half, gets about 266.7.
    EXPECT_TRUE(Near(canvas_.Size(), {400, 200 / (150.0 / 400)}));
    EXPECT_TRUE(Near(strip.Size(), {400, 100 / (150.0 / 400)}));
}

TEST_F(StageTest, CaptureToFileWritesWhatTheWindowShows) {
    Box("white", canvas_, Qt::white, {100, 100}, {200, 150});
    QTemporaryDir dir;
    // The fresh temporary directory has no "shots" in it, so a successful capture also shows that
    // the parent directory is created.
    const auto path = std::filesystem::path(dir.path().toStdString()) / "shots" / "capture.png";
    ASSERT_TRUE(stage_->CaptureToFile(path));
    const QImage saved(QString::fromStdString(path.string()));
    ASSERT_EQ(saved.size(), QSize(kWidth, kHeight));
    EXPECT_TRUE(IsColor(saved.pixelColor(200, 150), Qt::white));
    EXPECT_TRUE(IsColor(saved.pixelColor(10, 10), Qt::black));
}

}  // namespace
}  // namespace Testing
