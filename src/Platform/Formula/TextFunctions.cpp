// Text functions. Positions and lengths count characters, never bytes, and
// every function that can grow a text checks the size before building it.
#include <algorithm>
#include <cmath>
#include <functional>

#include "Platform/Formula/Builtins.h"
#include "Platform/Formula/Coercion.h"
#include "Platform/Formula/TextFormat.h"
#include "Core/Utf8.h"

namespace Platform::Formula {

namespace Utf8 = Core::Utf8;

namespace {

// Gives one element per character, so an index here is a character position, which a byte offset
// in the original is not.
std::u32string Decode(std::string_view text) {
    std::u32string out;
    for (size_t at = 0; at < text.size(); at += Utf8::CharLength(text, at)) out += Utf8::Decode(text, at);
    return out;
}

// Folding maps one character to one character, so positions found in the folded text hold for the
// original as well.
std::u32string Folded(std::string_view text) {
    std::u32string out = Decode(text);
    for (char32_t& c : out) c = Utf8::ToLower(c);
    return out;
}

// A count or position argument, truncated; none when it is not a number or is out of range.
std::optional<size_t> Count(const Value& value, double minimum) {
    auto number = ToNumber(value);
    if (!number || std::isnan(*number)) return std::nullopt;
    double whole = std::trunc(*number);
    // The test follows truncation: with a minimum of 1, 0.9 is refused, while with a minimum of 0,
    // -0.5 passes as 0.
    if (whole < minimum) return std::nullopt;
    // Converting a double too large for size_t is undefined, so huge counts are capped at a value
    // no shorter than the text limit.
    return static_cast<size_t>(std::min(whole, static_cast<double>(kMaxFormulaLength + kMaxTextLength)));
}

Value TooLong() { return ErrorCode::Value; }

// 1-based position of the first match at or after `start`, 0 when none.
size_t FindFrom(const std::u32string& needle, const std::u32string& haystack, size_t start) {
    // An empty needle matches where the search starts. The caller keeps `start` between 1 and the
    // length plus one, so the iterator below cannot pass the end.
    if (needle.empty()) return start;
    auto found = std::search(haystack.begin() + static_cast<std::ptrdiff_t>(start - 1), haystack.end(),
                             std::boyer_moore_horspool_searcher(needle.begin(), needle.end()));
    return found == haystack.end() ? 0 : static_cast<size_t>(found - haystack.begin()) + 1;
}

// Serves both FIND, which compares exactly, and SEARCH, which ignores case and takes wildcards.
// Each path reports a 1-based character position, and 0 for no match becomes #VALUE! at the end.
Value Find(Arguments args, bool search) {
    std::string needle = ToText(args[0]), within = ToText(args[1]);
    size_t length = Utf8::Count(within);
    size_t start = 1;
    if (args.size() > 2) {
        auto given = Count(args[2], 1);
        if (!given) return ErrorCode::Value;
        start = *given;
    }
    // One past the last character is allowed, so an empty needle can still be found at the end.
    if (start > length + 1) return ErrorCode::Value;
    size_t found = 0;
    if (!search) {
        found = FindFrom(Decode(needle), Decode(within), start);
    } else if (needle.find_first_of("*?~") == std::string::npos) {
        found = FindFrom(Folded(needle), Folded(within), start);
    } else {
        // The added star lets any remaining text follow the match, so each try below tests whether
        // the needle fits at that position.
        std::string pattern = needle + "*";
        // `at` is the byte offset of character `position`; the loop has to advance the two
        // together.
        size_t at = Utf8::Offset(within, start - 1);
        for (size_t position = start; position <= length; ++position) {
            if (WildcardMatch(pattern, std::string_view(within).substr(at))) {
                found = position;
                break;
            }
            at += Utf8::CharLength(within, at);
        }
    }
    if (found == 0) return ErrorCode::Value;
    return static_cast<double>(found);
}

// Works on bytes. That is sound in valid UTF-8, where the encoding of one character never begins
// inside another.
Value Substitute(Arguments args) {
    std::string text = ToText(args[0]), old = ToText(args[1]), replacement = ToText(args[2]);
    std::optional<size_t> instance;
    if (args.size() > 3) {
        instance = Count(args[3], 1);
        if (!instance) return ErrorCode::Value;
    }
    // An empty `old` would match at the same offset again and again, and the loop below would not
    // end.
    if (old.empty()) return text;
    std::vector<size_t> matches;
    // Resumes after the match, so matches do not overlap: "aa" is found once in "aaa".
    for (size_t at = text.find(old); at != std::string::npos; at = text.find(old, at + old.size())) {
        matches.push_back(at);
    }
    if (instance) {
        // Asking for an occurrence that does not exist leaves the text as it is.
        if (*instance > matches.size()) return text;
        matches = {matches[*instance - 1]};
    }
    // Work out the size first: a short text with many matches can grow without bound.
    size_t size = text.size() - matches.size() * old.size();
    // Dividing the remaining room avoids the overflow a product could have. The inner min keeps
    // the subtraction from wrapping when the kept text alone passes the limit, and the test for no
    // matches prevents a division by zero.
    if (!matches.empty() && replacement.size() > (kMaxTextLength - std::min(size, kMaxTextLength)) / matches.size()) {
        return TooLong();
    }
    std::string out;
    out.reserve(size + matches.size() * replacement.size());
    size_t from = 0;
    // Copies the stretch before each match, then the replacement; the tail after the last match
    // follows the loop.
    for (size_t at : matches) {
        out.append(text, from, at - from);
        out += replacement;
        from = at + old.size();
    }
    out.append(text, from);
    return out;
}

// A space is only noted, and written once the next other character arrives. Runs thus shrink to
// one and trailing spaces are dropped: "  a  b " becomes "a b".
std::string Trim(std::string_view text) {
    std::string out;
    bool pendingSpace = false;
    for (char c : text) {
        if (c == ' ') {
            // Nothing is owed while the output is empty, which drops leading spaces.
            pendingSpace = !out.empty();
            continue;
        }
        if (pendingSpace) out += ' ';
        pendingSpace = false;
        out += c;
    }
    return out;
}

// A letter is raised when the character before it is not a letter, and lowered otherwise, so
// "o'neil 2ND" becomes "O'Neil 2Nd".
std::string Proper(std::string_view text) {
    std::string out;
    bool afterLetter = false;
    for (size_t at = 0; at < text.size(); at += Utf8::CharLength(text, at)) {
        char32_t c = Utf8::Decode(text, at);
        bool letter = Utf8::IsLetter(c);
        char32_t mapped = letter ? (afterLetter ? Utf8::ToLower(c) : Utf8::ToUpper(c)) : c;
        if (mapped == c) {
            // An unchanged character keeps its original bytes instead of being encoded again.
            out.append(text.substr(at, Utf8::CharLength(text, at)));
        } else {
            Utf8::Append(out, mapped);
        }
        afterLetter = letter;
    }
    return out;
}

}  // namespace

void RegisterTextFunctions(Evaluator& evaluator) {
    evaluator.Register("CONCATENATE", 1, -1, [](Arguments args) -> Value {
        std::string out;
        for (const Value& arg : args) {
            std::string text = ToText(arg);
            // Checked for each piece before it is appended, so the output never passes the limit.
            if (out.size() + text.size() > kMaxTextLength) return TooLong();
            out += text;
        }
        return out;
    });
    // Builds both LEFT and RIGHT; they differ only in where the slice begins.
    auto side = [](bool left) {
        return [left](Arguments args) -> Value {
            std::string text = ToText(args[0]);
            auto count = args.size() > 1 ? Count(args[1], 0) : std::optional<size_t>(1);
            if (!count) return ErrorCode::Value;
            size_t length = Utf8::Count(text);
            // Capping at the length keeps `length - take` from wrapping. RIGHT of "hello" with 2
            // slices from 3; a count of 9 takes the whole text from 0.
            size_t take = std::min(*count, length);
            return std::string(Utf8::Slice(text, left ? 0 : length - take, take));
        };
    };
    evaluator.Register("LEFT", 1, 2, side(true));
    evaluator.Register("RIGHT", 1, 2, side(false));
    evaluator.Register("MID", 3, 3, [](Arguments args) -> Value {
        auto start = Count(args[1], 1);
        auto count = Count(args[2], 0);
        if (!start || !count) return ErrorCode::Value;
        // The slice is copied into a string within the same expression, while the temporary text
        // still exists.
        return std::string(Utf8::Slice(ToText(args[0]), *start - 1, *count));
    });
    evaluator.Register("LEN", 1, 1,
                       [](Arguments args) -> Value { return static_cast<double>(Utf8::Count(ToText(args[0]))); });
    evaluator.Register("FIND", 2, 3, [](Arguments args) { return Find(args, false); });
    evaluator.Register("SEARCH", 2, 3, [](Arguments args) { return Find(args, true); });
    evaluator.Register("REPLACE", 4, 4, [](Arguments args) -> Value {
        std::string text = ToText(args[0]), replacement = ToText(args[3]);
        auto start = Count(args[1], 1);
        auto count = Count(args[2], 0);
        if (!start || !count) return ErrorCode::Value;
        if (text.size() + replacement.size() > kMaxTextLength) return TooLong();
        size_t begin = Utf8::Offset(text, *start - 1);
        // Character counts become byte offsets, the second measured from `begin`. Replacing 1
        // character at 2 in "héllo" gives begin 1 and end 3, as é takes two bytes.
        size_t end = begin + Utf8::Offset(std::string_view(text).substr(begin), *count);
        return text.substr(0, begin) + replacement + text.substr(end);
    });
    evaluator.Register("SUBSTITUTE", 3, 4, Substitute);
    evaluator.Register("REPT", 2, 2, [](Arguments args) -> Value {
        std::string text = ToText(args[0]);
        auto times = Count(args[1], 0);
        if (!times) return ErrorCode::Value;
        // Must come before the division by the text size below.
        if (text.empty() || *times == 0) return "";
        // Compares by division because the product of size and count could overflow.
        if (*times > kMaxTextLength / text.size()) return TooLong();
        std::string out;
        out.reserve(text.size() * *times);
        for (size_t i = 0; i < *times; ++i) out += text;
        return out;
    });
    evaluator.Register("TRIM", 1, 1, [](Arguments args) -> Value { return Trim(ToText(args[0])); });
    evaluator.Register("LOWER", 1, 1,
                       [](Arguments args) -> Value { return Utf8::Map(ToText(args[0]), Utf8::ToLower); });
    evaluator.Register("UPPER", 1, 1,
                       [](Arguments args) -> Value { return Utf8::Map(ToText(args[0]), Utf8::ToUpper); });
    evaluator.Register("PROPER", 1, 1, [](Arguments args) -> Value { return Proper(ToText(args[0])); });
    evaluator.Register("CHAR", 1, 1, [](Arguments args) -> Value {
        auto code = ToNumber(args[0]);
        if (!code) return ErrorCode::Value;
        double whole = std::trunc(*code);
        // Accepts Unicode code points from 1 up, without the surrogate range, which stands for no
        // characters.
        if (whole < 1 || whole > 0x10FFFF || (whole >= 0xD800 && whole <= 0xDFFF)) return ErrorCode::Value;
        std::string out;
        Utf8::Append(out, static_cast<char32_t>(whole));
        return out;
    });
    evaluator.Register("CODE", 1, 1, [](Arguments args) -> Value {
        std::string text = ToText(args[0]);
        if (text.empty()) return ErrorCode::Value;
        return static_cast<double>(Utf8::Decode(text, 0));
    });
    evaluator.Register("VALUE", 1, 1, [](Arguments args) -> Value {
        if (args[0].IsNumber()) return args[0];
        // Truth values are refused here, although ToNumber would read them as 1 and 0.
        if (!args[0].IsText()) return ErrorCode::Value;
        auto number = ParseNumber(args[0].Text());
        if (!number) return ErrorCode::Value;
        return *number;
    });
    evaluator.Register("TEXT", 2, 2, [](Arguments args) -> Value { return FormatText(args[0], ToText(args[1])); });
    // Anything but a text becomes an empty text, numbers and truth values included.
    evaluator.Register("T", 1, 1, [](Arguments args) -> Value { return args[0].IsText() ? args[0] : Value(""); });
}

}  // namespace Platform::Formula
