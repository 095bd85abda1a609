// Text controls: metrics at once, wrapping of Thai and Chinese, alignment, markup,
// outline and the typewriter's visible characters, read from a real window.
#include <QRawFont>
#include <QTextBoundaryFinder>

#include "Core/Limits.h"
#include "Platform/Ui/Fonts.h"
#include "Platform/Ui/Text.h"
#include "Stage.h"

namespace Platform::Ui {
namespace {

class TextTest : public Testing::Stage {
protected:
    Text* MakeText(const QRectF& rect, const QString& text, qreal size = 24) {
        auto* control = new Text(Object(rect));
        control->SetFontSize(size);
        control->SetText(text);
        return control;
    }
};

int GlyphCount(const QList<QGlyphRun>& runs) {
    int count = 0;
    for (const QGlyphRun& run : runs) count += int(run.glyphIndexes().size());
    return count;
}

TEST_F(TextTest, MetricsAreRightAsSoonAsTheTextIsSet) {
    Text* text = MakeText({0, 0, 200, 0}, "One", 20);
    EXPECT_EQ(text->LineCount(), 1);
    const qreal oneLine = text->PreferredHeight();
    EXPECT_GT(oneLine, 20);
    EXPECT_LT(oneLine, 40);
    const qreal shortWidth = text->PreferredWidth();
    EXPECT_GT(shortWidth, 10);

    text->SetText("The ferry leaves at dawn and the road winds along the harbour wall.");
    EXPECT_GT(text->PreferredWidth(), 200);  // unwrapped
    const int lines = text->LineCount();
    EXPECT_GE(lines, 3);
    EXPECT_NEAR(text->PreferredHeight(), lines * oneLine, 1);
    for (int i = 0; i < lines; ++i) EXPECT_LE(text->Layout().LineRect(i).width(), 200);

    text->SetText("two\r\nlines");
    EXPECT_EQ(text->LineCount(), 2);
    text->SetText("two\nlines");
    EXPECT_EQ(text->LineCount(), 2);
    text->SetLineSpacing(2);
    EXPECT_NEAR(text->PreferredHeight(), 3 * oneLine, 1);

    text->SetText("");
    EXPECT_EQ(text->LineCount(), 0);
    EXPECT_EQ(text->PreferredHeight(), 0);
}

TEST_F(TextTest, ThaiAndChineseWrapWithinTheWidthWithoutMissingGlyphs) {
    struct Case {
        const char* font;
        const char* text;
    };
    const Case cases[] = {
        {"NotoSansThai-Medium", "สวัสดีครับ วันนี้อากาศดีมาก พวกเราจะไปเที่ยวทะเลด้วยกัน"},
        {"NotoSansCJKsc-Medium", "今天天气很好，我们一起去海边散步，然后在码头等船。"},
        {"NotoSansCJKtc-Medium", "今天天氣很好，我們一起去海邊散步，然後在碼頭等船。"},
        // The default font still finds glyphs for other scripts.
        {"NotoSans-Medium", "Hello 你好 สวัสดี こんにちは 안녕하세요"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.font);
        Text* text = MakeText({0, 0, 160, 0}, QString::fromUtf8(c.text));
        text->SetFontName(c.font);
        ASSERT_GE(text->LineCount(), 2);
        const QString shown = text->ShownText();
        for (int i = 0; i < text->LineCount(); ++i) {
            EXPECT_LE(text->Layout().LineRect(i).width(), 160.5);
        }
        for (const QGlyphRun& run : text->Layout().GlyphRuns()) {
            for (quint32 glyph : run.glyphIndexes()) EXPECT_NE(glyph, 0u) << run.rawFont().familyName().toStdString();
        }
        delete text->parentItem();
    }
}

TEST_F(TextTest, ThaiBreaksBetweenWordsNotInsideThem) {
    // Two words without a space between them; a narrow box must break at the word
    // boundary, never between a consonant and its vowel marks.
    Text* text = MakeText({0, 0, 90, 0}, QString::fromUtf8("สวัสดีครับ"));
    text->SetFontName("NotoSansThai-Medium");
    ASSERT_EQ(text->LineCount(), 2);
    EXPECT_EQ(text->Layout().LineRange(1).first, QString::fromUtf8("สวัสดี").size());
}

TEST_F(TextTest, NineAnchorsPlaceTheInkInTheirCornerOfTheBox) {
    const QRect box(50, 50, 300, 200);
    Text* text = MakeText(box, "Mid", 24);
    for (int anchor = 0; anchor < 9; ++anchor) {
        SCOPED_TRACE(anchor);
        text->SetAlignment(TextAnchor(anchor));
        const QRect ink = Ink(Grab(), box);
        ASSERT_FALSE(ink.isEmpty());
        const int column = int((ink.center().x() - box.left()) * 3 / box.width());
        const int row = int((ink.center().y() - box.top()) * 3 / box.height());
        EXPECT_EQ(column, anchor % 3);
        EXPECT_EQ(row, anchor / 3);
    }
}

TEST_F(TextTest, WrappedLinesOfAThaiTextStayInsideTheBoxOnScreen) {
    const QRect box(20, 20, 150, 200);
    Text* text = MakeText(box, QString::fromUtf8("สวัสดีครับ วันนี้อากาศดีมาก พวกเราจะไปเที่ยวทะเล"), 20);
    text->SetFontName("NotoSansThai-Medium");
    const QRect ink = Ink(Grab());
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GE(ink.left(), box.left() - 2);
    EXPECT_LE(ink.right(), box.right() + 2);
    EXPECT_GT(ink.height(), 2 * 20);  // several lines
}

TEST_F(TextTest, MarkupTagsApplyOnlyWhenRichTextIsOn) {
    Text* text = MakeText({20, 20, 360, 100}, "<b>B</b><i>I</i><size=40>S</size><u>U</u>", 20);
    EXPECT_EQ(text->ShownText(), "<b>B</b><i>I</i><size=40>S</size><u>U</u>");  // off by default

    text->SetRichText(true);
    EXPECT_EQ(text->ShownText(), "BIS<u>U</u>");
    const QList<QGlyphRun> runs = text->Layout().GlyphRuns();
    bool bold = false, italic = false, large = false;
    for (const QGlyphRun& run : runs) {
        const QRawFont font = run.rawFont();
        bold |= font.weight() >= QFont::Bold;
        italic |= font.style() != QFont::StyleNormal;
        large |= qRound(font.pixelSize()) == 40;
    }
    EXPECT_TRUE(bold);
    EXPECT_TRUE(italic);
    EXPECT_TRUE(large);
}

TEST_F(TextTest, ColourTagAndOutlineDrawTheirColours) {
    auto hasPixel = [](const QImage& image, auto test) {
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (test(image.pixelColor(x, y))) return true;
            }
        }
        return false;
    };
    auto red = [](QColor c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; };
    auto blue = [](QColor c) { return c.blue() > 200 && c.red() < 60 && c.green() < 60; };

