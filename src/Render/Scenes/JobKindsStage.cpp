// The job kinds that reach stage objects (element, bind, audio) and the
// app-wide audio list as jobs and commands use it.
#include "Render/Components/LumAudio.h"
#include "Render/Components/LumGameObject.h"
#include "Render/Models/AppStatics.h"
#include "Render/Scenes/JobKinds.h"
#include "Render/Scenes/LumScene.h"
#include "Render/Scenes/SceneHelper.h"

namespace Render::Scenes::Jobs {

using Components::GameObjectPtr;
using Helpers::LumSceneHelper;

void LumElementJob::Execute(LumScene& scene) {
    // Works on a copy, because the payload may be changed below and the job is then moved away; a
    // repeated run needs the record intact.
    Job job = jobConfig;
    if (job.payload.Present()) {
        // The tests for empty lists matter because all_of is true for an empty range; a list that
        // is given but empty stays as it is.
        auto& payload = job.payload.Mut();
        // Lists whose entries are all blank would wipe the object's own.
        if (payload.anims && !payload.anims->empty() &&
            std::all_of(payload.anims->begin(), payload.anims->end(),
                        [](const auto& anim) { return Structs::IsBlank(anim.key); })) {
            payload.anims = nullptr;
        }
        if (payload.skins && !payload.skins->empty() &&
            std::all_of(payload.skins->begin(), payload.skins->end(),
                        [](const Structs::Text& skin) { return Structs::IsBlank(skin); })) {
            payload.skins = nullptr;
        }
    }
    // Nested jobs may be started after this call, when the scene could be gone, so runJobs checks
    // a weak pointer. The other two callbacks hold the scene by reference and must not be called
    // after its end.
    std::weak_ptr<LumScene> weak = scene.weak_from_this();
    LumSceneHelper::ElementJobOwner owner;
    owner.addGameObject = [&scene](const Structs::Game::Element& record) { return scene.AddGameObject(record); };
    owner.prepareElementEffects = [&scene](const GameObjectPtr& object,
                                           const Structs::List<Structs::Game::Effect>& effects) {
        scene.PrepareElementEffects(object, effects, true);
    };
    owner.runJobs = [weak](const Structs::List<Job>& jobs) {
        if (auto self = weak.lock()) self->Spawn(self->RunJobsAsync(jobs));
    };
    // Both are pointers to the scene's own lists, so changes made through them are changes to the
    // scene.
    owner.elements = &scene.GetElements();
    owner.rawElements = &scene.modelElements;
    owner.lifecycle = scene.CurrentLifecycle();
    owner.props = scene.GetProps();
    owner.parentWidth = EngineConfig::StageWidth();
    owner.parentHeight = EngineConfig::StageHeight();
    LumSceneHelper::RunElementJob(owner, std::move(job));
    scene.RequestRenderAll();
}

void LumBindJob::Execute(LumScene& scene) {
    const auto& element = jobConfig.element;
    const auto& event = jobConfig.eventName.Str();
    if (Structs::IsBlank(element) || Structs::IsBlank(jobConfig.eventName)) return;
    auto object = scene.GetElements().GetElementIncludeGroup(element.View());
    if (!object) return;
    if (!object->parentId.empty()) {
        // Only the model's created binds are looked at; a binding that the parent got in another
        // way does not hold this one back.
        for (const auto& bind : Structs::Items(scene.Model().CreatedBind())) {
            if (bind.element.Str() == object->parentId) return;  // the parent's binding takes the events
        }
    }
    // Comes before InputEnable, so a bind job never turns on input for a background.
    if (object->Mode == "background") return;
    object->InputEnable();
    std::weak_ptr<LumScene> weak = scene.weak_from_this();
    // The handler can outlive this job, so it carries its own copy of the record. An event that
    // arrives after the scene is gone finds the weak pointer empty and does nothing.
    const Job record = jobConfig;
    auto run = [weak, record] {
        if (auto self = weak.lock()) BindClick(*self, record);
    };
    auto pointer =
        Components::EventHandlers::MakePointerAction([run](Components::EventHandlers::PointerEventData&) { run(); });
    // Playback events take a function without arguments, pointer events one that receives event
    // data, so the same run is wrapped twice.
    auto play = std::make_shared<const std::function<void()>>(run);
    if (event == "pointerenter") {
        object->OnPointerEnter = pointer;
    } else if (event == "pointerleave") {
        object->OnPointerLeave = pointer;
    } else if (event == "click") {
        // A video in video mode answers clicks only with its own controls, which it binds itself
        // once input is on; its nested jobs never run, and no other object in that mode gets any.
        if (object->Mode != "video") object->OnClick = pointer;
    } else if (event == "pointerdown") {
        object->OnPointerDown = pointer;
    } else if (event == "pointerup") {
        object->OnPointerUp = pointer;
    } else if (event == "pointermove") {
        object->OnPointerMove = pointer;
    } else if (event == "start") {
        object->OnStart = play;
    } else if (event == "pause") {
        object->OnPause = play;
    } else if (event == "resume") {
        object->OnResume = play;
    } else if (event == "stop") {
        object->OnStop = play;
    } else if (event == "eachcomplete") {
        object->OnEachComplete = play;
    } else if (event == "complete") {
        object->OnComplete = play;
    }
    // Reached for every event name, including one that matched no branch above and a click on a
    // video that got no handler.
    object->Binding(event);
}

void LumBindJob::BindClick(LumScene& scene, const Job& record) {
    // While events are stopped, only the element with this name still reacts.
    if (scene.EventsStopped() && record.element != "scene_el_menu") return;
    scene.Spawn(LumJobFactory::RunJobsAsync(scene, record.jobs, "element", {}));
    // Tested again because that element gets past the first check while events are stopped, and
    // then no re-render may follow. The spawned jobs are not awaited, so the re-render does not
    // wait for them to finish.
    if (!scene.EventsStopped() && record.eventName == "click") scene.RerenderAll(false);
}

void LumAudioJob::Execute(LumScene& scene) {
    // Before mounting, a play list is not played but written into the scene's element records. The
    // return below holds even when no id matched, so the app-wide list is left alone in that case.
    if (scene.CurrentLifecycle() == "beforeMount" && jobConfig.action == "playList") {
        const auto& payload = jobConfig.payload.Get();
        for (const auto& id : Structs::Items(payload.playList)) {
            bool declared = false;
            for (const auto& element : Structs::Items(scene.Model().Elements()))
                declared = declared || element._cid == id;
            // An id counts only if the model declares an element with it; a record found in
            // modelElements alone is not started.
            if (!declared) continue;
            for (auto& record : scene.modelElements) {
                if (record._cid != id) continue;
                Structs::Game::Element::Merge(record, payload);
                // Set after the merge, so it holds whatever the payload brought along.
                record.isPlaying = true;
            }
        }
        return;
    }
    RunAppAudioJob(jobConfig);
}

void RunAppAudioJob(const Job& job) { LumSceneHelper::RunAudioJob(job); }

std::vector<Structs::Game::Element> PlayingAppSounds() {
    std::vector<Structs::Game::Element> sounds;
    for (const auto& audio : EngineAudios::audios) {
        const auto* sound = dynamic_cast<const Components::GameObjects::LumAudio*>(audio.get());
        // The cast gives null for an empty entry and for an object of another class, so this one
        // test covers both as well as silent players.
        if (!sound || !sound->IsPlayerPlaying()) continue;
        // Marked to play, so that a load that brings it back starts it again.
        auto record = sound->GetConfig();
        record.isPlaying = true;
        sounds.push_back(std::move(record));
    }
    return sounds;
}

void SetAppChannelVolume(const std::string& channel, float volume) {
    for (const auto& audio : EngineAudios::audios) {
        if (!audio || audio->GetLumType() != channel) continue;
        // Stays 0 when the volume is blank, not a number or out of range for a float, because stof
        // throws then; such an object is set to silence. Otherwise a channel volume of 0.5 and an
        // own volume of "0.8" give 0.4.
        float own = 0;
        try {
            own = std::stof(audio->GetConfig().volume.Str());
        } catch (const std::exception&) {
        }
        audio->Invoke("SetVolume", {Core::Json(LumSceneHelper::NumberText(volume * own))});
    }
}

}  // namespace Render::Scenes::Jobs
