// Markup of game texts: which tags apply, and which stay as written.
#include <gtest/gtest.h>

#include "Platform/Ui/RichText.h"

namespace Platform::Ui {
namespace {

// Feeds markup strings to ParseMarkup and PlainMarkup and compares both the text left to show and
// the runs that style it. Each case carries a source and its expected result; small builders fill
// a TextRun by position, so the order of its fields matters to them all. Run positions count
// characters of the shown text, after applied tags have gone. A second group of inputs is large
// enough that repeated searching would show as a stalled test.
TextRun Plain(int start, int length) { return TextRun{start, length}; }
TextRun Bold(int start, int length) { return TextRun{start, length, true}; }
TextRun Italic(int start, int length) { return TextRun{start, length, false, true}; }
TextRun Colored(int start, int length, QColor color) { return TextRun{start, length, false, false, color}; }
// The empty braces leave the colour at its default so that the size can be reached by position.
TextRun Sized(int start, int length, qreal size) { return TextRun{start, length, false, false, {}, size}; }

// The runs cover the shown text without gaps or overlaps: "a<b>bold</b>c" shows six characters,
// split as 1 + 4 + 1. An empty source expects no run at all, not one of length zero.
struct Case {
    const char* source;
    const char* shown;
    std::vector<TextRun> runs;
};

TEST(Markup, AppliesItsFourTagsAndLeavesEverythingElseAsText) {
    // Colours with eight digits carry alpha last, so 80 in #0000ff80 becomes 128; QColor's own
    // eight-digit form puts alpha first. A refused tag keeps its end tag as text too, which is why
    // the #12345 case is one run of 14 + 1 + 8 = 23.
    const Case cases[] = {
        {"plain", "plain", {Plain(0, 5)}},
        {"a<b>bold</b>c", "aboldc", {Plain(0, 1), Bold(1, 4), Plain(5, 1)}},
        {"<i>x</i>", "x", {Italic(0, 1)}},
        {"<color=#f00>r</color>", "r", {Colored(0, 1, QColor(255, 0, 0))}},
        {"<color=#00ff00>g</color>", "g", {Colored(0, 1, QColor(0, 255, 0))}},
        {"<color=#0000ff80>b</color>", "b", {Colored(0, 1, QColor(0, 0, 255, 128))}},
        {"<color=teal>t</color>", "t", {Colored(0, 1, QColor(0, 128, 128))}},
        {"<color=\"red\">q</color>", "q", {Colored(0, 1, QColor(255, 0, 0))}},
        {"<size=30>big</size>", "big", {Sized(0, 3, 30)}},
        {"<b><i>bi</i></b>", "bi", {TextRun{0, 2, true, true}}},
        {"<color=red>a<color=blue>b</color>c</color>",
         "abc",
         {Colored(0, 1, Qt::red), Colored(1, 1, Qt::blue), Colored(2, 1, Qt::red)}},
        // Not markup: other tags, bad values, unmatched or unclosed tags.
        {"<u>x</u>", "<u>x</u>", {Plain(0, 8)}},
        {"<a href=x>y</a>", "<a href=x>y</a>", {Plain(0, 15)}},
        {"<color=nocolour>x</color>", "<color=nocolour>x</color>", {Plain(0, 25)}},
        {"<color=#12345>x</color>", "<color=#12345>x</color>", {Plain(0, 23)}},
        {"<size=big>x</size>", "<size=big>x</size>", {Plain(0, 18)}},
        {"<b>open", "<b>open", {Plain(0, 7)}},
        {"close</b>", "close</b>", {Plain(0, 9)}},
        {"1 < 2 > 0", "1 < 2 > 0", {Plain(0, 9)}},
        // A start tag skipped over by an outer end tag stays text; the pair around it applies.
        {"<b>x<i>y</b>", "x<i>y", {Bold(0, 5)}},
        {"", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        const Markup markup = ParseMarkup(QString::fromUtf8(c.source));
        EXPECT_EQ(markup.text, QString::fromUtf8(c.shown));
        EXPECT_EQ(markup.runs, c.runs);
    }
}

TEST(Markup, HostileTextIsReadInOnePass) {
    // Each of these takes minutes when a tag search restarts per character.
    const int n = 100000;
    const QString lessThans(n, u'<');
    EXPECT_EQ(ParseMarkup(lessThans + ">").text.size(), n + 1);
    // No start tag here has the kind of any end tag, so a search back through all open tags at
    // each end tag would take 100,000 × 100,000 steps.
    const QString unmatched = QString("<b>").repeated(n) + QString("</i>").repeated(n);
    EXPECT_EQ(ParseMarkup(unmatched).text, unmatched);
    const QString nested = QString("<i>").repeated(n) + "x" + QString("</i>").repeated(n);
    const Markup markup = ParseMarkup(nested);
    EXPECT_EQ(markup.text, "x");
    // All the pairs give the same style to one letter, so a single run is expected, not one for
    // each pair.
    EXPECT_EQ(markup.runs, std::vector<TextRun>{Italic(0, 1)});
}

TEST(Markup, PlainTextKeepsTags) {
    const Markup markup = PlainMarkup("<b>x</b>");
    EXPECT_EQ(markup.text, "<b>x</b>");
    EXPECT_EQ(markup.runs, std::vector<TextRun>{Plain(0, 8)});
}

}  // namespace
}  // namespace Platform::Ui
