#pragma once
// Lays out one text for a box: fonts by name, markup, wrapping (with the Thai and
// CJK line breaks of Qt's text engine), nine-anchor alignment and line spacing.
// Everything it reports (line count, preferred size) is computed when asked, from
// the settings last given, so a caller reads it right after setting the text.
// Painting draws the first N characters only, N counted in whole user-perceived
// characters, so a typewriter never shows half of a cluster or a surrogate pair.
// Only the first Core::Limits::kShownTextChars code units of a text are laid out,
// and a text with a word longer than Core::Limits::kShownWordChars wraps anywhere,
// so no text holds up a frame.
#include <QColor>
#include <QGlyphRun>
#include <QList>
#include <QRectF>
#include <QString>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Ui/RichText.h"

class QPainter;
class QTextLayout;

namespace Platform::Ui {

/// Where the block of lines sits in its box, upper left to lower right.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldItalic = 3 };

struct TextSettings {
    QString text;
    bool richText = false;  ///< off: tags are text (the safe reading of text from elsewhere)
    std::string fontName = "NotoSans-Medium";
    qreal fontSize = 16;  ///< pixels
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor anchor = TextAnchor::UpperLeft;
    qreal lineSpacing = 1;  ///< factor on each line's height
    bool wrap = true;       ///< break lines at the box width (a box width of 0 or less never wraps)
    QColor color = Qt::black;

    friend bool operator==(const TextSettings&, const TextSettings&) = default;
};

/// Outline drawn around the glyphs, as eight copies offset by `distance`.
struct TextOutline {
    QColor color = Qt::black;
    qreal distance = 0;  ///< 0: no outline

    friend bool operator==(const TextOutline&, const TextOutline&) = default;
};

class TextLayout {
public:
    TextLayout();
    ~TextLayout();
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    void SetSettings(const TextSettings& settings);
    void SetBox(QSizeF box);
    const TextSettings& Settings() const { return settings_; }
    QSizeF Box() const { return box_; }

    /// The text as shown (markup removed).
    const QString& ShownText();
    /// Lines at the box width; 0 for an empty text.
    int LineCount();
    /// The width the text needs without wrapping.
    qreal PreferredWidth();
    /// The height of all lines at the box width.
    qreal PreferredHeight();
    /// User-perceived characters of the shown text.
    int CharacterCount();
    /// The rectangle of line `index` in box coordinates (y down).
    QRectF LineRect(int index);
    /// Where line `index` starts in the shown text, and how many code units it holds.
    std::pair<int, int> LineRange(int index);
    /// Where ink can fall when painted with `outline`, in box coordinates.
    QRectF InkBounds(const TextOutline& outline);

    /// Paints the first `visibleCharacters` characters (all when negative), and with a
    /// `textLength`, no more than the first `textLength` code units of the text show.
    void Paint(QPainter& painter, int visibleCharacters, const TextOutline& outline, qsizetype textLength = -1);
    /// The glyphs of the first `visibleCharacters` characters (all when negative).
    QList<QGlyphRun> GlyphRuns(int visibleCharacters = -1);

private:
    struct Segment {
        int start;
        int length;
        QColor color;
    };
    void Update();
    int CutIndex(int visibleCharacters);
    int CutIndexOfText(qsizetype textLength);

    TextSettings settings_;
    QSizeF box_;
    bool dirty_ = true;
    bool preferredWidthKnown_ = false;
    qreal preferredWidth_ = 0;
    qreal preferredHeight_ = 0;
    qreal largestSize_ = 16;
    Markup markup_;
    std::unique_ptr<QTextLayout> layout_;
    std::vector<int> boundaries_;  // grapheme starts, then the text length
    std::vector<Segment> segments_;
};

}  // namespace Platform::Ui
