#include <charconv>

#include "Render/Structs/GameRoot.h"

namespace Render::Structs::Game {

I18nConfig I18nConfig::FromObject(const Core::Json& object) {
    auto member = [&](const char* name) -> Text {
        if (!object.is_object()) return {};
        auto found = object.find(name);
        if (found == object.end() || found->is_null()) return {};
        return found->is_string() ? Text(found->get<std::string>()) : Text(found->dump());
    };
    return {member("key"), member("value"), member("lang")};
}

Prop Prop::DeepClone() const {
    Prop copy = *this;
    if (list) copy.list = MakeList(*list);
    if (t) copy.t = MakeList(*t);
    return copy;
}

Element::Element() = default;
Element::Element(const Element&) = default;
Element::Element(Element&&) noexcept = default;
Element& Element::operator=(const Element&) = default;
Element& Element::operator=(Element&&) noexcept = default;
Element::~Element() = default;

void Element::Merge(Element& target, const Element& source) {
    MergeFields(target, source);
    if (source.config.Present() && source.config->frames) target.config = source.config;
}

Element Element::DeepClone() const {
    Element clone;
    clone.type = type;
    Merge(clone, *this);
    return clone;
}

void Job::Defaults(Job& job) {
    static const Text bind("bind");
    job.type = bind;
}

void AppMetaRenderInitSysVolume::Defaults(AppMetaRenderInitSysVolume& volume) {
    static const Text standard("0.6");
    volume.music = volume.sound = volume.voice = volume.video = standard;
}

Text DbSchemaProperty::BoundText(const JsonValue& bound) {
    if (!bound) return {};
    if (bound->is_string()) return Text(bound->get<std::string>());
    if (bound->is_number_integer()) return Text(bound->dump());
    if (bound->is_number_float()) {
        char buffer[32];
        auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, bound->get<double>());
        return Text(std::string_view(buffer, static_cast<size_t>(end - buffer)));
    }
    return {};
}

Root ReadRoot(std::string_view text) { return ReadDocument<Root>(text); }

}  // namespace Render::Structs::Game
