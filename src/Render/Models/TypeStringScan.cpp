/*
 * Scans template text held as UTF-8 for names and placeholders, and rewrites formulas and paths.
 * The scanners share one set of character classes, in which ASCII bytes are decided directly and
 * other characters are decoded and judged by Unicode category. Names are handed out as views into
 * the scanned text, so they are valid only as long as that text is.
 */
#include "Render/Models/TypeStringScan.h"

#include <QChar>

#include "Core/Utf8.h"

namespace Render::Models::Scan {

namespace Utf8 = Core::Utf8;

namespace {

bool IsAsciiLetter(char32_t code) { return (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z'); }

// The name characters that are ASCII, looked up without decoding.
bool IsAsciiNameChar(unsigned char c) {
    // Dots, slashes and brackets belong to names because names can be paths, such as
    // `items[0].name`. Braces and "$" do not, so they end a run.
    return (c >= '0' && c <= '9') || IsAsciiLetter(c) || c == '_' || c == '.' || c == '/' || c == '[' || c == ']';
}

}  // namespace

// Names can be written in any script: é counts as a letter, while ½ is a number of another
// category and is refused.
bool IsWordChar(char32_t code) {
    if (code < 0x80) return (code >= '0' && code <= '9') || IsAsciiLetter(code) || code == '_';
    switch (QChar::category(code)) {
        case QChar::Letter_Uppercase:
        case QChar::Letter_Lowercase:
        case QChar::Letter_Titlecase:
        case QChar::Letter_Modifier:
        case QChar::Letter_Other:
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
        case QChar::Mark_Enclosing:
        case QChar::Number_DecimalDigit:
        case QChar::Punctuation_Connector:
            return true;
        default:
            return false;
    }
}

// The path signs are accepted in their ASCII form alone; a full-width dot ends the name.
bool IsNameChar(char32_t code) {
    if (code < 0x80) return IsAsciiNameChar(static_cast<unsigned char>(code));
    return IsWordChar(code);
}

namespace {

// The byte offset just past the run of name characters starting at `at`.
size_t NameRunEnd(std::string_view text, size_t at) {
    while (at < text.size()) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte < 0x80) {
            if (!IsAsciiNameChar(byte)) break;
            ++at;
            continue;
        }
        if (!IsWordChar(Utf8::Decode(text, at))) break;
        // Steps over the whole character, so the offset does not land inside a multi-byte
        // sequence.
        at += Utf8::CharLength(text, at);
    }
    return at;
}

}  // namespace

// Looks at the closing "}" and not for an opening "${", and reports a name each time it occurs.
void ForEachClosedName(std::string_view text, const std::function<void(std::string_view)>& found) {
    size_t at = 0;
    while (at < text.size()) {
        const auto byte = static_cast<unsigned char>(text[at]);
        const bool startsRun = byte < 0x80 ? IsAsciiNameChar(byte) : IsWordChar(Utf8::Decode(text, at));
        if (!startsRun) {
            at += byte < 0x80 ? 1 : Utf8::CharLength(text, at);
            continue;
        }
        const size_t end = NameRunEnd(text, at);
        if (end < text.size() && text[end] == '}') {
            // A reported name starts at the first ASCII letter of its run: `1st.name}` reports
            // `st.name`, and a run without such a letter reports nothing.
            size_t first = at;
            while (first < end && !IsAsciiLetter(static_cast<unsigned char>(text[first]))) ++first;
            if (first < end) found(text.substr(first, end - first));
        }
        // The run holds at least one character, so the scan moves forward here.
        at = end;
    }
}

std::string ReplacePlaceholders(std::string_view text, const std::function<std::string(std::string_view)>& value) {
    std::string out;
    out.reserve(text.size());
    // Everything before `copied` has already been written or replaced; text that is not a
    // placeholder is copied in one piece when the next placeholder, or the end, is reached.
    size_t copied = 0;
    size_t at = text.find("${");
    while (at != std::string_view::npos) {
        const size_t nameStart = at + 2;
        if (nameStart < text.size() && IsAsciiLetter(static_cast<unsigned char>(text[nameStart]))) {
            const size_t end = NameRunEnd(text, nameStart);
            if (end < text.size() && text[end] == '}') {
                out.append(text.substr(copied, at - copied));
                out += value(text.substr(nameStart, end - nameStart));
                copied = end + 1;
                // The search goes on in the input after the "}", so the value just written is not
                // searched.
                at = text.find("${", copied);
                continue;
            }
        }
        // Moving on by one byte finds a placeholder nested behind a broken opening: `${${a}` with
        // a = 5 gives `${5`.
        at = text.find("${", at + 1);
    }
    out.append(text.substr(copied));
    return out;
}

bool SplitArrayPath(std::string_view name, std::string_view& base, std::string_view& path) {
    // Searching from the second character keeps the base from being empty. The bracket stays with
    // the path, and a name ending in its first "[" is refused with both outputs untouched.
    const size_t bracket = name.find('[', 1);
    if (name.empty() || bracket == std::string_view::npos || bracket + 1 >= name.size()) return false;
    base = name.substr(0, bracket);
    path = name.substr(bracket);
    return true;
}

// Treats each line on its own and rewrites its last usable "&": `a&b&c` becomes
// `CONCATENATE(a&b,c)`.
std::string RewriteConcatenation(std::string_view formula) {
    std::string out;
    out.reserve(formula.size() + 16);
    size_t lineStart = 0;
    while (lineStart <= formula.size()) {
        size_t lineEnd = formula.find('\n', lineStart);
        const bool last = lineEnd == std::string_view::npos;
        if (last) lineEnd = formula.size();
        const std::string_view line = formula.substr(lineStart, lineEnd - lineStart);
        // The "&" needs text on both sides, so the shortest match is `a&b`; the length check also
        // keeps `size() - 2` from wrapping. A line such as `ab&` stays as it is.
        const size_t amp = line.size() >= 3 ? line.rfind('&', line.size() - 2) : std::string_view::npos;
        if (amp != std::string_view::npos && amp >= 1) {
            out += "CONCATENATE(";
            out.append(line.substr(0, amp));
            out += ',';
            out.append(line.substr(amp + 1));
            out += ')';
        } else {
            out.append(line);
        }
        if (last) break;
        out += '\n';
        lineStart = lineEnd + 1;
    }
    return out;
}

// Characters outside the name set are dropped, not replaced, and brackets go too: `a[0].b c`
// becomes `a0.bc`. Different paths can therefore give the same result.
std::string KeepPathChars(std::string_view path) {
    std::string out;
    out.reserve(path.size());
    size_t at = 0;
    while (at < path.size()) {
        const auto byte = static_cast<unsigned char>(path[at]);
        if (byte < 0x80) {
            if ((IsAsciiNameChar(byte) && byte != '[' && byte != ']')) out += path[at];
            ++at;
            continue;
        }
        const size_t length = Utf8::CharLength(path, at);
        if (IsWordChar(Utf8::Decode(path, at))) out.append(path.substr(at, length));
        at += length;
    }
    return out;
}

}  // namespace Render::Models::Scan
