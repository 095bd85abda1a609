#include "Platform/Formula/Coercion.h"

#include <charconv>
#include <cmath>

#include "Core/Utf8.h"

namespace Platform::Formula {

namespace Utf8 = Core::Utf8;

std::optional<bool> ToTruth(const Value& value) {
    if (value.IsBool()) return value.Bool();
    if (value.IsNumber()) return value.Number() != 0;
    if (value.IsText()) {
        if (EqualFolded(value.Text(), "TRUE")) return true;
        if (EqualFolded(value.Text(), "FALSE")) return false;
    }
    return std::nullopt;
}

Value Checked(double number) { return std::isfinite(number) ? Value(number) : Value(ErrorCode::Number); }

double Snap(double number) {
    if (!std::isfinite(number) || number == 0) return number;
    char buffer[64];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::scientific, 14).ptr;
    double snapped = number;
    std::from_chars(buffer, end, snapped);
    return snapped;
}

namespace {

int CompareFolded(std::string_view a, std::string_view b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        char32_t x = Utf8::ToLower(Utf8::Decode(a, i));
        char32_t y = Utf8::ToLower(Utf8::Decode(b, j));
        if (x != y) return x < y ? -1 : 1;
        i += Utf8::CharLength(a, i);
        j += Utf8::CharLength(b, j);
    }
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}

int Rank(const Value& value) { return value.IsNumber() ? 0 : value.IsText() ? 1 : 2; }

}  // namespace

bool EqualFolded(std::string_view a, std::string_view b) { return CompareFolded(a, b) == 0; }

int Compare(const Value& a, const Value& b) {
    if (Rank(a) != Rank(b)) return Rank(a) < Rank(b) ? -1 : 1;
    if (a.IsNumber()) {
        double x = Snap(a.Number()), y = Snap(b.Number());
        return x < y ? -1 : x > y ? 1 : 0;
    }
    if (a.IsText()) return CompareFolded(a.Text(), b.Text());
    return static_cast<int>(a.Bool()) - static_cast<int>(b.Bool());
}

bool WildcardMatch(std::string_view pattern, std::string_view text) {
    size_t p = 0, t = 0;
    size_t starP = std::string_view::npos, starT = 0;
    while (t < text.size()) {
        if (p < pattern.size()) {
            char32_t want = Utf8::Decode(pattern, p);
            size_t wantLength = Utf8::CharLength(pattern, p);
            if (want == '*') {
                starP = p += 1;
                starT = t;
                continue;
            }
            bool literal = want == '~' && p + 1 < pattern.size();
            if (literal) {
                p += 1;
                want = Utf8::Decode(pattern, p);
                wantLength = Utf8::CharLength(pattern, p);
            }
            char32_t have = Utf8::Decode(text, t);
            if ((!literal && want == '?') || Utf8::ToLower(want) == Utf8::ToLower(have)) {
                p += wantLength;
                t += Utf8::CharLength(text, t);
                continue;
            }
        }
        if (starP == std::string_view::npos) return false;
        // Let the last "*" swallow one more character and try again from there.
        starT += Utf8::CharLength(text, starT);
        t = starT;
        p = starP;
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

Criterion::Criterion(const Value& criterion) : operand_(criterion) {
    if (!criterion.IsText()) return;
    std::string_view text = criterion.Text();
    static constexpr std::pair<std::string_view, Test> prefixes[] = {
        {"<>", Test::NotEqual}, {"<=", Test::LessOrEqual}, {">=", Test::GreaterOrEqual},
        {"=", Test::Equal},     {"<", Test::Less},         {">", Test::Greater},
    };
    for (auto [prefix, test] : prefixes) {
        if (text.starts_with(prefix)) {
            test_ = test;
            text.remove_prefix(prefix.size());
            break;
        }
    }
    // "5" and ">5" compare as numbers, ">b" as a text.
    if (auto number = ParseNumber(text)) {
        operand_ = *number;
    } else if (auto truth = ToTruth(Value(text)); truth && text.find_first_of("*?~") == std::string_view::npos) {
        operand_ = *truth;
    } else {
        operand_ = std::string(text);
    }
}

bool Criterion::Matches(const Value& value) const {
    if (value.IsError()) return false;
    Value candidate = value;
    // A text that reads as a number counts as that number, as a typed-in cell would.
    if (operand_.IsNumber() && value.IsText()) {
        if (auto number = ParseNumber(value.Text())) candidate = *number;
    }
    bool sameKind = candidate.IsNumber() == operand_.IsNumber() && candidate.IsText() == operand_.IsText();
    if (test_ == Test::Equal || test_ == Test::NotEqual) {
        bool equal;
        if (operand_.IsText() && candidate.IsText()) {
            equal = WildcardMatch(operand_.Text(), candidate.Text());
        } else {
            equal = sameKind && Compare(candidate, operand_) == 0;
        }
        return (test_ == Test::Equal) == equal;
    }
    if (!sameKind) return false;  // "<5" never matches a text
    int order = Compare(candidate, operand_);
    switch (test_) {
        case Test::Less:
            return order < 0;
        case Test::Greater:
            return order > 0;
        case Test::LessOrEqual:
            return order <= 0;
        case Test::GreaterOrEqual:
            return order >= 0;
        default:
            return false;
    }
}

}  // namespace Platform::Formula
