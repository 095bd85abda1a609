/*
 * Turns one text, its settings and a box into positioned lines, measurements and painted glyphs.
 * The setters only store values and mark the layout stale; the measuring and painting methods
 * first go through Update, which rebuilds the shown text, character boundaries, colour segments
 * and Qt layout together, so that their indices refer to the same string. The preferred width is
 * measured apart, in an unwrapped layout, and kept until the settings change. Painting turns a
 * character count or a text length into a cut index and draws the glyphs before it.
 */
#include "Platform/Ui/TextLayout.h"

#include <QPainter>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <limits>

#include "Core/Limits.h"
#include "Platform/Ui/Fonts.h"

namespace Platform::Ui {

namespace {

// The line width given to Qt when nothing should wrap; lines then end only at separators in the
// text.
constexpr qreal kUnbounded = 1e6;

bool IsBold(FontStyle style) { return style == FontStyle::Bold || style == FontStyle::BoldItalic; }
bool IsItalic(FontStyle style) { return style == FontStyle::Italic || style == FontStyle::BoldItalic; }

// The enum counts row by row, three anchors to a row: MiddleRight is 5, so its column is 5 % 3 = 2
// and its row 5 / 3 = 1. Reordering TextAnchor would break this.
int Column(TextAnchor anchor) { return int(anchor) % 3; }
int Row(TextAnchor anchor) { return int(anchor) / 3; }

QFont BaseFont(const TextSettings& settings) {
    QFont font = Fonts::Font(settings.fontName, settings.fontSize);
    if (IsBold(settings.fontStyle)) font.setWeight(QFont::Bold);
    font.setItalic(IsItalic(settings.fontStyle));
    return font;
}

// Lists only what a run changes against the base font, so a bold run in an already bold text adds
// nothing. Colour has no place here: Paint takes it from segments_.
QList<QTextLayout::FormatRange> Formats(const Markup& markup, const TextSettings& settings) {
    QList<QTextLayout::FormatRange> formats;
    for (const TextRun& run : markup.runs) {
        QTextCharFormat format;
        bool changed = false;
        if (run.bold && !IsBold(settings.fontStyle)) {
            format.setFontWeight(QFont::Bold);
            changed = true;
        }
        if (run.italic && !IsItalic(settings.fontStyle)) {
            format.setFontItalic(true);
            changed = true;
        }
        if (run.size) {
            // The size is a whole number of at least 1: a run of 0.4 rounds to 0 and is raised to
            // 1.
            format.setProperty(QTextFormat::FontPixelSize, qMax(1, qRound(*run.size)));
            changed = true;
        }
        if (changed) formats.append({run.start, run.length, format});
    }
    return formats;
}

/// `text` cut to what is laid out, never inside a surrogate pair.
QString ShownPart(const QString& text) {
    constexpr qsizetype kMost = qsizetype(Core::Limits::kShownTextChars);
    if (text.size() <= kMost) return text;
    // The size exceeds kMost here, so text[kMost] exists. If this first dropped unit is a low
    // surrogate, its high half is dropped too.
    return text.left(text[kMost].isLowSurrogate() ? kMost - 1 : kMost);
}

/// True when some stretch of `text` holds no line-break opportunity for longer than a word may be.
bool HasOverlongWord(const QString& text) {
    constexpr qsizetype kLongest = qsizetype(Core::Limits::kShownWordChars);
    if (text.size() <= kLongest) return false;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qsizetype previous = 0;
    // The finder returns -1 past the end, which stops the loop; the stretch after the last
    // boundary is left to the final return.
    for (qsizetype at = breaks.toNextBoundary(); at > 0; at = breaks.toNextBoundary()) {
        if (at - previous > kLongest) return true;
        previous = at;
    }
    return text.size() - previous > kLongest;
}

}  // namespace

TextLayout::TextLayout() = default;
TextLayout::~TextLayout() = default;

void TextLayout::SetSettings(const TextSettings& settings) {
    if (settings == settings_ && layout_) return;
    settings_ = settings;
    dirty_ = true;
    preferredWidthKnown_ = false;
}

void TextLayout::SetBox(QSizeF box) {
    if (box == box_ && layout_) return;
    // Only the width changes line breaks; the height only moves the block.
    box_ = box;
    // preferredWidthKnown_ is left alone, since the unwrapped width does not depend on the box.
    dirty_ = true;
}

// Line breaks in the result are U+2028, not newlines. The reference points into markup_, which the
// next rebuild replaces, so copy the text to keep it across a change of settings or box.
const QString& TextLayout::ShownText() {
    Update();
    return markup_.text;
}

int TextLayout::LineCount() {
    Update();
    return markup_.text.isEmpty() ? 0 : layout_->lineCount();
}

qreal TextLayout::PreferredHeight() {
    Update();
    return preferredHeight_;
}

int TextLayout::CharacterCount() {
    Update();
    // boundaries_ holds the end as well as the starts: three characters give four entries, and an
    // empty text has just the 0, hence a count of 0.
    return int(boundaries_.size()) - 1;
}

qreal TextLayout::PreferredWidth() {
    Update();
    if (!preferredWidthKnown_) {
        QTextLayout unwrapped(markup_.text, BaseFont(settings_));
        unwrapped.setFormats(Formats(markup_, settings_));
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        option.setUseDesignMetrics(true);
        unwrapped.setTextOption(option);
        qreal width = 0;
        unwrapped.beginLayout();
        for (QTextLine line = unwrapped.createLine(); line.isValid(); line = unwrapped.createLine()) {
            line.setLineWidth(kUnbounded);
            // Even without wrapping, each separator starts a new line, so the widest line decides.
            width = std::max(width, line.naturalTextWidth());
        }
        unwrapped.endLayout();
        preferredWidth_ = width;
        preferredWidthKnown_ = true;
    }
    return preferredWidth_;
}

QRectF TextLayout::LineRect(int index) {
    Update();
    if (index < 0 || index >= LineCount()) return {};
    const QTextLine line = layout_->lineAt(index);
    return {line.x(), line.y(), line.naturalTextWidth(), line.height()};
}

std::pair<int, int> TextLayout::LineRange(int index) {
    Update();
    if (index < 0 || index >= LineCount()) return {0, 0};
    const QTextLine line = layout_->lineAt(index);
    return {line.textStart(), line.textLength()};
}

QRectF TextLayout::InkBounds(const TextOutline& outline) {
    Update();
    QRectF bounds;
    for (int i = 0; i < LineCount(); ++i) bounds |= LineRect(i);
    if (bounds.isNull()) return {};
    // Italic slant and accents reach past the advance box; allow for them.
    const qreal pad = largestSize_ * 0.35 + 2 + std::abs(outline.distance);
    // With a largest size of 16 and an outline distance of 2, the pad is 5.6 + 2 + 2 = 9.6 on each
    // side.
    return bounds.adjusted(-pad, -pad, pad, pad);
}

void TextLayout::Update() {
    if (!dirty_ && layout_) return;
    dirty_ = false;
    // A text past the limit shows its start only: laying out more would hold up the frame.
    QString source = ShownPart(settings_.text);
    // Pairs go first; otherwise the replacements below would make two line breaks out of one
    // "\r\n".
    source.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    markup_ = settings_.richText ? ParseMarkup(source) : PlainMarkup(source);
    // Qt's layout breaks lines at the line separator, not at a newline.
    markup_.text.replace(u'\n', QChar::LineSeparator);
    // These replacements swap one code unit for one, so the run offsets from the markup stay
    // right.
    markup_.text.replace(u'\r', QChar::LineSeparator);

    // InkBounds scales its margin by this, so a large run within small text has to count.
    largestSize_ = settings_.fontSize;
    for (const TextRun& run : markup_.runs) {
        if (run.size) largestSize_ = std::max(largestSize_, *run.size);
    }

    boundaries_.clear();
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, markup_.text);
    boundaries_.push_back(0);
    const QString& shown = markup_.text;
    while (finder.toNextBoundary() > 0) {
        const int at = int(finder.position());
        // Qt's Thai handling can report a break inside a surrogate pair or before a
        // combining mark when they follow Thai letters; such a break is no break.
        if (at < int(shown.size()) && (shown[at].isLowSurrogate() || shown[at].isMark())) continue;
        boundaries_.push_back(at);
    }
    // CutIndex and CharacterCount rely on the last entry being the text length. For an empty text
    // the 0 already is.
    if (boundaries_.back() != int(markup_.text.size())) boundaries_.push_back(int(markup_.text.size()));

