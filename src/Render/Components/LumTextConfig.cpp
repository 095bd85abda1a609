/*
 * Turns the loosely written values of an element and its style into typed settings for a text.
 * Many fields are read only when they are not blank, so the defaults in the header stand for
 * whatever the document leaves out. The font family comes from the current locale, by way of
 * ELocaleType and a table, and then selects the offsets for that font. Several steps depend on
 * order: the font precedes its offsets, textAlign precedes align, and the height is read before
 * overflow may cancel it.
 */
#include "Render/Components/LumTextConfig.h"

#include <algorithm>
#include <map>

#include "Core/Strings.h"
#include "Render/Components/LumElementConfig.h"
#include "Render/GenericUtils/FastEnum.h"
#include "Render/Models/Game.h"
#include "Render/Models/I18n.h"
#include "Render/Utils/Color.h"
#include "Render/Utils/Number.h"

namespace Render::Components::GameObjects {

namespace {

using Core::Lower;
using Structs::IsBlank;

// EN_US has no entry and gets the default font through the fallback in GetFontFamily. The Default
// entry must stay, because that fallback reads it with at(), which throws when the key is absent.
const std::map<ELocaleType, std::string>& FontFamilies() {
    static const std::map<ELocaleType, std::string> table = {
        {ELocaleType::Default, "NotoSans-Medium"},    {ELocaleType::ZH_TW, "NotoSansCJKtc-Medium"},
        {ELocaleType::ZH_CN, "NotoSansCJKsc-Medium"}, {ELocaleType::JA_JP, "NotoSansCJKjp-Medium"},
        {ELocaleType::TH_TH, "NotoSansThai-Medium"},  {ELocaleType::KO_KR, "NotoSansCJKkr-Medium"},
    };
    return table;
}

}  // namespace

LumTextConfig::LumTextConfig(const Structs::Game::Element& element) {
    const auto& style = element.style;
    if (element.isWebPosition.HasValue()) isWebPosition = StrictReading::Word(element.isWebPosition);
    x = StrictReading::Decimal(element.x);
    y = StrictReading::Decimal(element.y);
    if (element.text.HasValue()) text = element.text.Str();
    color = ParseColor(style);
    if (!IsBlank(style.alpha)) alpha = StrictReading::Decimal(style.alpha);
    if (!IsBlank(style.angle)) angle = StrictReading::Decimal(style.angle);
    if (!IsBlank(style.backgroundColor)) backgroundColor = ParseColor(style.backgroundColor.View());
    fontStyle = ParseFontStyle(style.fontStyle.View(), style.fontWeight.View());
    if (!IsBlank(style.visible)) visible = StrictReading::Word(style.visible);
    if (!IsBlank(style.textAlign)) align = ParseAlign(style.textAlign.View());
    // Read after textAlign, so align wins when both are given. With both blank the header's
    // UpperLeft stays, whereas an unknown word gives UpperCenter.
    if (!IsBlank(style.align)) align = ParseAlign(style.align.View());
    width = StrictReading::Decimal(style.width);
    height = StrictReading::Decimal(style.height);
    if (!IsBlank(style.fontSize)) fontSize = Utils::Number::FromString(style.fontSize);
    overflow = style.overflow.Str();
    textStrokeColor = style.textStrokeColor.Str();
    textStrokeWidth = Utils::Number::FromString(style.textStrokeWidth);
    fontFamily = GetFontFamily(Models::I18n::Locale().View());
    const auto& offsets = Structs::Entries(Models::Game::StaticData().app.meta.render.textOffset);
    // A font without an entry keeps offsets of 0.
    if (auto found = offsets.find(fontFamily); found != offsets.end()) {
        textOffsetX = float(found->second.left);
        textOffsetY = float(found->second.top);
    }
    // Only a scrolling text has a height of its own. A height of 80 without "scroll" becomes 0
    // here, and LumText then works the height out from the lines of a web-positioned text.
    if (overflow != "scroll") height = 0;
    if (!IsBlank(style.flipX)) flipX = StrictReading::Word(style.flipX);
    if (!IsBlank(style.flipY)) flipY = StrictReading::Word(style.flipY);
}

QColor LumTextConfig::ParseColor(const Structs::Game::ElementStyle& style) {
    if (style.color.IsEmpty()) return Qt::white;
    return ParseColor(style.color.View());
}

QColor LumTextConfig::ParseColor(std::string_view colorStr) {
    // The colour and its alpha are read separately. The black fallback comes before the alpha is
    // set, so it takes that alpha as well; the clamp keeps the value within the 0 to 1 that
    // setAlphaF accepts.
    QColor color(QString::fromStdString(Utils::Color::ToHex(colorStr)));
    if (!color.isValid()) color = Qt::black;
    color.setAlphaF(std::clamp(Utils::Color::ToRGBAObj(colorStr).a, 0.0f, 1.0f));
    return color;
}

LumTextConfig::TextAnchor LumTextConfig::ParseAlign(std::string_view alignStr) {
    // The lookup lowers the word first, so keys added here must be in lower case to be found. The
    // short words mean the upper row: "left" equals "upperleft".
    static const std::map<std::string, TextAnchor, std::less<>> table = {
        {"left", TextAnchor::UpperLeft},          {"upperleft", TextAnchor::UpperLeft},
        {"center", TextAnchor::UpperCenter},      {"uppercenter", TextAnchor::UpperCenter},
        {"right", TextAnchor::UpperRight},        {"upperright", TextAnchor::UpperRight},
        {"middleleft", TextAnchor::MiddleLeft},   {"middlecenter", TextAnchor::MiddleCenter},
        {"middleright", TextAnchor::MiddleRight}, {"lowerleft", TextAnchor::LowerLeft},
        {"lowercenter", TextAnchor::LowerCenter}, {"lowerright", TextAnchor::LowerRight},
    };
    auto found = table.find(Lower(alignStr));
    return found == table.end() ? TextAnchor::UpperCenter : found->second;
}

LumTextConfig::FontStyle LumTextConfig::ParseFontStyle(std::string_view fsStr, std::string_view fwStr) {
    // Documents put the CSS words in either field, so either one counts.
    const std::string style = Lower(fsStr);
    const std::string weight = Lower(fwStr);
    const bool bold = style.find("bold") != std::string::npos || weight.find("bold") != std::string::npos;
    const bool italic = style.find("italic") != std::string::npos || weight.find("italic") != std::string::npos;
    // Builds the style from bits, 1 for bold and 2 for italic, so "italic" in one field and "bold"
    // in the other give 3. The cast relies on FontStyle using the same values.
    return FontStyle((bold ? 1 : 0) | (italic ? 2 : 0));
}

std::string LumTextConfig::GetFontFamily(std::string_view localeStr) {
    // "ja-JP" becomes "ja_jp", which is parsed as JA_JP and leads to "NotoSansCJKjp-Medium".
    std::string name = Lower(localeStr);
    std::replace(name.begin(), name.end(), '-', '_');
    using namespace GenericUtils::FastEnum;
    ELocaleType type = ELocaleType::Default;
    if (!FastEnum<ELocaleType>::TryParse(name, type, EParseCase::Matched | EParseCase::Lower)) {
        // Set again so that the result does not depend on what a failed parse left in type.
        type = ELocaleType::Default;
    }
    return GetFontFamily(type);
}

std::string LumTextConfig::GetFontFamily(ELocaleType localeType) {
    const auto& table = FontFamilies();
    auto found = table.find(localeType);
    return found == table.end() ? table.at(ELocaleType::Default) : found->second;
}

}  // namespace Render::Components::GameObjects