    Text* text = MakeText({20, 20, 360, 100}, "<color=#ff0000>Red</color>", 40);
    text->SetRichText(true);
    EXPECT_TRUE(hasPixel(Grab(), red));

    text->SetText("Black");
    EXPECT_FALSE(hasPixel(Grab(), red));
    text->SetOutline(Qt::blue, 3);
    EXPECT_TRUE(hasPixel(Grab(), blue));
    text->SetOutline(Qt::blue, 0);
    EXPECT_FALSE(hasPixel(Grab(), blue));
}

TEST_F(TextTest, AScaledParentGetsTheTextDrawnAtItsNewScale) {
    // Share of the ink that is near black: high for crisp glyphs, low for a small
    // raster stretched up.
    auto sharpness = [](const QImage& image) {
        int ink = 0, dark = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const int grey = qGray(image.pixel(x, y));
                if (grey < 200) ++ink;
                if (grey < 60) ++dark;
            }
        }
        return ink ? double(dark) / ink : 0.0;
    };
    Text* text = MakeText({10, 10, 100, 40}, "Ink", 10);
    Grab();
    QQuickItem* object = text->parentItem();
    object->setTransformOrigin(QQuickItem::TopLeft);
    object->setScale(8);
    const double stretched = sharpness(Grab());
    DrawFrames(2);
    const double redrawn = sharpness(Grab());

    MakeText({10, 10, 800, 320}, "Ink", 80);
    object->setVisible(false);
    const double reference = sharpness(Grab());
    EXPECT_LT(stretched, reference / 2);
    EXPECT_GT(redrawn, reference * 0.8);
}

