#pragma once
// The settings that every stage kind shares, read from an element record and
// its style. Numbers and flags here are read strictly: the whole text must be
// the number (surrounding blanks allowed), so a width written "12px" reads 0; a
// flag is true or false in any letter case and any other word reads false.
#include <string>
#include <vector>

#include "Render/Structs/GameElement.h"

namespace Render::Components::GameObjects {

struct LumElementConfig {
    std::string id;
    std::string handoffKey;
    float x = 0;
    float y = 0;
    std::string textureSource;
    std::string text;
    std::string url;
    bool autoplay = true;
    float delay = 0;  ///< seconds
    int repeat = -1;
    float repeatDelay = 0;  ///< seconds
    float volume = 0.4f;
    std::vector<Structs::Game::ElementAnim> anims;
    std::vector<std::string> skins;
    float alpha = 1;
    float angle = 0;  ///< degrees
    float width = 0;
    float height = 0;
    bool visible = true;
    std::string backgroundColor;
    bool flipX = false;
    bool flipY = false;
    std::string fontSize = "16px";
    std::string color = "#000";
    std::string align = "left";

    LumElementConfig() = default;
    explicit LumElementConfig(const Structs::Game::Element& element);
};

/// The strict readings of element settings.
struct StrictReading {
    /// The whole text as a decimal number; 0 when absent or not one.
    static float Decimal(const Core::Text& text);
    /// As Decimal, kept in double precision; 0 when absent, not one, or not finite.
    static double Double(const Core::Text& text);
    /// The whole text as a whole number; 0 when absent, not one, or out of range.
    static int Whole(const Core::Text& text);
    /// True or false in any letter case; any other text, and an absent one, false.
    static bool Word(const Core::Text& text);
};

}  // namespace Render::Components::GameObjects
