#pragma once
// A scene of the game document: a story scene, a folder, a CG entry or a plugin.
#include "Render/Structs/GameJob.h"

namespace Render::Structs::Game {

struct Scene {
    Text id;    ///< identity of a plugin
    Text uuid;  ///< identity of a scene
    Text name;
    Text type;  ///< "scene", "default", "folder", "options", "if", ...
    int seq = 0;
    Text parent_uuid;  ///< absent at the top level
    Text parent_type;
    Text template_;  ///< key "template"
    Text layout;
    Text theme;
    List<Element> elements;
    List<Job> watch;
    List<Job> before_create, created, created_bind, before_mount, mounted, before_update, updated, before_destroy,
        destroyed;
    List<Text> tags;
    List<Effect> effects;
    Text thumbUrl;
    Map<Prop> props;

    template <class V>
    static void Fields(V&& field) {
        using S = Scene;
        field("id", &S::id);
        field("uuid", &S::uuid);
        field("name", &S::name);
        field("type", &S::type);
        field("seq", &S::seq);
        field("parent_uuid", &S::parent_uuid);
        field("parent_type", &S::parent_type);
        field("template", &S::template_);
        field("layout", &S::layout);
        field("theme", &S::theme);
        field("elements", &S::elements);
        field("watch", &S::watch);
        field("before_create", &S::before_create);
        field("created", &S::created);
        field("created_bind", &S::created_bind);
        field("before_mount", &S::before_mount);
        field("mounted", &S::mounted);
        field("before_update", &S::before_update);
        field("updated", &S::updated);
        field("before_destroy", &S::before_destroy);
        field("destroyed", &S::destroyed);
        field("tags", &S::tags);
        field("effects", &S::effects);
        field("thumbUrl", &S::thumbUrl);
        field("props", &S::props);
    }
};

}  // namespace Render::Structs::Game
