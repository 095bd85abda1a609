#pragma once
// A stage element of the game document and its nested records. An element has
// many fields and a big game has a hundred thousand elements, so the nested
// records that only some kinds use are boxed.
#include "Render/Structs/GameCommon.h"

namespace Render::Structs::Game {

struct Component;

/// Position, size and look of an element. Merging skips blank texts of the source.
struct ElementStyle {
    List<float> anchor;
    Text opacity, left, top, width, height, visible, backgroundColor, angle, flipX, flipY, color, fontSize, textAlign,
        fontFamily, fontStyle, fontWeight, textStrokeColor, textStrokeWidth, overflow, alpha, align;

    static void Merge(ElementStyle& target, const ElementStyle& source) { MergeFields(target, source, true); }

    template <class V>
    static void Fields(V&& field) {
        using S = ElementStyle;
        field("anchor", &S::anchor);
        field("opacity", &S::opacity);
        field("left", &S::left);
        field("top", &S::top);
        field("width", &S::width);
        field("height", &S::height);
        field("visible", &S::visible);
        field("backgroundColor", &S::backgroundColor);
        field("angle", &S::angle);
        field("flipX", &S::flipX);
        field("flipY", &S::flipY);
        field("color", &S::color);
        field("fontSize", &S::fontSize);
        field("textAlign", &S::textAlign);
        field("fontFamily", &S::fontFamily);
        field("fontStyle", &S::fontStyle);
        field("fontWeight", &S::fontWeight);
        field("textStrokeColor", &S::textStrokeColor);
        field("textStrokeWidth", &S::textStrokeWidth);
        field("overflow", &S::overflow);
        field("alpha", &S::alpha);
        field("align", &S::align);
    }
};

/// An audio fade; `isActive` is read by the audio objects.
struct ElementFade {
    Text isActive, duration;

    static void Merge(ElementFade& target, const ElementFade& source) { MergeFields(target, source); }

    template <class V>
    static void Fields(V&& field) {
        field("isActive", &ElementFade::isActive);
        field("duration", &ElementFade::duration);
    }
};

/// Frame-animation timing.
struct ElementAnimation {
    Text autoplay, delay, repeatDelay, repeat, interval, yoyo;

    static void Merge(ElementAnimation& target, const ElementAnimation& source) { MergeFields(target, source); }

    template <class V>
    static void Fields(V&& field) {
        using A = ElementAnimation;
        field("autoplay", &A::autoplay);
        field("delay", &A::delay);
        field("repeatDelay", &A::repeatDelay);
        field("repeat", &A::repeat);
        field("interval", &A::interval);
        field("yoyo", &A::yoyo);
    }
};

/// A skeletal animation track.
struct ElementAnim {
    Text key, start;

    template <class V>
    static void Fields(V&& field) {
        field("key", &ElementAnim::key);
        field("start", &ElementAnim::start);
    }
};

struct AnimationSize {
    int x = 0, y = 0, w = 0, h = 0;

    template <class V>
    static void Fields(V&& field) {
        field("x", &AnimationSize::x);
        field("y", &AnimationSize::y);
        field("w", &AnimationSize::w);
        field("h", &AnimationSize::h);
    }
};

struct AnimationMeta {
    Text app;
    AnimationSize size;
    Text image, format, version;

    template <class V>
    static void Fields(V&& field) {
        field("app", &AnimationMeta::app);
        field("size", &AnimationMeta::size);
        field("image", &AnimationMeta::image);
        field("format", &AnimationMeta::format);
        field("version", &AnimationMeta::version);
    }
};

struct AnimationFrame {
    AnimationSize frame;
    bool rotated = false;
    bool trimmed = false;
    AnimationSize sourceSize;
    AnimationSize spriteSourceSize;

    template <class V>
    static void Fields(V&& field) {
        field("frame", &AnimationFrame::frame);
        field("rotated", &AnimationFrame::rotated);
        field("trimmed", &AnimationFrame::trimmed);
        field("sourceSize", &AnimationFrame::sourceSize);
        field("spriteSourceSize", &AnimationFrame::spriteSourceSize);
    }
};

/// A texture-atlas description of a sprite sheet.
struct Animation {
    AnimationMeta meta;
    Map<AnimationFrame> frames;

