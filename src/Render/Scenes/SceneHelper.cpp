/*
 * Resolves declared props into plain and translated values, rewrites element and job records for
 * the current language, turns percentage layout into design units and folds grouped records into
 * one inline component. Nothing here keeps changing state between calls: results go into the
 * record or map passed in, or come back as a new value. SetProps produces the values that
 * FormatGameObjData later expands templates against. BuildGroup copies a group's children,
 * measures them with CalcBound and replaces the group's style with the result.
 */
#include "Render/Scenes/SceneHelper.h"

#include <regex>

#include "Render/Models/I18n.h"
#include "Render/Models/TypeString.h"
#include "Render/Utils/Json.h"
#include "Render/Utils/Number.h"

namespace Render::Scenes::Helpers {

namespace {

using Models::I18n;
using Structs::Text;
using Structs::Game::I18nConfig;

// One empty but non-null list shared by its callers, so that a url can go through I18n::Trans
// without entries of its own. Because it is shared, nothing may be appended to it.
const Structs::List<I18nConfig>& NoTranslations() {
    static const Structs::List<I18nConfig> none = Structs::MakeList<I18nConfig>();
    return none;
}

// Missing and null values become an empty text, a string comes back without quotes, and other
// values come back as compact JSON: 3 gives "3" and [1,2] gives "[1,2]".
std::string AsText(const Core::Json* value) {
    if (!value || value->is_null()) return "";
    if (value->is_string()) return value->get<std::string>();
    return value->dump();
}

/// The first entry of `t` with `key`, if any.
bool HasKey(const Structs::List<I18nConfig>& t, const std::string& key) {
    for (const auto& entry : Structs::Items(t)) {
        // The blank test keeps an entry without a key from matching a search for an empty key.
        if (entry.key.Str() == key && !Structs::IsBlank(entry.key)) return true;
    }
    return false;
}

}  // namespace

std::string LumSceneHelper::NumberText(float value) { return Utils::Float::ToString(value); }

// Works in two passes. The first resolves each declared prop into both maps; the second lays the
// entries of tConfig over the returned map alone, so `props` keeps the untranslated values.
JsonMap LumSceneHelper::SetProps(JsonMap& props, const Structs::Map<Structs::Game::Prop>& propsConfig,
                                 const JsonMap& parameters, const Structs::List<I18nConfig>& tConfig) {
    if (!propsConfig) return nullptr;
    // The map must exist before the loop, since templates read it while it is being filled. A map
    // that is passed in is kept: declared names are overwritten and other names stay.
    if (!props) props = Structs::MakeMap<Core::Json>();
    auto propsT = Structs::MakeMap<Core::Json>();
    for (const auto& [name, declared] : *propsConfig) {
        const auto prop = declared.DeepClone();
        const bool given = parameters && parameters->find(name) != parameters->end();
        Core::Json value = nullptr;
        // A parameter passed as null falls back to the default value, yet it still counts as
        // given, so the prop's own translations stay switched off for it.
        if (given && !(*parameters)[name].is_null()) {
            value = (*parameters)[name];
        } else if (prop.defaultValue) {
            value = *prop.defaultValue;
        }
        // Runs before the type is looked at, so the index of an "options" prop may itself come
        // from a template.
        if (value.is_string()) value = Models::TypeString::Stringlize(value.get<std::string>(), props);
        Core::Json translated;
        // A prop's own translations belong to its declared default; a value passed by the caller
        // is not replaced by them.
        const bool ownTranslations = !given && prop.t && !prop.t->empty();
        if (prop.type == "options") {
            const auto& list = Structs::Items(prop.list);
            // The value is an index into the list. With three entries, 2 picks the third, while 3
            // gives an empty text in both maps. Objects and arrays cannot be an index and take the
            // same path through -1.
            const int index = value.is_object() || value.is_array() ? -1 : Utils::Number::FromString(AsText(&value));
            if (index < 0 || size_t(index) >= list.size()) {
                value = "";
                translated = "";
            } else {
                value = list[size_t(index)].Str();
                translated = value;
                const std::string key = "list." + std::to_string(index);
                if (ownTranslations && HasKey(prop.t, key)) {
                    translated = I18n::Trans(key, prop.t, Text(value.get<std::string>())).Str();
                }
            }
        } else if (prop.type == "array") {
            translated = value;
            if (ownTranslations && value.is_array()) {
                for (size_t i = 0; i < value.size(); ++i) {
                    const std::string key = "default." + std::to_string(i);
                    // Items are translated one by one under "default.0", "default.1" and so on. An
                    // item without an entry keeps its JSON type, because only a translated one is
                    // replaced by text.
                    if (HasKey(prop.t, key)) translated[i] = I18n::Trans(key, prop.t, Text(AsText(&value[i]))).Str();
                }
            }
        } else {
            translated = value;
            // The key is checked first because Trans gives text: without an entry, a number or a
            // boolean must stay what it is.
            if (ownTranslations && HasKey(prop.t, "default")) {
                translated = I18n::Trans("default", prop.t, Text(AsText(&value))).Str();
            }
        }
        (*propsT)[name] = std::move(translated);
        (*props)[name] = std::move(value);
    }
    // Strips the prefix from the entry's key: "params.title" sets "title", and a bare "params"
    // leaves nothing to set and is skipped. The look-up in tConfig below still uses the full key.
    static const std::regex paramsPrefix(R"(^params\.?)");
    for (const auto& entry : Structs::Items(tConfig)) {
        const std::string key =
            std::regex_replace(entry.key.Str(), paramsPrefix, "", std::regex_constants::format_first_only);
        if (Structs::IsBlank(key)) continue;
        if (const auto dot = key.find('.'); dot != std::string::npos) {
            const std::string head = key.substr(0, dot);
            const std::string rest = key.substr(dot + 1);
            auto found = propsT->find(head);
            // A dotted key only changes something inside an existing object or array. For
            // "params.box.label" the head is "box" and the rest is "label"; if "box" is absent or
            // a plain value, the entry is skipped.
            if (found == propsT->end() || !(found->second.is_object() || found->second.is_array())) continue;
            try {
                const auto current = AsText(Utils::JSON::Get(found->second, rest));
                Utils::JSON::Set(found->second, rest, I18n::Trans(entry.key.View(), tConfig, Text(current)).Str());
            } catch (const std::exception&) {
                // A path that does not fit the value changes nothing.
            }
        } else {
            auto found = propsT->find(key);
            // A name without a dot needs no existing prop: an undeclared one is added to the
            // result, with a null text as the fallback.
            const Text current = found == propsT->end() ? Text() : Text(AsText(&found->second));
            const auto result = I18n::Trans(entry.key.View(), tConfig, current);
            (*propsT)[key] = result.IsNull() ? Core::Json(nullptr) : Core::Json(result.Str());
        }
    }
    return propsT;
}

// The order matters: templates are expanded first, then percentages are converted, and only then
// are the values copied to texture, x, y, alpha and anchor, which would otherwise hold the raw
// texts.
void LumSceneHelper::FormatGameObjData(Element& element, const JsonMap& parameters, float parentWidth,
                                       float parentHeight) {
    if (!Structs::IsBlank(element.url)) element.url = Models::TypeString::Stringlize(element.url.View(), parameters);
    auto& style = element.style;
    Structs::Game::ElementStyle::Fields(
        [&]<class F>(std::string_view name, F Structs::Game::ElementStyle::*member, unsigned = 0) {
            if constexpr (std::is_same_v<F, Text>) {
                // Colours and fills keep their raw text. The search for "color" is case-sensitive
                // and would miss "backgroundColor", hence the separate test.
                if (name == "backgroundColor" || name.find("color") != std::string_view::npos ||
                    name.find("fill") != std::string_view::npos) {
                    return;
                }
                Text& field = style.*member;
                if (field.IsNull()) return;
                // Read before expansion, because the template may consume the sign. If it is gone
                // afterwards, the value is taken as a fraction: with a parent width of 1920, both
                // "50%" and an expanded 0.5 give "960".
                const bool percent = field.Str().find('%') != std::string::npos;
                const char first = field.Str().empty() ? '\0' : field.Str()[0];
                if (first == '=' || first == '$' || first == '/')
                    field = Models::TypeString::Stringlize(field.View(), parameters);
                if (!percent) return;
                const bool horizontal = name == "left" || name == "width";
                const bool vertical = name == "top" || name == "height";
                if (!horizontal && !vertical) return;
                float value = Utils::Float::FromString(field);
                if (field.Str().find('%') != std::string::npos) value /= 100;
                field = NumberText(value * (horizontal ? parentWidth : parentHeight));
            }
        });
    element.texture = element.url;
    // Only values that are set are copied, so an element without a left or top in its style keeps
    // its own x and y.
    if (style.left.HasValue()) element.x = style.left;
    if (style.top.HasValue()) element.y = style.top;
    if (style.opacity.HasValue()) style.alpha = style.opacity;
    if (style.anchor) element.anchor = style.anchor;
}

// The url is looked up twice: first as a key by itself, then under "url" in the element's own
// entries, with the first result as the fallback. The text changes only when the element has
// entries.
void LumSceneHelper::TranslateElement(Element& element) {
    element.url = I18n::Trans(element.url.View(), NoTranslations(), element.url);
    element.texture = element.url;
    if (element.t) {
        element.url = I18n::Trans("url", element.t, element.url);
        element.texture = element.url;
        element.text = I18n::Trans("text", element.t, element.text);
    }
}

void LumSceneHelper::TranslateJob(Structs::Game::Job& job) {
    auto& payload = job.payload.Mut();
    payload.url = I18n::Trans(payload.url.View(), NoTranslations(), payload.url);
    if (job.t) {
        payload.url = I18n::Trans("payload.url", job.t, payload.url);
        payload.text = I18n::Trans("payload.text", job.t, payload.text);
    }
}

std::array<float, 4> LumSceneHelper::CalcBound(const std::vector<Element>& elements) {
    // Left and top start at the design size, so they never come out above 1920 and 1080. An empty
    // list returns these four values unchanged.
    std::array<float, 4> bound{1920, 1080, -999999, -999999};
    for (const auto& element : elements) {
        const float left = Utils::Float::FromString(element.style.left);
        const float top = Utils::Float::FromString(element.style.top);
        const float width = Utils::Float::FromString(element.style.width);
        const float height = Utils::Float::FromString(element.style.height);
        const auto& anchor = Structs::Items(element.style.anchor);
        const float ax = anchor.size() > 0 ? anchor[0] : 0;
        const float ay = anchor.size() > 1 ? anchor[1] : 0;
        bound[0] = std::min(bound[0], left);
        // The anchor is the point of the element that sits at left and top. With left 100, width
        // 200 and anchor 0.5 the edges are 0 and 200; a missing anchor counts as 0.
        if (ax > 0) bound[0] = std::min(bound[0], left - ax * width);
        bound[1] = std::min(bound[1], top);
        if (ay > 0) bound[1] = std::min(bound[1], top - ay * height);
        bound[2] = std::max(bound[2], left + (1 - ax) * width);
        bound[3] = std::max(bound[3], top + (1 - ay) * height);
    }
    return bound;
}

// Reads the group's left and top as its corner and ends by overwriting them with its centre, so it
// has to run on a record that has not been rebuilt yet.
void LumSceneHelper::BuildGroup(Element& group, const std::vector<Element>& owner) {
    const float gl = Utils::Float::FromString(group.style.left);
    const float gt = Utils::Float::FromString(group.style.top);
    const bool groupHasEffects = group.effects && !group.effects->empty();
    std::vector<Element> children;
    for (const auto& record : owner) {
        // The null test keeps ungrouped records out even when the group itself has no _cid.
        if (record.groupId != group._cid || record.groupId.IsNull()) continue;
        Element child = record;
        child.style.left = NumberText(Utils::Float::FromString(record.style.left) - gl);
        child.style.top = NumberText(Utils::Float::FromString(record.style.top) - gt);
        // With its groupId kept, the child would be turned away by CreateGameObject as belonging
        // to a group.
        child.groupId = "";
        // Effects on the group replace those of its children; without them the children keep their
        // own.
        if (groupHasEffects) child.effects = Structs::MakeList<Structs::Game::Effect>();
        children.push_back(std::move(child));
    }
    const auto bound = CalcBound(children);
    // The size runs from the group's corner, not from the leftmost child. With the group at 100
    // and a child at 150 that is 200 wide, the child moves to 50, the width is 250 and the centre
    // lies at 225.
    const float width = bound[2];
    const float height = bound[3];
    // Starts from an empty style, so of the group's old style only opacity and visibility survive.
    Structs::Game::ElementStyle style;
    style.anchor = Structs::MakeList<float>({0.5f, 0.5f});
    style.opacity = group.style.opacity;
    style.visible = group.style.visible;
    style.left = NumberText(gl + width * 0.5f);
    style.top = NumberText(gt + height * 0.5f);
    style.width = NumberText(width);
    style.height = NumberText(height);
    group.style = style;
    Structs::Game::Component component;
    component.id = group._cid;
    component.elements = Structs::MakeList(std::move(children));
    component.meta.editorConfig.width = width;
    component.meta.editorConfig.height = height;
    group.component = Structs::Box<Structs::Game::Component>(std::move(component));
}

}  // namespace Render::Scenes::Helpers
