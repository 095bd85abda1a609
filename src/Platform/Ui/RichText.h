#pragma once
// The small markup of game texts: <b>, <i>, <color=...> and <size=...>, each
// closed by its own end tag. Nothing else is markup: any other tag, a tag with a
// value that does not read, an end tag without its start and a start tag never
// closed all stay in the text as the characters they are.
#include <QColor>
#include <QString>

#include <optional>
#include <vector>

namespace Platform::Ui {

/// A stretch of the shown text with one look. Runs cover the text without gaps.
struct TextRun {
    int start = 0;
    int length = 0;
    bool bold = false;
    bool italic = false;
    std::optional<QColor> color;  ///< none: the text's own colour
    std::optional<qreal> size;    ///< none: the text's own size, in pixels

    friend bool operator==(const TextRun&, const TextRun&) = default;
};

struct Markup {
    QString text;  ///< what is shown, tags removed
    std::vector<TextRun> runs;
};

/// Splits `source` into the text to show and its runs. Never fails: what is not
/// markup is text.
Markup ParseMarkup(const QString& source);

/// The whole of `source` as one plain run (markup off, as for server text).
Markup PlainMarkup(const QString& source);

/// A colour written as #rgb, #rrggbb, #rrggbbaa or an SVG colour name
/// (red, teal, ...); none for anything else.
std::optional<QColor> ParseMarkupColor(QStringView value);

}  // namespace Platform::Ui
