#pragma once
// Records of the game document shared by scenes, elements, jobs and packs:
// translations, declared properties and effects.
#include "Render/Structs/Binding.h"

namespace Render::Structs::Game {

/// One translation: the text `value` for `key` in language `lang`.
struct I18nConfig {
    Text key;
    Text value;
    Text lang;

    I18nConfig() = default;
    I18nConfig(Text k, Text v, Text l) : key(std::move(k)), value(std::move(v)), lang(std::move(l)) {}
    /// From the members "key", "value" and "lang"; absent members give absent fields.
    static I18nConfig FromObject(const Core::Json& object);

    template <class V>
    static void Fields(V&& field) {
        field("key", &I18nConfig::key);
        field("value", &I18nConfig::value);
        field("lang", &I18nConfig::lang);
    }
};

/// A declared property of a scene, plugin, component or pack.
struct Prop {
    Text name;
    Text desc;
    int sortOrder = 0;
    Text type;
    JsonValue defaultValue;
    List<Text> list;
    List<I18nConfig> t;

    /// A copy with its own default value and its own (shallow) lists.
    Prop DeepClone() const;

    template <class V>
    static void Fields(V&& field) {
        field("name", &Prop::name);
        field("desc", &Prop::desc);
        field("sortOrder", &Prop::sortOrder);
        field("type", &Prop::type);
        field("default", &Prop::defaultValue);
        field("list", &Prop::list);
        field("t", &Prop::t);
    }
};

struct EffectTweenConfigProps {
    Text x, y, scaleX, scaleY, zoom, angle, alpha;

    template <class V>
    static void Fields(V&& field) {
        using P = EffectTweenConfigProps;
        field("x", &P::x);
        field("y", &P::y);
        field("scaleX", &P::scaleX);
        field("scaleY", &P::scaleY);
        field("zoom", &P::zoom);
        field("angle", &P::angle);
        field("alpha", &P::alpha);
    }
};

/// Timing (milliseconds) and targets of an effect.
struct EffectTweenConfig {
    Text delay, duration, repeat, repeatDelay, yoyo;
    Box<EffectTweenConfigProps> props;

    template <class V>
    static void Fields(V&& field) {
        using C = EffectTweenConfig;
        field("delay", &C::delay);
        field("duration", &C::duration);
        field("repeat", &C::repeat);
        field("repeatDelay", &C::repeatDelay);
        field("yoyo", &C::yoyo);
        field("props", &C::props);
    }
};

/// An effect of an element, a scene or a scene-transition job.
struct Effect {
    Text _cid;
    Text type;
    Text name;
    Text renderOnTemplatePath;
    Text forString;  ///< key "for": the effect's name ("fadeIn", "move", ...)
    EffectTweenConfig tweenConfig;
    Text intensity, scale, flashColor, dryrun, fromAlpha, toAlpha, action, key;
    JsonMap paramsObj;  ///< key "params"

    template <class V>
    static void Fields(V&& field) {
        field("_cid", &Effect::_cid);
        field("type", &Effect::type);
        field("name", &Effect::name);
        field("renderOnTemplatePath", &Effect::renderOnTemplatePath);
        field("for", &Effect::forString);
        field("tweenConfig", &Effect::tweenConfig);
        field("intensity", &Effect::intensity);
        field("scale", &Effect::scale);
        field("flashColor", &Effect::flashColor);
        field("dryrun", &Effect::dryrun);
        field("fromAlpha", &Effect::fromAlpha);
        field("toAlpha", &Effect::toAlpha);
        field("action", &Effect::action);
        field("key", &Effect::key);
        field("params", &Effect::paramsObj);
    }
};

}  // namespace Render::Structs::Game
