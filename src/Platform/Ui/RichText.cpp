/*
 * ParseMarkup works in stages over positions in the source: it collects well-formed tags as
 * tokens, pairs start and end tags with a stack, then copies the text between paired tags while a
 * second stack tracks the current style. Unpaired tokens are skipped in that last stage, so their
 * characters are copied like other text. Each style change closes a run, and equal neighbours are
 * merged at the end.
 */
#include "Platform/Ui/RichText.h"

#include <algorithm>
#include <array>

namespace Platform::Ui {

namespace {

enum class Tag { Bold, Italic, Color, Size };

// A well-formed tag found in the source. Only when `paired` is set does it change the style and
// vanish from the text.
struct Token {
    int begin = 0;  // index of '<'
    int end = 0;    // index past '>'
    Tag tag = Tag::Bold;
    bool closing = false;
    std::optional<QColor> color;
    std::optional<qreal> size;
    bool paired = false;
};

int HexDigit(QChar c) {
    if (c >= u'0' && c <= u'9') return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f') return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c.unicode() - u'A' + 10;
    return -1;
}

std::optional<qreal> ParseSize(QStringView value) {
    if (value.isEmpty()) return std::nullopt;
    for (QChar c : value) {
        if (!(c.isDigit() || c == u'.')) return std::nullopt;
    }
    bool ok = false;
    const double size = value.toDouble(&ok);
    if (!ok || size <= 0 || size > 10000) return std::nullopt;
    return size;
}

// Strips one pair of matching quotes; a lone quote or a mismatched pair stays in the value, which
// then has to parse with it.
QStringView Unquote(QStringView value) {
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front()) {
        return value.mid(1, value.size() - 2);
    }
    return value;
}

// Reads the tag from `at` (a '<') to `close` (the next '>', with no '<' between);
// none when the characters there are not one.
std::optional<Token> ReadTag(const QString& source, int at, int close) {
    QStringView body = QStringView(source).mid(at + 1, close - at - 1);
    Token token;
    token.begin = at;
    token.end = close + 1;
    if (body.startsWith(u'/')) {
        token.closing = true;
        body = body.mid(1);
    }
    // Splits at the first '=': "color=red" gives the name "color" and the value "red". Names must
    // match exactly, so capitals or stray spaces make the tag plain text.
    const qsizetype equals = body.indexOf(u'=');
    const QStringView name = equals < 0 ? body : body.left(equals);
    const std::optional<QStringView> value =
        equals < 0 ? std::nullopt : std::optional<QStringView>(Unquote(body.mid(equals + 1)));
    if (name == u"b" || name == u"i") {
        if (value) return std::nullopt;
        token.tag = name == u"b" ? Tag::Bold : Tag::Italic;
        return token;
    }
    if (name != u"color" && name != u"size") return std::nullopt;
    token.tag = name == u"color" ? Tag::Color : Tag::Size;
    if (token.closing) return value ? std::nullopt : std::optional<Token>(token);
    if (!value) return std::nullopt;
    if (token.tag == Tag::Color) {
        token.color = ParseMarkupColor(*value);
        if (!token.color) return std::nullopt;
    } else {
        token.size = ParseSize(*value);
        if (!token.size) return std::nullopt;
    }
    return token;
}

}  // namespace

std::optional<QColor> ParseMarkupColor(QStringView value) {
    if (value.startsWith(u'#')) {
        const QStringView hex = value.mid(1);
        std::vector<int> digits;
        for (QChar c : hex) {
            const int digit = HexDigit(c);
            if (digit < 0) return std::nullopt;
            digits.push_back(digit);
        }
        if (digits.size() == 3) {
            // Multiplying by 17 repeats the digit, as #rgb means #rrggbb: #f80 gives 255, 136, 0.
            return QColor(digits[0] * 17, digits[1] * 17, digits[2] * 17);
        }
        if (digits.size() == 6 || digits.size() == 8) {
            auto byte = [&](size_t i) { return digits[i] * 16 + digits[i + 1]; };
            // Alpha is the last pair here, whereas QColor's own eight-digit form puts it first, so
            // the string can't simply be passed to QColor. #ff000080 is red with alpha 128.
            return QColor(byte(0), byte(2), byte(4), digits.size() == 8 ? byte(6) : 255);
        }
        return std::nullopt;
    }
    if (value.isEmpty()) return std::nullopt;
    for (QChar c : value) {
        if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'))) return std::nullopt;
    }
    const QString name = value.toString().toLower();
    if (!QColor::isValidColorName(name)) return std::nullopt;
    return QColor::fromString(name);
}

