// Text objects: the expanded text, the settings read from the style, the font of
// the language, and the layout of web-positioned, centred and scrolling texts.
#include "Render/Components/LumText.h"
#include "Render/Models/Game.h"
#include "StageObjects.h"

namespace Render::Components::GameObjects {
namespace {

using Anchor = LumTextConfig::TextAnchor;
using Core::Json;
using Platform::Scene::Vec2;

// Checks text objects by building them from JSON records and reading back the shown string, the
// parsed settings and the resulting layout. Settings and font choice are mostly read from a
// LumTextConfig alone, without an object. Layout tests compare the outer rectangle, the view's
// content object and the label's own preferred size. The locale is shared state that the fixture
// resets at teardown, and the text offsets come from a Game that one test creates and destroys
// itself.
class TextTest : public Testing::StageObjects {
protected:
    // Keys in extra replace those of the record whole, so a "style" given there would drop the
    // style argument instead of merging with it.
    std::shared_ptr<LumText> Text(const std::string& text, Json style = Json::object(), Json extra = Json::object()) {
        Json record = {{"_cid", "line"}, {"text", text}, {"x", "100"}, {"y", "100"}, {"style", style}};
        record.update(extra);
        return Make<LumText>(Record("text", record));
    }
    static std::string Shown(const LumText& text) { return text.GetText()->GetText().toStdString(); }
};

TEST_F(TextTest, TheTextIsExpandedAgainstTheProps) {
    (*scene_.propsT)["road"] = "the harbour";
    // Making the object already expands its text from the scene's props; no separate Render call
    // is needed.
    EXPECT_EQ(Shown(*Text("Both roads end at ${road}.")), "Both roads end at the harbour.");
    // Props handed in win over the scene's.
    auto props = Structs::MakeMap<Json>();
    (*props)["road"] = "the ferry";
    auto own = Text("To ${road}");
    // The text was first made without the "road" that these props supply. Rendering again expands
    // the original template, not the string shown before.
    own->Render(props, false, false);
    EXPECT_EQ(Shown(*own), "To the ferry");
    // A function call is not a placeholder text.
    EXPECT_EQ(Shown(*Text("/getRandomStringFromArray(harbour)")), "harbour");
    // The three leading blanks are shown as a single no-break space.
    EXPECT_EQ(Shown(*Text("   waits")), "\u00A0waits");
}

TEST_F(TextTest, SettingsComeFromTheStyle) {
    struct Case {
        const char* name;
        Json style;
        std::function<void(const LumTextConfig&)> check;
    };
    // Sizes accept a "px" unit here, unlike the shared width setting, but a word gives 0. An
    // unknown alignment gives UpperCenter, while a missing one gives UpperLeft. Height counts only
    // together with overflow "scroll" in these rows, and is 0 otherwise.
    const Case cases[] = {
        {"defaults", Json::object(),
         [](const LumTextConfig& c) {
             EXPECT_EQ(c.fontSize, 16);
             EXPECT_EQ(c.align, Anchor::UpperLeft);
             // White, although the shared element settings default their colour to "#000".
             EXPECT_EQ(c.color, QColor(Qt::white));
             EXPECT_EQ(c.fontStyle, LumTextConfig::FontStyle::Normal);
             EXPECT_EQ(c.height, 0);
         }},
        {"font size with unit", {{"fontSize", "24px"}}, [](const LumTextConfig& c) { EXPECT_EQ(c.fontSize, 24); }},
        {"font size word", {{"fontSize", "large"}}, [](const LumTextConfig& c) { EXPECT_EQ(c.fontSize, 0); }},
        {"align wins over textAlign",
         {{"textAlign", "right"}, {"align", "lowercenter"}},
         [](const LumTextConfig& c) { EXPECT_EQ(c.align, Anchor::LowerCenter); }},
        {"align outside the table",
         {{"textAlign", "justify"}},
         [](const LumTextConfig& c) { EXPECT_EQ(c.align, Anchor::UpperCenter); }},
        {"align in capitals",
         {{"textAlign", "MiddleRight"}},
         [](const LumTextConfig& c) { EXPECT_EQ(c.align, Anchor::MiddleRight); }},
        {"short colour", {{"color", "#f00"}}, [](const LumTextConfig& c) { EXPECT_EQ(c.color, QColor(Qt::red)); }},
        {"half colour",
         {{"color", "rgba(255, 0, 0, 0.5)"}},
         [](const LumTextConfig& c) {
             EXPECT_EQ(c.color.red(), 255);
             EXPECT_NEAR(c.color.alphaF(), 0.5, 0.01);
         }},
        {"bold weight",
         {{"fontWeight", "bold"}},
         [](const LumTextConfig& c) { EXPECT_EQ(c.fontStyle, LumTextConfig::FontStyle::Bold); }},
        {"italic style, bold weight",
         {{"fontStyle", "italic"}, {"fontWeight", "Bold"}},
         [](const LumTextConfig& c) { EXPECT_EQ(c.fontStyle, LumTextConfig::FontStyle::BoldItalic); }},
        {"height without scrolling", {{"height", "200"}}, [](const LumTextConfig& c) { EXPECT_EQ(c.height, 0); }},
        {"height with scrolling",
         {{"height", "200"}, {"overflow", "scroll"}},
         [](const LumTextConfig& c) { EXPECT_EQ(c.height, 200); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.check(LumTextConfig(Record("text", {{"style", c.style}})));
    }
}

TEST_F(TextTest, TheFontFollowsTheLanguageWithItsOffset) {
    struct Case {
        const char* locale;
        const char* font;
    };
    // Both "-" and "_" are accepted as separators in a locale, and a language without a font of
    // its own, such as "fr", gets NotoSans-Medium.
    for (const Case& c :
         {Case{"ja-JP", "NotoSansCJKjp-Medium"}, Case{"zh_TW", "NotoSansCJKtc-Medium"},
          Case{"th-TH", "NotoSansThai-Medium"}, Case{"en-US", "NotoSans-Medium"}, Case{"fr", "NotoSans-Medium"}}) {
        SCOPED_TRACE(c.locale);
        Models::I18n::SetLocale(c.locale);
        EXPECT_EQ(LumTextConfig(Record("text", Json::object())).fontFamily, c.font);
    }
    // The offset below is keyed by font name, so the locale must be one that selects
    // NotoSans-Medium.
    Models::I18n::SetLocale("en-US");
    // Made before the Game exists, so it is placed without an offset and serves as the reference.
    auto plain = Text("Harbour", {{"fontSize", "20"}});
    Structs::Game::Root document;
    document.app.meta.render.textOffset = Structs::MakeMap<Structs::Game::AppMetaRenderTextOffset>();
    (*document.app.meta.render.textOffset)["NotoSans-Medium"] = {2, -4};
    Models::Game game(document);
    auto shifted = Text("Harbour", {{"fontSize", "20"}});
    // The offset was applied when the text was made, so the Game can go before the positions are
    // compared.
    game.Destroy();
    const Vec2 moved = shifted->GetRectTransform().AnchoredPosition() - plain->GetRectTransform().AnchoredPosition();
    EXPECT_TRUE(Platform::Scene::Near(moved, {2, 4}));  // web (+2, -4) is stage (+2, +4)
}

TEST_F(TextTest, AWebPositionedLineIsAsHighAsItsLines) {
    auto line = Text("Harbour", {{"fontSize", "20"}});
    auto* text = line->GetText();
    ASSERT_EQ(text->LineCount(), 1);
    // The outer rectangle is 22.6 high, 1.13 times the font size of 20. The content takes the
    // label's preferred height when that is larger.
    const double expected = std::max(22.6, text->PreferredHeight());
    EXPECT_NEAR(line->GetRectTransform().SizeDelta().y, 22.6, 1e-4);
    EXPECT_NEAR(line->GetView()->GetContentObject().SizeDelta().y, expected, 1e-4);
    // One unit is added to the measured width.
    EXPECT_NEAR(line->GetRectTransform().SizeDelta().x, text->PreferredWidth() + 1, 1e-3);
    // Its top-left corner at the web position.
    EXPECT_EQ(line->GetRectTransform().Pivot(), (Vec2{0, 1}));
    // Web x 100 lies 860 to the left of the stage's centre.
    EXPECT_NEAR(line->GetRectTransform().AnchoredPosition().x, 100 - 960, 1e-4);
}

TEST_F(TextTest, AScrollingTextShowsItsFirstLineAtTheTopOfItsHeight) {
    std::string many;
    for (int i = 0; i < 30; ++i) many += "Line " + std::to_string(i) + "\n";
    auto note = Text(many, {{"fontSize", "20"}, {"width", "300"}, {"height", "200"}, {"overflow", "scroll"}});
    auto* view = note->GetView();
    const double whole = note->GetText()->PreferredHeight();
    // The text must be well over the height of 200, or the scrolling checks below would prove
    // nothing.
    ASSERT_GT(whole, 400);
    // The extra unit of width applies to a given width too: 300 becomes 301. The height stays at
    // exactly 200.
    EXPECT_EQ(note->GetRectTransform().SizeDelta(), (Vec2{301, 200}));
    EXPECT_NEAR(view->GetContentObject().SizeDelta().y, whole, 1e-3);
    // Centred content would show its middle lines, so it is moved down by half the excess. A
    // content height of 600 would give -(600 - 200) / 2 = -200, which brings its top level with
    // the top of the view.
    EXPECT_NEAR(view->GetContentObject().AnchoredPosition().y, -(whole - 200) / 2, 1e-3);
    EXPECT_TRUE(view->ScrollEnabled());
    EXPECT_TRUE(view->GetMask()->Active());
    // A scrolling text takes input by itself; the test never calls InputEnable.
    EXPECT_TRUE(note->hasClickEvent);
    EXPECT_TRUE(note->GetGameObject().BlocksRaycasts());
}

TEST_F(TextTest, AButtonStyleLabelIsCentredOnItsPosition) {
    // With isWebPosition "False", x and y are stage positions measured from the centre, so (0, 0)
    // is kept as it is.
    auto label = Text("OK", {{"fontSize", "20"}, {"width", "200"}, {"height", "80"}},
                      {{"isWebPosition", "False"}, {"x", "0"}, {"y", "0"}, {"anchor", {0.5, 0.5}}});
    EXPECT_EQ(label->GetRectTransform().AnchoredPosition(), (Vec2{0, 0}));
    // The height of 80 is ignored because the text does not scroll, and the width gains its one
    // unit.
    EXPECT_EQ(label->GetRectTransform().SizeDelta(), (Vec2{201, 0}));
    // The content is raised by 0.13 of the font size, here 2.6.
    EXPECT_NEAR(label->GetView()->GetContentObject().AnchoredPosition().y, 0.13 * 20, 1e-4);
}

TEST_F(TextTest, TheStrokeIsAnOpaqueOutlineAQuarterOfItsWidth) {
    struct Case {
        Json style;
        double distance;
        QColor color;
    };
    // The distance is the width divided by 4: 8 gives 2, and "4px" gives 1. The alpha of 0.2 is
    // dropped, so the outline is plain blue. A width without a colour draws no outline.
    const Case cases[] = {{{{"textStrokeColor", "#ff0000"}, {"textStrokeWidth", "8"}}, 2, Qt::red},
                          {{{"textStrokeColor", "rgba(0, 0, 255, 0.2)"}, {"textStrokeWidth", "4px"}}, 1, Qt::blue},
                          {{{"textStrokeWidth", "8"}}, 0, QColor()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style.dump());
        auto* text = Text("Harbour", c.style)->GetText();
        EXPECT_EQ(text->OutlineDistance(), c.distance);
        if (c.distance > 0) {
            EXPECT_EQ(text->OutlineColor(), c.color);
        }
    }
}

TEST_F(TextTest, AnUnchangedTextIsNotWrittenAgainSoABlankedOneStaysBlank) {
    auto line = Text("Both roads end at the harbour.");
    int writes = 0;
    // Connected after the text is made, so its first writing is not counted.
    QObject::connect(line->GetText(), &Platform::Ui::Text::textChanged, [&] { ++writes; });
    line->Render(nullptr, false, false);
    EXPECT_EQ(writes, 0);
    // This changes the label directly and leaves the text remembered by the object as it was.
    line->GetText()->SetText("");  // a typewriter blanks it
    line->Render(nullptr, false, false);
    EXPECT_EQ(Shown(*line), "");
    // Render compares the new text with this remembered one, not with the label. Comparing with
    // the label would write the whole line back over the blanked one.
    EXPECT_EQ(line->GetPrevText(), "Both roads end at the harbour.");
}

}  // namespace
}  // namespace Render::Components::GameObjects
