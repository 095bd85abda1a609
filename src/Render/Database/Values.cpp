/*
 * Compares, converts and prints the single values that table rows hold. ValuesEqual decides
 * equality by kind and carries RowMatches, while ValueText turns a value into text, which RowId
 * passes on to ParseInteger. FormatStamp writes time stamps in a form that DateTimeText can read
 * back. The clock behind NowStamp is one function shared by the whole process, and the system
 * clock serves while none is set.
 */
#include "Render/Database/Values.h"

#include <charconv>
#include <cmath>
#include <chrono>
#include <ctime>

namespace Render::Database {

namespace {

std::function<std::chrono::system_clock::time_point()>& WallClock() {
    // Built on first use, so the clock can be set even while other globals are still being
    // constructed.
    static std::function<std::chrono::system_clock::time_point()> clock;
    return clock;
}

bool IsInteger(const Core::Json& value) { return value.is_number_integer(); }

/// `count` decimal digits at `at`, moving past them; none when they are not all digits.
std::optional<int> Digits(std::string_view text, size_t& at, size_t count) {
    if (at + count > text.size()) return std::nullopt;
    int number = 0;
    for (size_t end = at + count; at < end; ++at) {
        if (text[at] < '0' || text[at] > '9') return std::nullopt;
        number = number * 10 + (text[at] - '0');
    }
    return number;
}

bool Sign(std::string_view text, size_t at, char sign) { return at < text.size() && text[at] == sign; }

}  // namespace

// Turns "2024-03-05T14:30:00", with an optional fraction and zone, into "03/05/2024 14:30:00". Any
// other text gives none, and ValueText then keeps it as written.
std::optional<std::string> DateTimeText(std::string_view text) {
    size_t at = 0;
    const auto year = Digits(text, at, 4);
    if (!year || !Sign(text, at++, '-')) return std::nullopt;
    const auto month = Digits(text, at, 2);
    if (!month || !Sign(text, at++, '-')) return std::nullopt;
    const auto day = Digits(text, at, 2);
    if (!day || !Sign(text, at++, 'T')) return std::nullopt;
    const auto hour = Digits(text, at, 2);
    if (!hour || !Sign(text, at++, ':')) return std::nullopt;
    const auto minute = Digits(text, at, 2);
    if (!minute || !Sign(text, at++, ':')) return std::nullopt;
    const auto second = Digits(text, at, 2);
    if (!second) return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(*year), std::chrono::month(unsigned(*month)),
                                           std::chrono::day(unsigned(*day))};
    // The calendar check knows leap years: 2024-02-29 passes and 2023-02-29 does not.
    if (!date.ok() || *hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
    if (Sign(text, at, '.')) {
        // Up to seven fraction digits are skipped and not shown; an eighth is left over and fails
        // the check for the end of the text.
        const size_t first = ++at;
        while (at < text.size() && at - first < 7 && text[at] >= '0' && text[at] <= '9') ++at;
        if (at == first) return std::nullopt;
    }
    std::tm when{};
    // std::tm counts years from 1900 and months from 0.
    when.tm_year = *year - 1900;
    when.tm_mon = *month - 1;
    when.tm_mday = *day;
    when.tm_hour = *hour;
    when.tm_min = *minute;
    when.tm_sec = *second;
    if (Sign(text, at, '+') || Sign(text, at, '-')) {
        // An instant with its offset shows in local time.
        const int sign = text[at++] == '-' ? -1 : 1;
        const auto hours = Digits(text, at, 2);
        if (!hours || !Sign(text, at++, ':')) return std::nullopt;
        const auto minutes = Digits(text, at, 2);
        if (!minutes || *hours > 14 || *minutes > 59 || at != text.size()) return std::nullopt;
        // timegm takes the fields as UTC, so the offset has to be subtracted to get the instant:
        // 12:00+02:00 is 10:00 UTC. A negative offset is thereby added.
        const std::time_t instant = timegm(&when) - sign * (*hours * 3600 + *minutes * 60);
        localtime_r(&instant, &when);
    } else if (Sign(text, at, 'Z')) {
        ++at;  // a time in UTC shows as written, as one without a zone does
    }
    if (at != text.size()) return std::nullopt;
    char shown[32];
    std::strftime(shown, sizeof shown, "%m/%d/%Y %H:%M:%S", &when);
    return shown;
}

bool ValuesEqual(const Core::Json& a, const Core::Json& b) {
    // An integer equals only another integer: 1 differs from 1.0 and from "1".
    if (IsInteger(a) || IsInteger(b)) {
        if (!IsInteger(a) || !IsInteger(b)) return false;
        if (a.is_number_unsigned() && b.is_number_unsigned()) {
            return a.get<uint64_t>() == b.get<uint64_t>();
        }
        // The JSON library holds a parsed 1 as unsigned but a C++ int 1 as signed, so a condition
        // written in code must still match a row read from a file.
        if (a.is_number_unsigned() || b.is_number_unsigned()) {
            // One side is signed: equal only when the unsigned side fits and the values agree.
            const auto& u = a.is_number_unsigned() ? a : b;
            const auto& s = a.is_number_unsigned() ? b : a;
            const int64_t signedValue = s.get<int64_t>();
            // The sign is tested first because the cast would turn -1 into the largest unsigned
            // value.
            return signedValue >= 0 && static_cast<uint64_t>(signedValue) == u.get<uint64_t>();
        }
        return a.get<int64_t>() == b.get<int64_t>();
    }
    if (a.type() != b.type()) return false;
    switch (a.type()) {
        case Core::Json::value_t::null:
            return true;
        case Core::Json::value_t::boolean:
            return a.get<bool>() == b.get<bool>();
        case Core::Json::value_t::number_float:
            return a.get<double>() == b.get<double>();
        case Core::Json::value_t::string:
            return a.get_ref<const std::string&>() == b.get_ref<const std::string&>();
        default:
            // Arrays and objects equal only themselves, by address; two arrays with the same
            // content differ.
            return &a == &b;
    }
}

bool RowMatches(const Core::Json& row, const Fields& conditions) {
    // An empty condition set matches nothing, so an update or delete without conditions changes no
    // row.
    if (!row.is_object() || !conditions.is_object() || conditions.empty()) return false;
    for (const auto& [field, wanted] : conditions.items()) {
        const auto found = row.find(field);
        if (found == row.end() || !ValuesEqual(*found, wanted)) return false;
    }
    return true;
}

std::string ValueText(const Core::Json& value) {
    switch (value.type()) {
        case Core::Json::value_t::string:
            return DateTimeText(value.get_ref<const std::string&>()).value_or(value.get<std::string>());
        case Core::Json::value_t::boolean:
            return value.get<bool>() ? "True" : "False";
        case Core::Json::value_t::number_integer:
            return std::to_string(value.get<int64_t>());
        case Core::Json::value_t::number_unsigned:
            return std::to_string(value.get<uint64_t>());
        case Core::Json::value_t::number_float: {
            const double number = value.get<double>();
            if (std::isnan(number)) return "NaN";
            if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
            char buffer[64];
            // Gives the shortest text that reads back as the same number, so 1.0 becomes "1" and
            // 0.1 stays "0.1".
            const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
            return std::string(buffer, result.ptr);
        }
        default:
            // Null, arrays and objects have no text; as an "id" they therefore count as 0 in
            // RowId.
            return "";
    }
}

std::optional<int32_t> ParseInteger(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    // Tested after blanks and plus are gone, so a lone "+" gives none while " +7 " gives 7.
    if (text.empty()) return std::nullopt;
    int32_t number = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
    // Leftover characters or a value beyond 32 bits give none, as with "12a" and "3000000000".
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    return number;
}

int64_t RowId(const Core::Json& row) {
    if (!row.is_object()) return 0;
    const auto found = row.find("id");
    if (found == row.end()) return 0;
    // Going through text makes 5 and "5" the same id.
    return ParseInteger(ValueText(*found)).value_or(0);
}

std::string FormatStamp(std::chrono::system_clock::time_point instant) {
    using namespace std::chrono;
    // Rounding down, not towards zero, keeps the remainder from being negative for instants before
    // 1970.
    const auto seconds = floor<std::chrono::seconds>(instant);
    // A tick is 100 nanoseconds, so a fraction has at most seven digits.
    const auto ticks = duration_cast<duration<int64_t, std::ratio<1, 10'000'000>>>(instant - seconds).count();
    const std::time_t whole = system_clock::to_time_t(seconds);
    std::tm local{};
    localtime_r(&whole, &local);

    char date[32];
    std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%S", &local);
    std::string stamp = date;
    if (ticks > 0) {
        std::string fraction = std::to_string(ticks);
        // Leading zeros restore the place value: 50000 ticks are padded to "0050000" and trimmed
        // to "005", which is 0.005 seconds. Trimming stops in time because ticks above 0 hold a
        // digit other than zero.
        fraction.insert(0, 7 - fraction.size(), '0');
        while (fraction.back() == '0') fraction.pop_back();
        stamp += "." + fraction;
    }
    const long offset = local.tm_gmtoff / 60;
    // The sign is printed on its own, so an offset of -210 minutes gives "-03:30"; dividing the
    // negative number would put a minus in both parts.
    const long magnitude = offset < 0 ? -offset : offset;
    char zone[32];
    std::snprintf(zone, sizeof zone, "%c%02ld:%02ld", offset < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
    return stamp + zone;
}

std::string NowStamp() {
    const auto& clock = WallClock();
    return FormatStamp(clock ? clock() : std::chrono::system_clock::now());
}

// Passing an empty function brings the system clock back.
void SetWallClock(std::function<std::chrono::system_clock::time_point()> clock) { WallClock() = std::move(clock); }

}  // namespace Render::Database