TEST_F(TextTest, VisibleCharactersNeverSplitACharacter) {
    // e + combining acute, a Thai consonant with its vowel and tone marks, a surrogate pair.
    const QString word = QString::fromUtf8("e\u0301ที่😀x");
    Text* text = MakeText({20, 20, 360, 100}, word, 30);
    EXPECT_EQ(text->CharacterCount(), 4);
    EXPECT_EQ(GlyphCount(text->Layout().GlyphRuns(0)), 0);

    Text* accented = MakeText({20, 150, 360, 100}, QString::fromUtf8("e\u0301"), 30);
    EXPECT_EQ(GlyphCount(text->Layout().GlyphRuns(1)), GlyphCount(accented->Layout().GlyphRuns()));
    EXPECT_EQ(GlyphCount(text->Layout().GlyphRuns(4)), GlyphCount(text->Layout().GlyphRuns()));

    const QRect area(0, 0, 400, 140);
    const int full = Ink(Grab(), area).width();
    text->SetVisibleCharacters(1);
    const int one = Ink(Grab(), area).width();
    EXPECT_GT(one, 5);
    EXPECT_LT(one, full / 2);
    text->SetVisibleCharacters(0);
    EXPECT_TRUE(Ink(Grab(), area).isEmpty());
}

// A line typed out towards its whole is drawn from the whole's layout: what is typed stands
// where it will end, so a centred block neither grows from its middle nor moves, while the
// metrics stay those of the text set. Once typed, other text is laid out on its own again.
TEST_F(TextTest, ATypedLineStandsWhereItsWholeWillStand) {
    const QRect box(20, 20, 300, 200);
    const QString whole = "Harbour lights flicker across the water";
    Text* text = MakeText(box, whole, 24);
    text->SetAlignment(TextAnchor::MiddleCenter);
    ASSERT_GE(text->LineCount(), 2);
    const QRect final = Ink(Grab(), box);

    text->SetText("");
    text->SetTypingTarget(whole);
    text->SetText(whole.left(9));
    EXPECT_EQ(text->LineCount(), 1);
    const QRect typed = Ink(Grab(), box);
    EXPECT_NEAR(typed.left(), final.left(), 2);
    EXPECT_NEAR(typed.top(), final.top(), 2);
    EXPECT_LT(typed.width(), final.width() / 2);

    text->SetText(whole);
    EXPECT_EQ(Ink(Grab(), box), final);
    text->SetText(whole.left(7));  // a start of the line typed before, but typing has ended
    const QRect alone = Ink(Grab(), box);
    EXPECT_NEAR(alone.center().x(), box.center().x(), 3);
    EXPECT_NEAR(alone.center().y(), box.center().y(), 6);
}

TEST_F(TextTest, AnEndlessWordOrTextIsLaidOutInPartWithinItsWidth) {
    // Left to Qt's word wrapping, each of these keeps a frame busy for minutes.
    const QString word(100'000, u'w');
    const QString spaced = QString("one two ").repeated(1'000'000);
    for (const QString& source : {word, spaced, "A short line, then " + word}) {
        Text* text = MakeText({0, 0, 200, 0}, source, 20);
        const QString& shown = text->Layout().ShownText();
        EXPECT_EQ(shown.size(), qsizetype(Core::Limits::kShownTextChars));
        EXPECT_TRUE(source.startsWith(shown));
        EXPECT_GT(text->LineCount(), 10);
        for (int i = 0; i < text->LineCount(); i += 97) EXPECT_LE(text->Layout().LineRect(i).width(), 200);
    }
    // A word that fits a line keeps to its word boundaries.
    Text* text = MakeText({0, 0, 200, 0}, "ferry " + QString(40, u'x'), 20);
    EXPECT_EQ(text->Layout().LineRange(1).first, 6);
}

}  // namespace
}  // namespace Platform::Ui
