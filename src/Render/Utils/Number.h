#pragma once
// Lenient number reading: the first number anywhere in a text, 0 when there is
// none. The game document keeps most numbers as texts ("12px", "-0.5s").
// Never fails; "." is the decimal point whatever the device's language.
#include <cstdint>
#include <string>
#include <string_view>

#include "Core/Text.h"

namespace Render::Utils {

struct Number {
    /// The first run of digits (with a "-" right before it) as a 32-bit integer;
    /// 0 when there is none or it does not fit. "abc-12px" gives -12, "1.9" gives 1.
    static int FromString(std::string_view text);
    static int FromString(const Core::Text& text) { return FromString(text.View()); }
    static int FromString(const std::string& text) { return FromString(std::string_view(text)); }
    static int FromString(const char* text) { return FromString(std::string_view(text ? text : "")); }
};

struct Long {
    /// As Number::FromString, with a 64-bit result.
    static int64_t FromString(std::string_view text);
    static int64_t FromString(const Core::Text& text) { return FromString(text.View()); }
    static int64_t FromString(const std::string& text) { return FromString(std::string_view(text)); }
    static int64_t FromString(const char* text) { return FromString(std::string_view(text ? text : "")); }
};

struct Float {
    /// The first number of the form digits[.digits] (with a "-" right before it);
    /// 0 when there is none or it is too large. "x12.5%" gives 12.5, ".5" gives 5.
    static float FromString(std::string_view text);
    static float FromString(const Core::Text& text) { return FromString(text.View()); }
    static float FromString(const std::string& text) { return FromString(std::string_view(text)); }
    static float FromString(const char* text) { return FromString(std::string_view(text ? text : "")); }
    /// The shortest text that reads back as the same float, with "." ("400", "-60", "1.5").
    static std::string ToString(float value);
};

}  // namespace Render::Utils
