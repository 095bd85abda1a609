#pragma once
// The value rules that every table of the store shares: how two JSON values
// compare in a row condition, how a value reads as text or as a row id, and
// the time stamps that rows carry.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Core/Json.h"

namespace Render::Database {

/// A row condition or an update: field name to value, in the order given.
using Fields = Core::Json;

/// Strict equality of row conditions: same kind and equal value. The text 1
/// differs from the integer 1, the float 1.0 from the integer 1; signed and
/// unsigned integers are one kind. Objects and arrays equal only themselves.
bool ValuesEqual(const Core::Json& a, const Core::Json& b);

/// A row matches when every field of `conditions` is present in the row with a
/// strictly equal value. An empty (or non-object) condition set matches nothing.
bool RowMatches(const Core::Json& row, const Fields& conditions);

/// The text of a value: a text as it is, except that a date and time in ISO 8601
/// shows as DateTimeText gives it; numbers in their shortest invariant form (3,
/// 2.5), booleans "True" or "False", null and anything else "".
std::string ValueText(const Core::Json& value);

/// A text in the ISO 8601 form of the stamps that rows carry (2026-12-29T23:18:51.46+00:00;
/// up to seven fractional digits, then Z, an offset or nothing) as the store shows a
/// date-time: 12/29/2026 23:18:51, in local time when the text gives an offset. None for
/// any other text. The stored text stays as it is.
std::optional<std::string> DateTimeText(std::string_view text);

/// A whole text read as a decimal 32-bit integer (blanks around it and a sign
/// allowed); none otherwise.
std::optional<int32_t> ParseInteger(std::string_view text);

/// A row's "id" taken as text and read as an integer; 0 when it does not read as one.
int64_t RowId(const Core::Json& row);

/// The current local date-time in ISO 8601 with up to seven fractional digits
/// and the UTC offset, for example 2024-05-01T13:45:12.5+08:00.
std::string NowStamp();

/// Formats a given instant the way NowStamp does.
std::string FormatStamp(std::chrono::system_clock::time_point instant);

/// Replaces the wall clock that NowStamp reads (tests pin it); an empty function restores it.
void SetWallClock(std::function<std::chrono::system_clock::time_point()> clock);

}  // namespace Render::Database
