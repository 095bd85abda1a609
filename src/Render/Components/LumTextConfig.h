#pragma once
// The settings of a text object, parsed from its element and style at every
// render. The font follows the current language, not the style.
#include <QColor>

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "Platform/Ui/TextLayout.h"
#include "Render/Structs/GameElement.h"

namespace Render::Components::GameObjects {

enum class ELocaleType { Default = 0, ZH_TW = 1, ZH_CN = 2, JA_JP = 3, TH_TH = 4, KO_KR = 5, EN_US = 6 };

constexpr auto EnumEntries(ELocaleType) {
    using L = ELocaleType;
    return std::to_array<std::pair<L, std::string_view>>({{L::Default, "Default"},
                                                          {L::ZH_TW, "ZH_TW"},
                                                          {L::ZH_CN, "ZH_CN"},
                                                          {L::JA_JP, "JA_JP"},
                                                          {L::TH_TH, "TH_TH"},
                                                          {L::KO_KR, "KO_KR"},
                                                          {L::EN_US, "EN_US"}});
}

struct LumTextConfig {
    using TextAnchor = Platform::Ui::TextAnchor;
    using FontStyle = Platform::Ui::FontStyle;

    bool isWebPosition = true;
    float x = 0;
    float y = 0;
    std::string text;
    float alpha = 1;
    float angle = 0;
    float width = 0;
    float height = 0;  ///< 0 unless the text scrolls
    bool visible = true;
    TextAnchor align = TextAnchor::UpperLeft;
    FontStyle fontStyle = FontStyle::Normal;
    QColor backgroundColor = QColor::fromRgbF(0, 0, 0, 1.0f / 255);
    int fontSize = 16;
    std::string overflow;
    std::string textStrokeColor;
    int textStrokeWidth = 0;
    std::string fontFamily;
    QColor color = Qt::white;
    float textOffsetX = 0;
    float textOffsetY = 0;
    bool flipX = false;
    bool flipY = false;

    LumTextConfig() = default;
    explicit LumTextConfig(const Structs::Game::Element& element);

    /// The text colour of a style: opaque white when it gives none.
    static QColor ParseColor(const Structs::Game::ElementStyle& style);
    /// Red, green and blue of the colour text, with the alpha it gives (black for a form
    /// that does not read, at the alpha reported for it).
    static QColor ParseColor(std::string_view colorStr);
    /// An alignment word in any letter case; upper centre for a word outside the table.
    static TextAnchor ParseAlign(std::string_view alignStr);
    /// Bold when either text says "bold", italic when either says "italic".
    static FontStyle ParseFontStyle(std::string_view fsStr, std::string_view fwStr);
    /// The font of a locale code ("ja-JP", "zh_TW", ...); the default font for any other.
    static std::string GetFontFamily(std::string_view localeStr);
    static std::string GetFontFamily(ELocaleType localeType);
};

}  // namespace Render::Components::GameObjects
