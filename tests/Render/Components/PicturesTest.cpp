// Backgrounds, images and buttons as a player sees them: sizes, colours, the
// sprite from the package, and the button's label.
#include "Render/Components/LumPictures.h"

#include <QTest>

#include "Render/Components/LumText.h"
#include "Render/View/ViewObjectManager.h"
#include "StageObjects.h"
#include "Support/LogCapture.h"

namespace Render::Components::GameObjects {
namespace {

using Core::Json;
using Platform::Scene::Vec2;

class PicturesTest : public Testing::StageObjects {};

TEST_F(PicturesTest, ABackgroundWithoutSizeCoversTheStageFromItsTopLeftCorner) {
    auto bg = Make<LumBackgroundImage>(Record("bg", {{"_cid", "bg"}, {"x", "0"}, {"y", "0"}}));
    auto rect = bg->GetRectTransform();
    EXPECT_EQ(rect.SizeDelta(), (Vec2{1920, 1080}));
    EXPECT_EQ(rect.Pivot(), (Vec2{0, 1}));
    // The stage has its origin in the middle with y upwards, so the top-left corner lies at (-1920
    // / 2, 1080 / 2). The pivot (0, 1) is the picture's own top-left corner.
    EXPECT_EQ(rect.AnchoredPosition(), (Vec2{-960, 540}));
    Frame();
    // Without texture or colour: a white rectangle over the whole window.
    EXPECT_EQ(Pixel(1, 1), QColor(Qt::white));
    // Close to the far corner of the 480 x 270 window, so together with pixel (1, 1) it shows that
    // the whole window is covered.
    EXPECT_EQ(Pixel(478, 268), QColor(Qt::white));
}

TEST_F(PicturesTest, ABackgroundShowsItsColourOnlyWithoutATexture) {
    auto colour = Make<LumBackgroundImage>(
        Record("bg", {{"_cid", "half"}, {"style", {{"backgroundColor", "rgba(255, 0, 0, 0.5)"}}}}));
    Frame();
    const QColor half = Pixel(240, 135);
    // Half-transparent red over the black stage gives about 255 x 0.5 = 128, with a little room
    // for rounding in the blending.
    EXPECT_NEAR(half.red(), 128, 3);
    EXPECT_EQ(half.green(), 0);
    EXPECT_EQ(half.blue(), 0);
    // Removed first, so that its red cannot mix into the pixel read for the second background.
    colour->Destroy();

    Make<LumBackgroundImage>(
        Record("bg", {{"_cid", "textured"}, {"texture", "blue.png"}, {"style", {{"backgroundColor", "#ff0000"}}}}));
    Frame();
    EXPECT_EQ(Pixel(240, 135), QColor(Qt::blue));
}

TEST_F(PicturesTest, AnImageWithoutASizeStaysUnseenThoughItsSpriteLoaded) {
    auto image = Make<LumSprite>(Record("img", {{"_cid", "a"}, {"texture", "red.png"}}));
    ASSERT_NE(image->GetUIImage(), nullptr);
    // Loading does not depend on the size: the sprite is there although the rectangle stays 0 x 0
    // and nothing is drawn.
    EXPECT_FALSE(image->GetUIImage()->GetSprite().IsNull());
    EXPECT_EQ(image->GetRectTransform().SizeDelta(), (Vec2{0, 0}));
    Frame();
    EXPECT_EQ(Pixel(2, 2), QColor(Qt::black));

    // A second render puts the sprite over the first as the override; clearing it shows the first.
    Element patch;
    patch.texture = "blue.png";
    image->PatchConfig(patch);
    image->Render(nullptr, false, false);
    // blue.png is 200 x 100 and red.png 120 x 40, so the size alone tells which of the two sprites
    // is active.
    EXPECT_EQ(image->GetUIImage()->ActiveSprite().Size(), QSizeF(200, 100));
    image->GetUIImage()->SetOverrideSprite({});
    EXPECT_EQ(image->GetUIImage()->ActiveSprite().Size(), QSizeF(120, 40));
}

TEST_F(PicturesTest, AButtonTakesItsSpritesSizeOnlyWhenTheSpriteIsThere) {
    auto sized = Make<LumButton>(Record("btn", {{"_cid", "ok"}, {"texture", "red.png"}, {"text", "OK"}}));
    // Without a size in the style the button takes the 120 x 40 of red.png. When the texture
    // cannot be found there is nothing to measure and it stays 0 x 0, and a size given in the
    // style wins over the sprite's.
    EXPECT_EQ(sized->GetRectTransform().SizeDelta(), (Vec2{120, 40}));
    Testing::LogCapture log;
    auto missing = Make<LumButton>(Record("btn", {{"_cid", "no"}, {"texture", "missing.png"}}));
    EXPECT_EQ(missing->GetRectTransform().SizeDelta(), (Vec2{0, 0}));
    auto given = Make<LumButton>(
        Record("btn", {{"_cid", "w"}, {"texture", "red.png"}, {"style", {{"width", "300"}, {"height", "90"}}}}));
    EXPECT_EQ(given->GetRectTransform().SizeDelta(), (Vec2{300, 90}));
}

TEST_F(PicturesTest, AButtonsLabelFollowsTheButton) {
    struct Case {
        Json style;
        LumTextConfig::TextAnchor align;
        QColor color;
        int fontSize;
    };
    // Without a colour or font size in the record the label is black at size 16. A size may carry
    // its unit, so "30px" reads as 30. Plain left and center are placed in the middle of the
    // height, while upperright names its own.
    const Case cases[] = {
        {{{"textAlign", "left"}}, LumTextConfig::TextAnchor::MiddleLeft, Qt::black, 16},
        {{{"textAlign", "center"}, {"color", "#fff"}, {"fontSize", "30px"}},
         LumTextConfig::TextAnchor::MiddleCenter,
         Qt::white,
         30},
        {{{"textAlign", "upperright"}}, LumTextConfig::TextAnchor::UpperRight, Qt::black, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style.dump());
        auto button = Make<LumButton>(Record("btn", {{"_cid", "b"}, {"text", "Take the ferry"}, {"style", c.style}}));
        auto label = button->GetLabel();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->GetTextConfig().align, c.align);
        EXPECT_EQ(label->GetTextConfig().color, c.color);
        EXPECT_EQ(label->GetTextConfig().fontSize, c.fontSize);
        EXPECT_EQ(label->GetText()->GetText(), "Take the ferry");
        // The label hangs below the button in the scene, so it moves along with it.
        EXPECT_EQ(label->GetGameObject().Parent(), button->GetGameObject());
        EXPECT_EQ(label->GetRectTransform().Pivot(), (Vec2{0.5, 0.5}));
    }
}

TEST_F(PicturesTest, ARenderedAgainButtonKeepsOneLabelAndDestroyingItReturnsBothViews) {
    auto& manager = View::ViewObjectManager::Singleton();
    auto& buttons = manager.GetPool<View::ViewObjects::LumButtonViewObject>();
    auto& texts = manager.GetPool<View::ViewObjects::LumTextViewObject>();
    // The pools are shared by the whole process, so the test compares with the counts from before
    // the button was made, not with fixed numbers.
    const size_t buttonsBefore = buttons.UsableCount();
    const size_t textsBefore = texts.UsableCount();

    auto button = Make<LumButton>(Record("btn", {{"_cid", "b"}, {"text", "Stay"}}));
    auto label = button->GetLabel();
    Element patch;
    patch.text = "Leave";
    button->PatchConfig(patch);
    EXPECT_EQ(label->GetText()->GetText(), "Stay");  // a patch changes the record only
    button->Render(nullptr, false, false);
    // The second render must put the new text into the label it already has. A new label at each
    // render would borrow another text view, and the count below would fall by two.
    EXPECT_EQ(button->GetLabel(), label);
    EXPECT_EQ(label->GetText()->GetText(), "Leave");
    EXPECT_EQ(texts.UsableCount(), textsBefore - 1);

    button->Destroy();
    // Destroying the button also ends its label. Otherwise the label would hold on to a view that
    // is already back in the pool and may serve another object.
    EXPECT_EQ(label->CurrentLifecycle(), "destroyed");
    EXPECT_EQ(buttons.UsableCount(), buttonsBefore);
    EXPECT_EQ(texts.UsableCount(), textsBefore);
}

// The window shows the design at a quarter: a background of the design's size covers 480 x 270
// of its pixels, and an image of 400 x 200 units 100 x 50.
TEST_F(PicturesTest, APictureTheWindowShowsSmallerIsDecodedAtItsPixelsUntilItIsShownLarger) {
    Render::Request::assetBundle = Platform::Storage::Package::OpenBytes(
        Testing::ZipArchive({{"Assets/AssetBundleResources/big.png", Testing::Png(Qt::green, 960, 540)},
                             {"Assets/AssetBundleResources/small.png", Testing::Png(Qt::red, 60, 30)}}),
        "pictures.ab");
    // The design is shown at a quarter, so 1920 x 1080 units cover 480 x 270 pixels. The picture
    // of 960 x 540 is larger than that and is decoded down to it.
    EXPECT_EQ(PictureFittedSize(Record("bg", {{"texture", "big.png"}})), QSize(480, 270));
    auto bg = Make<LumBackgroundImage>(Record("bg", {{"_cid", "bg"}, {"texture", "big.png"}}));
    auto* image = bg->GetUIImage();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->ActiveSprite().Size(), QSizeF(480, 270));
    EXPECT_TRUE(image->ActiveSprite().IsFitted());
    EXPECT_EQ(Pixel(240, 135), QColor(Qt::green));