    template <class V>
    static void Fields(V&& field) {
        field("meta", &Animation::meta);
        field("frames", &Animation::frames);
    }
};

/// One stage element.
struct Element {
    Text _cid;
    Text type;
    ElementStyle style;
    List<Effect> effects;
    Text mode;
    Text isActive;  ///< flag: read with IsActive()
    Text groupId;
    List<I18nConfig> t;
    Text handoffKey;
    Text url;
    Text autoplay, delay, repeatDelay, repeat, volume;
    Box<ElementFade> fadeIn, fadeOut;
    List<Text> stopTypeList, stopList, playList;
    Text forString;  ///< key "for"
    Text text;
    Text from;
    JsonMap paramsObj;  ///< key "params"
    Box<ElementAnimation> animation;
    Box<Animation> config;
    List<ElementAnim> anims;
    List<Text> skins;
    Box<ElementStyle> titleStyle, contentStyle;
    Text gameLogFirst, gameLogOrder, gameLogResultOrder;
    Text texture;
    Text x, y;
    List<float> anchor;
    float newVolume = 0;     ///< set by the engine: the volume in force
    bool isPlaying = false;  ///< set by the engine
    Text isWebPosition;      ///< flag, read like isActive
    Box<Component> component;

    Element();
    Element(const Element&);
    Element(Element&&) noexcept;
    Element& operator=(const Element&);
    Element& operator=(Element&&) noexcept;
    ~Element();

    /// An absent flag is true; otherwise only "true" in any letter case.
    bool IsActive() const { return ReadFlag(isActive); }
    bool IsWebPosition() const { return ReadFlag(isWebPosition); }

    /// Copies the fields that `source` has into `target`. Parameters merge key by key
    /// into a map of the target's own, so a map it shares with the document stays as
    /// it was; a sprite-sheet description is taken whole, and only when it has frames;
    /// type, newVolume, isPlaying and component are left alone.
    static void Merge(Element& target, const Element& source);
    /// A new element of this type with this element merged into it.
    Element DeepClone() const;

    template <class V>
    static void Fields(V&& field) {
        using E = Element;
        field("_cid", &E::_cid);
        field("type", &E::type, kNotMerged);
        field("style", &E::style);
        field("effects", &E::effects);
        field("mode", &E::mode);
        field("isActive", &E::isActive);
        field("groupId", &E::groupId);
        field("t", &E::t);
        field("handoffKey", &E::handoffKey);
        field("url", &E::url);
        field("autoplay", &E::autoplay);
        field("delay", &E::delay);
        field("repeatDelay", &E::repeatDelay);
        field("repeat", &E::repeat);
        field("volume", &E::volume);
        field("fadeIn", &E::fadeIn);
        field("fadeOut", &E::fadeOut);
        field("stopTypeList", &E::stopTypeList);
        field("stopList", &E::stopList);
        field("playList", &E::playList);
        field("for", &E::forString);
        field("text", &E::text);
        field("from", &E::from);
        field("params", &E::paramsObj);
        field("animation", &E::animation);
        field("config", &E::config, kNotMerged);
        field("anims", &E::anims);
        field("skins", &E::skins);
        field("titleStyle", &E::titleStyle);
        field("contentStyle", &E::contentStyle);
        field("gameLogFirst", &E::gameLogFirst);
        field("gameLogOrder", &E::gameLogOrder);
        field("gameLogResultOrder", &E::gameLogResultOrder);
        field("texture", &E::texture);
        field("x", &E::x);
        field("y", &E::y);
        field("anchor", &E::anchor);
        field("newVolume", &E::newVolume, kNotMerged);
        field("isPlaying", &E::isPlaying, kNotMerged);
        field("isWebPosition", &E::isWebPosition);
        field("component", &E::component, kNotMerged);
    }
};

}  // namespace Render::Structs::Game
