#pragma once
// The number formats of TEXT(value, format): up to three sections separated by
// ";" (positive and zero; negative; zero), each made of literal text and one
// run of the placeholders 0 (a digit, shown even when zero), # (a digit, only
// when significant), "," (thousands groups), "." (the decimal point) and "%"
// (times 100). Quoted text and a character after "\" are literal; "@" stands
// for the value as text; "General" is the plain number form.
#include <string_view>

#include "Platform/Formula/Value.h"

namespace Platform::Formula {

/// A text; #VALUE! when the result would pass kMaxTextLength.
Value FormatText(const Value& value, std::string_view format);

}  // namespace Platform::Formula