    // One smaller than the pixels it covers is decoded whole, as before, and not fitted.
    auto small = Make<LumSprite>(
        Record("img", {{"_cid", "small"}, {"texture", "small.png"}, {"style", {{"width", "400"}, {"height", "200"}}}}));
    // The image covers 100 x 50 pixels but the picture has only 60 x 30. Decoding it larger would
    // add no detail, so it keeps its own size.
    EXPECT_EQ(small->GetUIImage()->ActiveSprite().Size(), QSizeF(60, 30));
    EXPECT_FALSE(small->GetUIImage()->ActiveSprite().IsFitted());

    // Zoomed, the background is decoded again at the design's size, into the place it held.
    bg->GetGameObject().SetScale({1.5, 1.5});
    // The larger sprite arrives later, so the check keeps handling events for up to five seconds
    // instead of looking once.
    QTRY_COMPARE_WITH_TIMEOUT(image->ActiveSprite().Size(), QSizeF(960, 540), 5000);
    EXPECT_FALSE(image->ActiveSprite().IsFitted());
    // The new decode replaces the sprite itself. Had it gone in as an override, as a second render
    // does, the small one would still lie beneath it.
    EXPECT_TRUE(image->OverrideSprite().IsNull());
    EXPECT_EQ(Pixel(240, 135), QColor(Qt::green));
}

TEST_F(PicturesTest, AnObjectWhoseViewIsGoneDestroysItsContainerInstead) {
    auto image = Make<LumSprite>(Record("img", {{"_cid", "a"}}));
    // Destroys the view directly, behind the object's back. The object's own Destroy then has
    // nothing to give back to the pool, and has to say so in one warning instead of failing.
    image->GetGameObject().Destroy();
    Testing::LogCapture log;
    image->Destroy();
    EXPECT_EQ(log.Texts(Core::LogLevel::Warning), std::vector<std::string>{"Cannot recycle view object"});
}

}  // namespace
}  // namespace Render::Components::GameObjects
