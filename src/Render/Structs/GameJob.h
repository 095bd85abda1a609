#pragma once
// Jobs (what a scene does at a hook or an event), the packs that group them, and
// the components that elements place.
#include "Render/Structs/GameElement.h"

namespace Render::Structs::Game {

struct Job;

struct ComponentData {
    List<Job> jobs;

    template <class V>
    static void Fields(V&& field) {
        field("jobs", &ComponentData::jobs);
    }
};

struct ComponentMetaEditorConfig {
    float width = 0, height = 0;

    template <class V>
    static void Fields(V&& field) {
        field("width", &ComponentMetaEditorConfig::width);
        field("height", &ComponentMetaEditorConfig::height);
    }
};

struct ComponentMeta {
    ComponentMetaEditorConfig editorConfig;

    template <class V>
    static void Fields(V&& field) {
        field("editorConfig", &ComponentMeta::editorConfig);
    }
};

/// A reusable component placed by elements of type "component" (and built by the
/// engine for a "group" element).
struct Component {
    Text id, uuid, name;
    List<Element> elements;
    ComponentData data;
    Map<Prop> props;
    ComponentMeta meta;
    Text created_at, updated_at;

    template <class V>
    static void Fields(V&& field) {
        using C = Component;
        field("id", &C::id);
        field("uuid", &C::uuid);
        field("name", &C::name);
        field("elements", &C::elements);
        field("data", &C::data);
        field("props", &C::props);
        field("meta", &C::meta);
        field("created_at", &C::created_at);
        field("updated_at", &C::updated_at);
    }
};

/// A reusable pack of jobs, or of effects when its type is "effects".
struct AppPack {
    Text _cid, type, name, desc, scope;
    List<Job> jobs;
    List<Effect> effects;
    List<I18nConfig> t;
    Map<Prop> props;
    JsonMap packProps;   ///< key "__props": set by the engine, resolved values
    JsonMap packPropsT;  ///< key "__propsT": the same, translated

    template <class V>
    static void Fields(V&& field) {
        using P = AppPack;
        field("_cid", &P::_cid);
        field("type", &P::type);
        field("name", &P::name);
        field("desc", &P::desc);
        field("scope", &P::scope);
        field("jobs", &P::jobs);
        field("effects", &P::effects);
        field("t", &P::t);
        field("props", &P::props);
        field("__props", &P::packProps);
        field("__propsT", &P::packPropsT);
    }
};

/// Wraps a job's source value and each operand of a condition.
struct JobFrom {
    JsonValue from;

    template <class V>
    static void Fields(V&& field) {
        field("from", &JobFrom::from);
    }
};

struct JobCondition {
    JobFrom a, b;
    Text op;

    template <class V>
    static void Fields(V&& field) {
        field("a", &JobCondition::a);
        field("b", &JobCondition::b);
        field("op", &JobCondition::op);
    }
};

struct JobIf {
    Text _cid;
    Text type;  ///< "oneOf": any condition suffices; anything else: all
    Text to;
    List<JobCondition> conds;
    List<Job> jobs;

    template <class V>
    static void Fields(V&& field) {
        field("_cid", &JobIf::_cid);
        field("type", &JobIf::type);
        field("to", &JobIf::to);
        field("conds", &JobIf::conds);
        field("jobs", &JobIf::jobs);
    }
};

struct JobElse {
    Text to;
    List<Job> jobs;

    template <class V>
    static void Fields(V&& field) {
        field("to", &JobElse::to);
        field("jobs", &JobElse::jobs);
    }
};

/// Arguments of a system command.
struct JobArgs {
    Text key, code, open, volume, type, width, height, delay, checkpoint, autoplayByType, autoplayAdditionalDelay,
        playtime, playtimeMs;

    template <class V>
    static void Fields(V&& field) {
        using A = JobArgs;
        field("key", &A::key);
        field("code", &A::code);
        field("open", &A::open);
        field("volume", &A::volume);
        field("type", &A::type);
        field("width", &A::width);
        field("height", &A::height);
        field("delay", &A::delay);
        field("checkpoint", &A::checkpoint);
        field("autoplayByType", &A::autoplayByType);
        field("autoplayAdditionalDelay", &A::autoplayAdditionalDelay);
        field("playtime", &A::playtime);
        field("playtimeMs", &A::playtimeMs);
    }
};

/// Autoplay settings of a scene job.
struct JobScene {
    Text autoplayByType, autoplayAdditionalDelay;

    template <class V>
    static void Fields(V&& field) {
        field("autoplayByType", &JobScene::autoplayByType);
        field("autoplayAdditionalDelay", &JobScene::autoplayAdditionalDelay);
    }
};

/// One job. A job object without a "type" key is a "bind" job.
struct Job {
    Text _cid;
    Text type;
    Text isActive;  ///< flag: read with IsActive()
    Text renderOnTemplatePath, renderOnSceneType;
    Text delay;  ///< milliseconds
    Text repeat;
    List<I18nConfig> t;
    JobFrom from;
    Text to;
    Text name;
    Text forString;  ///< key "for"
    List<JobIf> ifs;
    Box<JobElse> elseObj;  ///< key "else"
    Text eventName;        ///< key "event"
    Text element;
    List<Job> jobs;
    List<Effect> effects;
    bool useAsync = false;
    Text action;
    Box<Element> payload;
    Text command;
    Box<JobArgs> args;
    Text key;
    Box<JobScene> scene;
    JsonMap paramsObj;  ///< key "params"
    Text openURL;
    int sortOrder = 0;  ///< key "__sortOrder": canvas order of a plugin the job opens
    Box<AppPack> pack;  ///< key "__pack": set by the engine, the pack the job runs in

    bool IsActive() const { return ReadFlag(isActive); }

    static void Defaults(Job& job);

    template <class V>
    static void Fields(V&& field) {
        field("_cid", &Job::_cid);
        field("type", &Job::type);
        field("isActive", &Job::isActive);
        field("renderOnTemplatePath", &Job::renderOnTemplatePath);
        field("renderOnSceneType", &Job::renderOnSceneType);
        field("delay", &Job::delay);
        field("repeat", &Job::repeat);
        field("t", &Job::t);
        field("from", &Job::from);
        field("to", &Job::to);
        field("name", &Job::name);
        field("for", &Job::forString);
        field("ifs", &Job::ifs);
        field("else", &Job::elseObj);
        field("event", &Job::eventName);
        field("element", &Job::element);
        field("jobs", &Job::jobs);
        field("effects", &Job::effects);
        field("useAsync", &Job::useAsync);
        field("action", &Job::action);
        field("payload", &Job::payload);
        field("command", &Job::command);
        field("args", &Job::args);
        field("key", &Job::key);
        field("scene", &Job::scene);
        field("params", &Job::paramsObj);
        field("openURL", &Job::openURL);
        field("__sortOrder", &Job::sortOrder);
        field("__pack", &Job::pack);
    }
};

}  // namespace Render::Structs::Game
