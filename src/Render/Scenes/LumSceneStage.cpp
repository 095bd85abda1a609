// The stage objects of a running scene: built from its elements (or taken over
// from the previous scene by handoff key), stepped each frame, re-rendered,
// and destroyed with the scene. Objects that no collection holds (a duplicate
// or missing id, a handed-over object nobody took) are destroyed with it too.
#include <utility>

#include "Core/Limits.h"
#include "Render/Components/Animation.h"
#include "Render/Components/LumGameObject.h"
#include "Render/Models/AppStatics.h"
#include "Render/Models/Condition.h"
#include "Render/Models/Game.h"
#include "Render/Models/TypeString.h"
#include "Render/Scenes/LumScene.h"
#include "Render/Scenes/SceneHelper.h"
#include "Render/Utils/LogLog.h"

namespace Render::Scenes {

namespace {

// AddGameObject hands objects of these types back without a parent and without entering them in
// Elements, so neither UpdateElements nor DestroyElements reaches them through it.
bool IsAudio(const std::string& type) { return type == "music" || type == "sound" || type == "voice"; }

}  // namespace

// Drops the collections without calling Destroy on their objects, in contrast to DestroyElements,
// and leaves strays_ as it is.
void LumScene::ResetElements() {
    Elements = Components::ElementCollection();
    HandoffElements = Components::ElementCollection();
}

void LumScene::UpdateElements() {
    for (const auto& object : Elements.Objects()) {
        if (Components::GameObjects::IsSteppedEachFrame(object->GetLumType())) object->Update();
    }
}

// What is left in HandoffElements was taken by no element, since AddGameObject removes an object
// when it takes it over. The lists are emptied afterwards, so a second call does not destroy the
// same objects again.
void LumScene::DestroyElements() {
    for (const auto& object : Elements.Objects()) object->Destroy();
    for (const auto& object : HandoffElements.Objects()) object->Destroy();
    for (const auto& object : strays_) object->Destroy();
    Elements = Components::ElementCollection();
    HandoffElements = Components::ElementCollection();
    strays_.clear();
}

// objectsMade_ only observes its objects, so counting them does not keep them alive. Null comes
// back when the bound is reached, and callers have to cope with it.
LumScene::GameObjectPtr LumScene::CreateGameObject(Element& element, std::vector<Element>& ownerElements) {
    // Each object costs memory and time to build, and a scene is built within one frame. Those
    // gone since are looked for once a frame, when the bound is met.
    if (objectsMade_.size() >= Core::Limits::kStageObjectsPerScene && objectsCounted_.Take()) {
        std::erase_if(objectsMade_, [](const auto& made) { return made.expired(); });
    }
    // Asked again because the sweep may have made room: if 3 objects of a full list are gone, 3
    // more can be built.
    if (objectsMade_.size() >= Core::Limits::kStageObjectsPerScene) {
        // The exchange lets only the first refusal of the scene be logged.
        if (!std::exchange(objectsRefused_, true)) {
            LogLog::Error(GetId() + " asks for more than " + std::to_string(Core::Limits::kStageObjectsPerScene) +
                          " stage objects; the rest are not built");
        }
        return nullptr;
    }
    auto object = Helpers::LumSceneHelper::CreateGameObject(*this, element, ownerElements);
    if (object) objectsMade_.push_back(object);
    return object;
}

// Null means an inactive element or an object that could not be built. An object from the previous
// scene is taken over only if both its handoff key and its type match; otherwise a new one is
// created. The work is done on a copy of the element, so the caller's record keeps its unformatted
// values.
LumScene::GameObjectPtr LumScene::AddGameObject(const Element& source) {
    if (!source.IsActive()) return nullptr;
    Element record = source;
    GameObjectPtr object;
    if (!Structs::IsBlank(record.handoffKey)) {
        for (const auto& candidate : HandoffElements.Objects()) {
            if (candidate->GetHandoffKey() == record.handoffKey.Str() && candidate->GetLumType() == record.type.Str()) {
                object = candidate;
                break;
            }
        }
        if (object) {
            // Taken out first, so that a second element with the same key cannot claim the same
            // object and it is not held by two collections.
            HandoffElements.RemoveElement(*object);
            Helpers::LumSceneHelper::FormatGameObjData(record, props, EngineConfig::StageWidth(),
                                                       EngineConfig::StageHeight());
            if (auto engineObject = object->GetGameObject()) engineObject.SetParent(subGameObject);
            // The new settings have to be in place before Handoff and Render, or the object would
            // be drawn with those of the scene it came from.
            object->SetConfig(record);
            object->Handoff(*this);
            object->Render(nullptr, false, false);
        }
    }
    if (!object) object = CreateGameObject(record, modelElements);
    if (!object || IsAudio(object->GetLumType())) return object;
    if (auto engineObject = object->GetGameObject()) engineObject.SetParent(subGameObject);
    // A refused object is still on the stage, so strays_ keeps it for DestroyElements.
    if (!Elements.AddElement(object)) strays_.push_back(object);
    return object;
}

// Flattens effects into a list of animations in their given order: one "animate" followed by a
// pack of three gives four. Dry-run entries and other types are dropped. The effects of a pack are
// copied unchecked, so a pack inside a pack is not opened and a dry-run flag in it is not looked
// at.
std::vector<Effect> LumScene::ExpandEffects(const Structs::List<Effect>& effects) {
    std::vector<Effect> list;
    for (const auto& effect : Structs::Items(effects)) {
        if (effect.dryrun.HasValue() && Structs::ReadFlag(effect.dryrun)) continue;
        if (effect.type == "animate") {
            list.push_back(effect);
        } else if (effect.type == "pack") {
            const Structs::Game::AppPack* chosen = nullptr;
            for (const auto& pack : Structs::Items(Models::Game::StaticData().app.packs)) {
                // The loop does not stop at a match, so of two packs with the same id the later
                // one is used.
                if (pack.type == "effects" && effect.key.HasValue() && pack._cid == effect.key) chosen = &pack;
            }
            if (chosen && !Structs::IsBlank(chosen->_cid)) {
                for (const auto& inner : Structs::Items(chosen->effects)) list.push_back(inner);
            }
        }
    }
    return list;
}

// An empty expansion adds no animation. With play false the animation is only prepared and waits
// in animations for RunElementEffects.
void LumScene::PrepareElementEffects(const GameObjectPtr& object, const Structs::List<Effect>& effects, bool play) {
    if (!object) return;
    auto list = ExpandEffects(effects);
    if (list.empty()) return;
    auto animation = std::make_shared<Components::Animation>(object, Structs::MakeList(std::move(list)), props);
    animation->Prepare();
    animations.push_back(animation);
    if (play) animation->PlayAnim();
}

void LumScene::RunElementEffects() {
    // The loop runs over a copy, because playing an animation may lead to others being added or
    // the list being cleared.
    const auto prepared = animations;
    for (const auto& animation : prepared) animation->PlayAnim();
}

// Without kill the animations are completed but stay listed, so they can still be asked for their
// state; the copy keeps them alive if the list changes meanwhile.
void LumScene::StopAllAnimations(bool kill) {
    const auto running = animations;
    for (const auto& animation : running) animation->CompleteAnim(kill);
    if (kill) animations.clear();
}

// Only animations with a typewriter hold back the answer; a long fade does not, and an empty list
// counts as completed.
bool LumScene::IsAllAnimationCompleted() const {
    for (const auto& animation : animations) {
        if (animation->HasTypewriter() && !animation->IsCompleted()) return false;
    }
    return true;
}

// Looks through the shared audio list rather than this scene's objects, so a voice started
// elsewhere counts too. Music and sounds are ignored.
bool LumScene::IsAllVoicePlayComplete() const {
    for (const auto& audio : EngineAudios::audios) {
        if (audio && audio->GetLumType() == "voice" && !audio->IsCompleted()) return false;
    }
    return true;
}

// Does nothing until needRenderAll has been set, and clears it after the work, so several requests
// before one call cost a single pass.
void LumScene::RerenderAll(bool needTranslate) {
    if (isDestroyed || !needRenderAll) return;
    if (needTranslate) {
        RenderAllForTranslate();
    } else {
        for (const auto& object : Elements.Objects()) {
            object->SetConfig();
            object->Render(nullptr, false, false);
        }
    }
    needRenderAll = false;
}

// Starts again from the model's untranslated element, then lets the element jobs override it in
// list order: with a text "A" and jobs setting "B" and then "C", "C" is shown. A job overrides
// only a field that the model's element has too. Objects without a counterpart in the model are
// neither patched nor rendered.
void LumScene::RenderAllForTranslate() {
    const auto jobs = GetCurrElementJobs();
    for (const auto& object : Elements.Objects()) {
        const auto id = object->GetId();
        const Element* raw = nullptr;
        for (const auto& record : Structs::Items(model->Elements())) {
            if (record._cid == id) {
                raw = &record;
                break;
            }
        }
        if (!raw || Structs::IsBlank(raw->_cid)) continue;
        Element patch;
        patch.t = raw->t;
        if (raw->url.HasValue()) patch.url = Models::TypeString::Stringlize(raw->url.View(), propsT);
        if (raw->text.HasValue()) patch.text = raw->text;
        Helpers::LumSceneHelper::TranslateElement(patch);
        if (raw->url.HasValue() || raw->text.HasValue()) {
            for (const auto& job : jobs) {
                if (job.element != id) continue;
                Job copy = job;
                Helpers::LumSceneHelper::TranslateJob(copy);
                const auto& payload = copy.payload.Get();
                if (raw->text.HasValue() && payload.text.HasValue()) patch.text = payload.text;
                if (raw->url.HasValue() && payload.url.HasValue()) {
                    patch.url = payload.url;
                    // A new url has to reach the texture as well, so both fields carry the same
                    // value.
                    patch.texture = payload.url;
                }
            }
        }
        object->PatchConfig(patch);
        object->Render(nullptr, true, false);
    }
}

// Jobs before the mount come ahead of those after it, so later overrides win in
// RenderAllForTranslate. An "if" is decided anew with the present props, and of the jobs it
// chooses only those of type "element" are kept.
std::vector<Job> LumScene::GetCurrElementJobs() {
    std::vector<Job> collected;
    for (const auto* list : {&model->BeforeMount(), &model->Mounted()}) {
        for (const auto& job : Structs::Items(*list)) {
            if (job.type == "element") {
                collected.push_back(job);
            } else if (job.type == "if") {
                auto chosen = Models::RunIfJobs(Structs::MakeList(std::vector<Job>{job}), props);
                for (const auto& inner : Structs::Items(chosen)) {
                    if (inner.type == "element") collected.push_back(inner);
                }
            }
        }
    }
    return collected;
}

}  // namespace Render::Scenes
