#pragma once
// Colour texts of the game document: "#rgb", "#rrggbb", "rgb(...)", "rgba(...)"
// (and the hsl forms, whose numbers are taken as they stand). Never fails: an
// unreadable text gives transparent black and a debug line.
#include <string>
#include <string_view>

#include "Core/Text.h"

namespace Render::Utils {

/// A colour as read: components are not clamped, so rgb(300,0,0) keeps its 300.
struct ColorRgba {
    int r = 0;
    int g = 0;
    int b = 0;
    float a = 0;
    friend bool operator==(const ColorRgba&, const ColorRgba&) = default;
};

struct Color {
    static ColorRgba ToRGBAObj(std::string_view text);
    static ColorRgba ToRGBAObj(const Core::Text& text) { return ToRGBAObj(text.View()); }
    static ColorRgba ToRGBAObj(const std::string& text) { return ToRGBAObj(std::string_view(text)); }
    static ColorRgba ToRGBAObj(const char* text) { return ToRGBAObj(std::string_view(text ? text : "")); }
    /// "#" and r, g, b as upper-case hex of at least two digits each; alpha is dropped.
    static std::string ToHex(std::string_view text);
    /// As ToHex, followed by ceiling(a * 255).
    static std::string ToRGBAHex(std::string_view text);
};

}  // namespace Render::Utils
