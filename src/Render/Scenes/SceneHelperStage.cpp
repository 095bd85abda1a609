// The element factory, element jobs and audio jobs: the parts of the scene
// helper that build and drive stage objects.
#include <functional>
#include <unordered_map>

#include "Render/Components/Animation.h"
#include "Render/Components/ComponentServices.h"
#include "Render/Components/LumAnimation.h"
#include "Render/Components/LumAudio.h"
#include "Render/Components/LumComponent.h"
#include "Render/Components/LumGameLog.h"
#include "Render/Components/LumGameObject.h"
#include "Render/Components/LumPictures.h"
#include "Render/Components/LumSpine.h"
#include "Render/Components/LumText.h"
#include "Render/Components/LumVideo.h"
#include "Render/Models/AppStatics.h"
#include "Render/Scenes/SceneHelper.h"
#include "Render/Utils/LogLog.h"

namespace Render::Scenes::Helpers {

namespace {

using Components::GameObjectPtr;
using Maker = std::function<GameObjectPtr(Components::IStageScene&, const Element&)>;

// Goes by the class of the object, not by the element's type text. RunElementJob uses it to keep
// audio out of the owner's collection.
bool IsAppAudio(const Components::GameObjects::LumGameObject& object) {
    return dynamic_cast<const Components::GameObjects::LumAudio*>(&object) != nullptr;
}

/// The kinds of stage object by element type, with what each needs of its record.
template <class T>
Maker Make() {
    return [](Components::IStageScene& scene, const Element& element) -> GameObjectPtr {
        return std::make_shared<T>(scene, element);
    };
}

// Built on first use and keyed by the type text of the record. The three audio types share
// LumAudio::Create in place of a constructor call; a type that is not listed gives no object.
const std::unordered_map<std::string, Maker>& Kinds() {
    using namespace Components::GameObjects;
    static const std::unordered_map<std::string, Maker> kinds = {
        {"bg", Make<LumBackgroundImage>()}, {"img", Make<LumSprite>()},          {"btn", Make<LumButton>()},
        {"text", Make<LumText>()},          {"component", Make<LumComponent>()}, {"group", Make<LumGroup>()},
        {"gameLog", Make<LumGameLog>()},    {"video", Make<LumVideo>()},         {"animation", Make<LumAnimation>()},
        {"music", &LumAudio::Create},       {"sound", &LumAudio::Create},        {"voice", &LumAudio::Create},
        {"spine", Make<LumSpine>()},
    };
    return kinds;
}

// Media types need a url and a component needs its `from`. It has to be asked after the url's
// templates are expanded, since an expansion may leave the url blank.
bool Needs(const Element& element) {
    const auto& type = element.type.Str();
    if (type == "video" || type == "music" || type == "sound" || type == "voice") return !Structs::IsBlank(element.url);
    if (type == "component") return !element.from.IsEmpty();
    return true;
}

}  // namespace

// Changes `element` in place: a group is folded first, so that the numbers BuildGroup computes for
// left and top are what the formatting step then copies to x and y.
GameObjectPtr LumSceneHelper::CreateGameObject(Components::IStageScene& scene, Element& element,
                                               std::vector<Element>& owner) {
    if (element.type == "group") {
        BuildGroup(element, owner);
    } else if (!Structs::IsBlank(element.groupId)) {
        return nullptr;  // its group makes it
    }
    // Percentages are measured against the whole stage here, while an element job measures them
    // against the size its owner gives.
    FormatGameObjData(element, scene.GetProps(), EngineConfig::StageWidth(), EngineConfig::StageHeight());
    if (!element.IsActive() || !Needs(element)) return nullptr;
    auto found = Kinds().find(element.type.Str());
    if (found == Kinds().end()) return nullptr;
    return found->second(scene, element);
}

// Hands the helper's functions down as callable members. Most are passed on directly; the element
// job needs a wrapper that describes the component as an ElementJobOwner.
Components::ComponentServices LumSceneHelper::Services() {
    Components::ComponentServices services;
    services.SetProps = &LumSceneHelper::SetProps;
    services.FormatGameObjData = &LumSceneHelper::FormatGameObjData;
    services.TranslateElement = &LumSceneHelper::TranslateElement;
    services.TranslateJob = &LumSceneHelper::TranslateJob;
    services.RunElementJob = [](Components::GameObjects::LumComponent& component, const Structs::Game::Job& job) {
        // The callbacks hold the component by reference and the pointers lead into its own lists.
        // That holds because `owner` lives only as long as this call.
        ElementJobOwner owner;
        owner.addGameObject = [&component](const Element& record) { return component.AddGameObject(record); };
        owner.prepareElementEffects = [&component](const GameObjectPtr& child,
                                                   const Structs::List<Structs::Game::Effect>& effects) {
            // Preparing may give no animation, in which case there is nothing to play.
            if (auto animation = component.PrepareElementEffects(child, effects)) animation->PlayAnim();
        };
        owner.runJobs = [&component](const Structs::List<Structs::Game::Job>& jobs) { component.RunJobs(jobs); };
        owner.elements = &component.Elements();
        owner.rawElements = &component.CloneElements();
        owner.lifecycle = component.CurrentLifecycle();
        owner.props = component.GetProps();
        // Percentages in the job's payload then refer to the component's own view, not to the 1920
        // by 1080 defaults.
        const auto size = component.ViewSize();
        owner.parentWidth = float(size.x);
        owner.parentHeight = float(size.y);
        RunElementJob(owner, job);
    };
    return services;
}

// Before mounting, the payload is merged into the working record and the job ends there.
// Afterwards the object is found or created, patched, and then either commanded or rendered. The
// owner must supply rawElements; its `elements` and its callbacks may be left empty.
void LumSceneHelper::RunElementJob(const ElementJobOwner& owner, Structs::Game::Job job) {
    const std::string id = job.element.Str();
    GameObjectPtr object = owner.elements ? owner.elements->GetElement(id) : nullptr;
    // The lifecycle counts even when an object already exists: before mounting, the change goes to
    // the record.
    if (!object || owner.lifecycle == "beforeMount") {
        Element* raw = nullptr;
        // The first record with the id is used if several share it.
        for (auto& record : *owner.rawElements) {
            if (record._cid.Str() == id) {
                raw = &record;
                break;
            }
        }
        if (!raw) {
            LogLog::Error("RunElementJob: " + id + " not found!");
            return;
        }
        if (owner.lifecycle == "beforeMount") {
            // Built from the merged record when the owner mounts.
            TranslateJob(job);
            // The payload is translated but not formatted, so templates and percentages stay in
            // the record and are resolved when the object is created.
            Element payload = job.payload.Get();
            TranslateElement(payload);
            Element::Merge(*raw, payload);
            return;
        }
        // An object is created only when the payload sets isActive and the flag reads as true; a
        // payload that leaves it unset ends in the error below.
        if (Structs::ReadFlag(job.payload->isActive) && job.payload->isActive.HasValue() && owner.addGameObject) {
            // The flag is raised on a copy, so the working record keeps its own isActive.
            Element shown = *raw;
            shown.isActive = "True";
            if (auto made = owner.addGameObject(shown); made && IsAppAudio(*made)) {
                // Audio belongs to the app-wide list alone, so it outlives its scene.
                object = made;
            } else if (made && owner.elements) {
                owner.elements->AddElement(made);
                // Read back from the collection, so the job goes on with the object that is
                // registered under this id.
                object = owner.elements->GetElement(id);
            }
        }
        if (!object) {
            LogLog::Error("RunElementJob: " + id + " not found!");
            return;
        }
    }
    // Existing and newly created objects both come through here, so a fresh object also receives
    // the payload on top of its record.
    TranslateJob(job);
    Element config = job.payload.Get();
    config._cid = job.element;
    // Formatting comes first, so the translation looks up the expanded url rather than its
    // template.
    FormatGameObjData(config, owner.props, owner.parentWidth, owner.parentHeight);
    TranslateElement(config);
    object->PatchConfig(config);
    const auto& action = job.action;
    // These four actions are passed to the object by name and prepare no effects. Any other action
    // renders the patched object and then starts the payload's effects, if there are some.
    if (action == "play" || action == "pause" || action == "resume" || action == "stop") {
        object->Invoke(action.View(), {});
    } else {
        object->Render(nullptr, false, false);
        if (config.effects && !config.effects->empty() && owner.prepareElementEffects) {
            owner.prepareElementEffects(object, config.effects);
        }
    }
    // Follow-up jobs run last. The early returns above skip them, including the one taken before
    // mounting.
    if (job.jobs && !job.jobs->empty() && owner.runJobs) owner.runJobs(job.jobs);
}

namespace {

// The outer loop walks the audio list and the inner one stops at the first match, so an object is
// added once even if its name is listed twice. With audio a, b in the list and b, a, b wanted, the
// result is a, b.
void CollectAudio(const Structs::List<Structs::Text>& wanted, bool byType, std::vector<GameObjectPtr>& found) {
    if (!wanted) return;
    for (const auto& audio : EngineAudios::audios) {
        if (!audio) continue;
        const std::string key = byType ? audio->GetLumType() : audio->GetId().Str();
        for (const auto& name : *wanted) {
            if (name.Str() == key) {
                found.push_back(audio);
                break;
            }
        }
    }
}

}  // namespace

void LumSceneHelper::StopTypeListFunc(const Structs::List<Structs::Text>& types, std::vector<GameObjectPtr>& found) {
    CollectAudio(types, true, found);
}

void LumSceneHelper::StopListFunc(const Structs::List<Structs::Text>& ids, std::vector<GameObjectPtr>& found) {
    CollectAudio(ids, false, found);
}

void LumSceneHelper::PlayListFunc(const Structs::List<Structs::Text>& ids, std::vector<GameObjectPtr>& found) {
    CollectAudio(ids, false, found);
}

// The objects are collected first and commanded afterwards, so a command that changes the app-wide
// list cannot disturb the search. An action other than the three listed collects nothing and has
// no effect.
void LumSceneHelper::RunAudioJob(const Structs::Game::Job& job) {
    const auto& payload = job.payload.Get();
    std::vector<GameObjectPtr> collected;
    const char* command = "stop";
    if (job.action == "stopTypeList") {
        StopTypeListFunc(payload.stopTypeList, collected);
    } else if (job.action == "stopList") {
        StopListFunc(payload.stopList, collected);
    } else if (job.action == "playList") {
        PlayListFunc(payload.playList, collected);
        command = "play";
    }
    for (const auto& audio : collected) audio->Invoke(command, {});
}

}  // namespace Render::Scenes::Helpers
