#pragma once
// How operators and functions read one kind of value as another, shared by
// the evaluator and the built-in functions.
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Formula/Value.h"

namespace Platform::Formula {

/// Numbers: non-zero is true; truth values as they are; the texts TRUE and
/// FALSE in any letter case. None for other texts and errors.
std::optional<bool> ToTruth(const Value& value);

/// Rounds to 15 significant digits, the precision results are shown with, so
/// that 0.1 + 0.2 compares equal to 0.3 and 0.3 / 0.1 floors to 3.
double Snap(double number);

/// A result of arithmetic: the number when it is finite, else the error #NUM!.
Value Checked(double number);

/// Spreadsheet ordering: numbers before texts before truth values; texts
/// compare without regard to letter case. Negative, zero or positive.
int Compare(const Value& a, const Value& b);

/// Texts equal without regard to letter case.
bool EqualFolded(std::string_view a, std::string_view b);

/// Matches `text` against a pattern with the wildcards "*" and "?" ("~" makes
/// the next character plain), without regard to letter case. Linear in practice:
/// it backtracks only to the last "*".
bool WildcardMatch(std::string_view pattern, std::string_view text);

/// A COUNTIF/SUMIF criterion: a number or truth value matches equal values; a
/// text may start with = <> < > <= >= and otherwise matches equal texts, with
/// wildcards.
class Criterion {
public:
    explicit Criterion(const Value& criterion);
    bool Matches(const Value& value) const;

private:
    enum class Test { Equal, NotEqual, Less, Greater, LessOrEqual, GreaterOrEqual };
    Test test_ = Test::Equal;
    Value operand_;
};

}  // namespace Platform::Formula