    // Paint draws through these segments alone, so text outside every run would not appear.
    segments_.clear();
    for (const TextRun& run : markup_.runs) {
        segments_.push_back({run.start, run.length, run.color.value_or(settings_.color)});
    }

    layout_ = std::make_unique<QTextLayout>(markup_.text, BaseFont(settings_));
    layout_->setFormats(Formats(markup_, settings_));
    QTextOption option;
    const bool wraps = settings_.wrap && box_.width() > 0;
    // Qt measures a word too long for its line again for every line it fills, so one huge
    // word costs the square of its length; a text that has one wraps anywhere instead.
    const auto wrapMode =
        HasOverlongWord(markup_.text) ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
    option.setWrapMode(wraps ? wrapMode : QTextOption::NoWrap);
    option.setUseDesignMetrics(true);
    layout_->setTextOption(option);
    // Without the cache Qt drops most layout data at endLayout, and later glyph requests would
    // have to shape the text again.
    layout_->setCacheEnabled(true);

    const qreal lineWidth = wraps ? box_.width() : kUnbounded;
    std::vector<QTextLine> lines;
    layout_->beginLayout();
    for (QTextLine line = layout_->createLine(); line.isValid(); line = layout_->createLine()) {
        line.setLineWidth(lineWidth);
        lines.push_back(line);
    }
    layout_->endLayout();

