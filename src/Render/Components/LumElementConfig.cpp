/*
 * Converts the texts of an element record and its style into typed settings. The constructor
 * passes numbers and flags through StrictReading and strings through two small helpers. Where a
 * field is guarded by a test, an absent setting leaves the class's member default in place.
 * Unreadable text raises no error: it becomes 0 or false.
 */
#include "Render/Components/LumElementConfig.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "Core/Strings.h"
#include "Render/Structs/Fields.h"

namespace Render::Components::GameObjects {

namespace {

using Structs::IsBlank;

std::string Unchanged(const Core::Text& text) { return text.Str(); }
std::string UnlessBlank(const Core::Text& text, std::string fallback) {
    return IsBlank(text) ? std::move(fallback) : text.Str();
}

}  // namespace

double StrictReading::Double(const Core::Text& text) {
    std::string_view digits = Core::Trim(text.View());
    // std::from_chars takes a minus sign but no plus, so one leading plus is dropped here: "+5"
    // reads 5, "++5" reads 0.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    if (digits.empty()) return 0;
    double value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The end check refuses trailing characters, and isfinite is needed because from_chars also
    // accepts "inf" and "nan".
    if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value)) return 0;
    return value;
}

float StrictReading::Decimal(const Core::Text& text) {
    const double value = Double(text);
    // Checked before the cast, since converting a double beyond float's range is undefined: "1e39"
    // reads 0.
    return std::abs(value) > std::numeric_limits<float>::max() ? 0 : static_cast<float>(value);
}

int StrictReading::Whole(const Core::Text& text) {
    std::string_view digits = Core::Trim(text.View());
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    int value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // "3.5" stops at the point and so reads 0, not 3.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return 0;
    return value;
}

bool StrictReading::Word(const Core::Text& text) { return Core::Lower(Core::Trim(text.View())) == "true"; }

LumElementConfig::LumElementConfig(const Structs::Game::Element& element) {
    const auto& style = element.style;
    id = UnlessBlank(element._cid, "");
    handoffKey = UnlessBlank(element.handoffKey, "");
    x = StrictReading::Decimal(element.x);
    y = StrictReading::Decimal(element.y);
    textureSource = Unchanged(element.texture);
    text = Unchanged(element.text);
    url = Unchanged(element.url);
    // Tests presence, not blankness: a present but empty text reads false, while an absent one
    // keeps true.
    if (element.autoplay.HasValue()) autoplay = StrictReading::Word(element.autoplay);
    // Milliseconds become seconds; the cast comes before the division to keep the fraction, so
    // "1500" gives 1.5.
    if (!IsBlank(element.delay)) delay = float(StrictReading::Whole(element.delay)) / 1000;
    if (!IsBlank(element.repeat)) repeat = StrictReading::Whole(element.repeat);
    if (!IsBlank(element.repeatDelay)) repeatDelay = float(StrictReading::Whole(element.repeatDelay)) / 1000;
    if (!IsBlank(element.volume)) volume = StrictReading::Decimal(element.volume);
    if (element.anims) anims = *element.anims;
    for (const auto& skin : Structs::Items(element.skins)) skins.push_back(skin.Str());
    if (!IsBlank(style.alpha)) alpha = StrictReading::Decimal(style.alpha);
    if (!IsBlank(style.angle)) angle = StrictReading::Decimal(style.angle);
    width = StrictReading::Decimal(style.width);
    height = StrictReading::Decimal(style.height);
    if (!IsBlank(style.visible)) visible = StrictReading::Word(style.visible);
    backgroundColor = UnlessBlank(style.backgroundColor, "");
    if (!IsBlank(style.flipX)) flipX = StrictReading::Word(style.flipX);
    if (!IsBlank(style.flipY)) flipY = StrictReading::Word(style.flipY);
    // These assignments always run, so the fallbacks have to repeat the defaults declared in the
    // class.
    fontSize = UnlessBlank(style.fontSize, "16px");
    color = UnlessBlank(style.color, "#000");
    align = UnlessBlank(style.textAlign, "left");
}

}  // namespace Render::Components::GameObjects