Markup PlainMarkup(const QString& source) {
    Markup markup{source, {}};
    if (!source.isEmpty()) markup.runs.push_back(TextRun{0, int(source.size())});
    return markup;
}

Markup ParseMarkup(const QString& source) {
    // One pass: a '<' starts a tag only when the next '>' comes before the next '<'.
    std::vector<Token> tokens;
    int close = -1;
    for (int at = int(source.indexOf(u'<')); at >= 0;) {
        const int next = int(source.indexOf(u'<', at + 1));
        // The last '>' found is reused while it still lies ahead, so the text is not searched
        // again for every '<'. In "a<<b>" both '<' share the '>' at 4; the first is rejected
        // because another '<' comes before it, and the second reads as bold.
        if (close <= at) close = int(source.indexOf(u'>', at + 1));
        if (close < 0) break;
        if (next < 0 || next > close) {
            if (auto token = ReadTag(source, at, close)) tokens.push_back(*token);
        }
        at = next;
    }

    // Pair every end tag with the nearest open start tag of its kind; start tags
    // skipped over that way, and end tags with nothing to close, stay text.
    // Counting the open tags of each kind keeps this linear: the stack is searched
    // only when the search will succeed, and what it passes over is dropped.
    std::vector<size_t> open;
    std::array<size_t, 4> openOfKind{};
    for (size_t i = 0; i < tokens.size(); ++i) {
        const size_t kind = size_t(tokens[i].tag);
        if (!tokens[i].closing) {
            open.push_back(i);
            ++openOfKind[kind];
            continue;
        }
        if (openOfKind[kind] == 0) continue;
        // The count above guarantees a matching start tag, so the stack cannot run empty. In
        // "<b><i>x</b>" the end tag drops the open <i>, which leaves "<i>x" shown in bold.
        while (tokens[open.back()].tag != tokens[i].tag) {
            --openOfKind[size_t(tokens[open.back()].tag)];
            open.pop_back();
        }
        tokens[open.back()].paired = tokens[i].paired = true;
        --openOfKind[kind];
        open.pop_back();
    }

    // Paired tags nest properly, so an end tag always closes the innermost style.
    Markup markup;
    // The bottom entry is the plain style; since each pop answers an earlier push, it is never
    // removed.
    std::vector<TextRun> styles{TextRun{}};
    TextRun current;
    // Closes the run that ends at the current text length, then starts the next one with the style
    // on top of the stack. It must therefore run after both the text and the stack are updated.
    // Empty runs are dropped, so "<b></b>" leaves none.
    auto flush = [&] {
        current.length = int(markup.text.size()) - current.start;
        if (current.length > 0) markup.runs.push_back(current);
        current = styles.back();
        current.start = int(markup.text.size());
    };

    int copied = 0;
    for (const Token& token : tokens) {
        if (!token.paired) continue;
        markup.text += QStringView(source).mid(copied, token.begin - copied);
        copied = token.end;
        if (token.closing) {
            styles.pop_back();
        } else {
            // Starting from a copy of the enclosing style lets nested tags add up, and popping it
            // brings the outer look back.
            TextRun style = styles.back();
            switch (token.tag) {
                case Tag::Bold:
                    style.bold = true;
                    break;
                case Tag::Italic:
                    style.italic = true;
                    break;
                case Tag::Color:
                    style.color = token.color;
                    break;
                case Tag::Size:
                    style.size = token.size;
                    break;
            }
            styles.push_back(style);
        }
        flush();
    }
    // Adds what follows the last paired tag, or the whole source when there is none; the final
    // flush records its run.
    markup.text += QStringView(source).mid(copied);
    flush();

    // Neighbouring runs that look the same are one.
    std::vector<TextRun> merged;
    // "a<b></b>b" arrives here as two plain runs of length 1 and leaves as one of length 2. Adding
    // lengths is enough because runs adjoin.
    for (const TextRun& run : markup.runs) {
        if (!merged.empty()) {
            TextRun& last = merged.back();
            if (last.bold == run.bold && last.italic == run.italic && last.color == run.color &&
                last.size == run.size) {
                last.length += run.length;
                continue;
            }
        }
        merged.push_back(run);
    }
    markup.runs = std::move(merged);
    return markup;
}

}  // namespace Platform::Ui