    if (markup_.text.isEmpty()) {
        preferredHeight_ = 0;
        return;
    }
    qreal y = 0;
    qreal height = 0;
    std::vector<qreal> tops;
    for (const QTextLine& line : lines) {
        tops.push_back(y);
        height = y + line.height();
        // Spacing moves the next line but adds nothing below the last: two lines of height 20 at
        // spacing 1.5 have tops 0 and 30 and a total height of 50, not 60.
        y += line.height() * settings_.lineSpacing;
    }
    preferredHeight_ = height;

    const int row = Row(settings_.anchor);
    // A block taller than its box gets a negative top when centred or at the bottom: height 50 in
    // a box of 30 starts at -10 when centred, spilling evenly over both edges.
    const qreal top = row == 0 ? 0 : row == 1 ? (box_.height() - height) / 2 : box_.height() - height;
    const int column = Column(settings_.anchor);
    for (size_t i = 0; i < lines.size(); ++i) {
        const qreal free = box_.width() - lines[i].naturalTextWidth();
        const qreal x = column == 0 ? 0 : column == 1 ? free / 2 : free;
        lines[i].setPosition(QPointF(x, top + tops[i]));
    }
}

int TextLayout::CutIndex(int visibleCharacters) {
    Update();
    // With boundaries 0, 1, 3 a count of 1 cuts at 1, while 2 or more, or a negative count, gives
    // the whole length.
    if (visibleCharacters < 0 || visibleCharacters >= int(boundaries_.size()) - 1) return int(markup_.text.size());
    return boundaries_[size_t(visibleCharacters)];
}

QList<QGlyphRun> TextLayout::GlyphRuns(int visibleCharacters) {
    const int cut = CutIndex(visibleCharacters);
    if (cut <= 0) return {};
    return layout_->glyphRuns(0, cut);
}

int TextLayout::CutIndexOfText(qsizetype textLength) {
    Update();
    if (textLength < 0) return int(markup_.text.size());
    // Plain text shows as it is written, but for each "\r\n" that became one line break.
    const QStringView written = QStringView(settings_.text).left(textLength);
    // For "a\r\nb", a length of 4 holds one pair and gives index 3, the end of the shown text.
    const qsizetype pairs = written.count(QStringLiteral("\r\n"));
    return int(std::clamp<qsizetype>(textLength - pairs, 0, markup_.text.size()));
}

void TextLayout::Paint(QPainter& painter, int visibleCharacters, const TextOutline& outline, qsizetype textLength) {
    // Both limits apply, and the shorter one wins.
    const int cut = std::min(CutIndex(visibleCharacters), CutIndexOfText(textLength));
    if (cut <= 0) return;
    struct Piece {
        QList<QGlyphRun> runs;
        QColor color;
    };
    std::vector<Piece> pieces;
    for (const Segment& segment : segments_) {
        // A segment that straddles the cut is shortened, and one starting at or after it is
        // skipped.
        const int end = std::min(segment.start + segment.length, cut);
        if (end <= segment.start) continue;
        pieces.push_back({layout_->glyphRuns(segment.start, end - segment.start), segment.color});
    }
    // All outlines are drawn before any fill, so the outline of one piece cannot cover the glyphs
    // of its neighbour.
    if (outline.distance > 0 && outline.color.alpha() > 0) {
        const qreal d = outline.distance;
        const std::array<QPointF, 8> offsets{QPointF(d, d), QPointF(d, -d), QPointF(-d, d), QPointF(-d, -d),
                                             QPointF(d, 0), QPointF(-d, 0), QPointF(0, d),  QPointF(0, -d)};
        painter.setPen(outline.color);
        for (const Piece& piece : pieces) {
            for (const QPointF& offset : offsets) {
                for (const QGlyphRun& run : piece.runs) painter.drawGlyphRun(offset, run);
            }
        }
    }
    for (const Piece& piece : pieces) {
        painter.setPen(piece.color);
        for (const QGlyphRun& run : piece.runs) painter.drawGlyphRun(QPointF(), run);
    }
}

}  // namespace Platform::Ui
