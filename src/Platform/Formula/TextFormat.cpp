/*
 * Turns a value into text by a spreadsheet number format. The format is split at its semicolons,
 * the value's sign picks one section, and that section is parsed into literal text plus digit
 * rules. The number's magnitude is rounded and laid out by those rules, then put between the
 * literals, with the sign added separately. Values that do not read as numbers skip the digit work
 * and are shown as text, inside a section only if it has an "@".
 */
#include "Platform/Formula/TextFormat.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "Core/Strings.h"
#include "Platform/Formula/Coercion.h"
#include "Platform/Formula/Evaluator.h"

namespace Platform::Formula {

namespace {

struct Section {
    std::string prefix;  // literal text before the first placeholder
    std::string suffix;  // literal text after it (and any literal text among the placeholders)
    // The least number of digits before the point: "000" shows 7 as 007.
    int integerZeros = 0;
    // The place of the last "0" after the point, not a count of zeros: "0.#0" gives 2, the same as
    // "0.00".
    int decimalZeros = 0;
    int decimalPlaces = 0;
    bool grouping = false;
    bool percent = false;
    // Also set by a lone point. From then on literal text goes to the suffix.
    bool hasDigits = false;
    bool textAt = false;  // "@"
};

// The pieces are views into `format`, which must outlive them. There is at least one piece, even
// for an empty format, so callers may index the first without a check.
std::vector<std::string_view> SplitSections(std::string_view format) {
    std::vector<std::string_view> sections;
    size_t start = 0;
    bool quoted = false;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '"') quoted = !quoted;
        // Steps over the escaped character so that "\;" does not split and "\"" does not open a
        // quote. A trailing backslash moves i to the end, hence the bounds check on the next line.
        if (!quoted && format[i] == '\\') ++i;
        if (!quoted && i < format.size() && format[i] == ';') {
            sections.push_back(format.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(format.substr(start));
    return sections;
}

// Reads the section in one pass. "$#,##0.00" gives the prefix "$", grouping, one integer zero, and
// two decimal places, both required.
Section ParseSection(std::string_view format) {
    Section section;
    bool afterPoint = false;
    auto literal = [&](std::string_view text) { (section.hasDigits ? section.suffix : section.prefix) += text; };
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (c == '"') {
            size_t close = format.find('"', i + 1);
            // An unclosed quote runs to the end of the section.
            if (close == std::string_view::npos) close = format.size();
            literal(format.substr(i + 1, close - i - 1));
            i = close;
        } else if (c == '\\' && i + 1 < format.size()) {
            literal(format.substr(++i, 1));
        } else if (c == '0' || c == '#') {
            section.hasDigits = true;
            if (afterPoint) {
                ++section.decimalPlaces;
                if (c == '0') section.decimalZeros = section.decimalPlaces;
            } else if (c == '0') {
                ++section.integerZeros;
            }
        } else if (c == '.' && !afterPoint) {
            afterPoint = true;
            section.hasDigits = true;
        } else if (c == ',' && section.hasDigits && !afterPoint) {
            // A comma before the first placeholder or after the point falls through to literal
            // text.
            section.grouping = true;
        } else if (c == '%') {
            section.percent = true;
            // The sign stays in the literal text where it stood; FormatText does the
            // multiplication.
            literal("%");
        } else if (c == '@') {
            section.textAt = true;
            literal("@");
        } else {
            literal(format.substr(i, 1));
        }
    }
    return section;
}

// Expects a finite, non-negative number; the caller handles the sign.
std::string Digits(double magnitude, const Section& section) {
    // Round half away from zero first, as spreadsheets do; to_chars alone would round 2.5 to 2.
    double scale = std::pow(10.0, section.decimalPlaces);
    double scaled = Snap(magnitude * scale);
    // If scaling overflowed, the magnitude is left unrounded here and to_chars rounds it.
    if (std::isfinite(scaled)) magnitude = std::floor(scaled + 0.5) / scale;
    char buffer[400];
    auto end =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed, section.decimalPlaces).ptr;
    std::string text(buffer, end);
    size_t point = text.find('.');
    std::string whole = text.substr(0, point);
    // With no decimal places to_chars writes no point, so the fraction is empty.
    std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
    // Optional decimal places drop trailing zeros; required ones stay.
    while (static_cast<int>(fraction.size()) > section.decimalZeros && !fraction.empty() && fraction.back() == '0') {
        fraction.pop_back();
    }
    // Without a required integer digit the zero disappears: 0.5 under "#.##" shows as ".5".
    if (whole == "0" && section.integerZeros == 0) whole.clear();
    if (static_cast<int>(whole.size()) < section.integerZeros) {
        whole = std::string(static_cast<size_t>(section.integerZeros) - whole.size(), '0') + whole;
    }
    std::string grouped;
    for (size_t i = 0; i < whole.size(); ++i) {
        // A comma goes wherever the digits still to come are a multiple of three: 1234567 gets one
        // before 2 and one before 5. Padding zeros are already in place and are grouped too.
        if (section.grouping && i > 0 && (whole.size() - i) % 3 == 0) grouped += ',';
        grouped += whole[i];
    }
    return fraction.empty() ? grouped : grouped + "." + fraction;
}

}  // namespace

Value FormatText(const Value& value, std::string_view format) {
    if (EqualFolded(format, "General")) return ToText(value);
    auto sections = SplitSections(format);
    // Truth values are kept out because ToNumber would read them as 1 and 0. A text such as "12.5"
    // does count as a number here.
    std::optional<double> number = value.IsBool() ? std::nullopt : ToNumber(value);
    if (!number) {
        // A text goes through a section only for its "@"; otherwise it stays as it is.
        Section text = ParseSection(sections.size() > 3 ? sections[3] : sections[0]);
        if (!text.textAt) return ToText(value);
        std::string shown = text.prefix + text.suffix;
        Core::ReplaceAll(shown, "@", ToText(value));
        return shown;
    }
    double x = *number;
    size_t index = 0;
    // Under "0;(0);-" the value -5 shows as "(5)" and 0 as "-". With fewer sections, zero and then
    // negatives fall back to the first.
    if (x < 0 && sections.size() > 1) index = 1;
    if (x == 0 && sections.size() > 2) index = 2;
    Section section = ParseSection(sections[std::min(index, sections.size() - 1)]);
    // Scaled only now because the percent sign belongs to the chosen section: 0.25 under "0%"
    // shows "25%".
    if (section.percent) x *= 100;
    // A negative number in a section of its own shows no sign: the section spells it out.
    bool sign = x < 0 && index == 0;
    double magnitude = std::abs(x);
    // The fixed form writes out every integer digit, so this also bounds its length.
    if (!std::isfinite(magnitude) || magnitude >= 1e300) return ErrorCode::Number;
    std::string digits = section.hasDigits ? Digits(magnitude, section) : "";
    if (sign && section.hasDigits && digits.find_first_not_of("0.,") == std::string::npos) sign = false;  // no "-0"
    std::string out = (sign ? "-" : "") + section.prefix + digits + section.suffix;
    if (section.textAt) Core::ReplaceAll(out, "@", ToText(value));
    if (out.size() > kMaxTextLength) return ErrorCode::Value;
    return out;
}

}  // namespace Platform::Formula
