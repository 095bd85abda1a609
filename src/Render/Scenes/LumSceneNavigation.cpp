// Navigation of a running scene: the "scene" entries of its job lists choose a
// target and an event; "click" arms the request for the next click, anything
// else sends it at once or after a delay; autoplay and quick autoplay fire an
// armed request without a click. Once a request is sent, stopAllEvents is set
// and every further request of the scene is ignored.
#include <QRegularExpression>

#include <algorithm>

#include "Render/Components/LumGameObject.h"
#include "Render/Models/Condition.h"
#include "Render/Models/Db.h"
#include "Render/Models/TypeString.h"
#include "Render/Scenes/LumScene.h"
#include "Render/Utils/Json.h"
#include "Render/Utils/LogLog.h"
#include "Render/Utils/Number.h"

namespace Render::Scenes {

using Structs::App::DispatchAction;
using Structs::App::DispatchArgs;

// With scope "element" the first entry decides the scene type, otherwise the model does; entries
// of another type are then dropped. Given a model type "to" and the entries "to", "if", "to", the
// two "to" entries remain. When none remain the method returns, except for folder types, so the
// handlers for "to", "if" and "user_if" may take entries.front() without a check.
void LumScene::RunSceneJobs(const JobList& jobs, const std::string& scope) {
    if (!jobs || jobs->empty()) return;
    std::string sceneType = model->Type().Str();
    std::vector<Job> entries;
    for (const auto& job : *jobs) {
        if (job.type == "scene") entries.push_back(job);
    }
    if (scope == "element" && !entries.empty()) sceneType = entries.front().forString.Str();
    std::erase_if(entries, [&](const Job& job) { return job.forString.Str() != sceneType; });
    if (sceneType.find("folder") == std::string::npos && entries.empty()) return;

    // The arguments are one shared member, so a target, force flag or exit transition from an
    // earlier run must be wiped before a handler fills in its own.
    _dispatchArgs.action = DispatchAction::Next;
    _dispatchArgs.payload.Reset();
    _dispatchArgs.payload.to = nullptr;
    _dispatchArgs.payload.stopAllPlugin = _type == "plugin" ? true : stopAllPlugin;

    if (sceneType == "user_if") {
        RunSceneUserIfJob(entries);
    } else if (sceneType == "if") {
        RunSceneIfJob(entries);
    } else if (sceneType == "to") {
        RunSceneToJob(entries);
    } else if (sceneType == "default" || sceneType == "folder") {
        RunSceneDefaultOrFolderJob(sceneType, entries);
    } else if (sceneType == "stay" || sceneType == "options") {
    } else {
        RunSceneUnknownJob(sceneType);
    }
}

// Only the first entry counts; its target may still hold placeholders, which NextScene expands.
void LumScene::RunSceneToJob(const std::vector<Job>& entries) {
    const auto& first = entries.front();
    _dispatchArgs.payload.to = first.to;
    NextScene(first.eventName.Str(), first.delay, _dispatchArgs);
}

void LumScene::RunSceneDefaultOrFolderJob(const std::string& sceneType, const std::vector<Job>& entries) {
    if (sceneType.find("folder") != std::string::npos)
        LogLog::Debug([&] { return GetId() + " [warn] FOLDER should be filtered."; });
    // A folder without entries of its own has no event to wait for: it passes on at once.
    if (_type == "scene") {
        // An empty Job has a blank event name and delay, which NextScene takes as "send now"; the
        // target stays null as RunSceneJobs left it.
        const Job first = entries.empty() ? Job() : entries.front();
        NextScene(first.eventName.Str(), first.delay, _dispatchArgs);
    }
}

void LumScene::RunSceneUnknownJob(const std::string& sceneType) {
    LogLog::Debug([&] { return GetId() + " [warn] sceneType not support " + sceneType; });
}

void LumScene::RunSceneUserIfJob(const std::vector<Job>& entries) {
    const auto& first = entries.front();
    // Before the scene is mounted a click entry is refused outright: nothing is armed and the
    // target is not worked out.
    if (_lifecycle != "mounted" && first.eventName == "click") {
        LogLog::Debug([&] { return GetId() + " Only life-cycle:mounted support sceneJob.event=click"; });
        return;
    }
    _dispatchArgs.payload.to = Models::RunSceneIfJobs(Structs::MakeList(entries), props);
    // OnClick looks at these two to work out the target again when the click comes, since the
    // props the conditions read may have changed after arming.
    _nextSceneType = "user_if";
    _nextSceneJob = first;
    if (_lifecycle != "mounted" && first.eventName == "auto") {
        _dispatchArgs.payload.exitTransitionSceneUuid = exitTransitionSceneUuid;
    }
    NextScene(first.eventName.Str(), first.delay, _dispatchArgs);
}

// Unlike user_if, the conditions are read without props, and no match sends nothing at all. A
// match is forced and goes out at once, whatever event or delay the entry names.
void LumScene::RunSceneIfJob(const std::vector<Job>& entries) {
    auto target = Models::RunSceneIfJobs(Structs::MakeList(entries), nullptr);
    if (target.IsNull()) return;
    _dispatchArgs.payload.to = target;
    _dispatchArgs.payload.force = true;
    _nextSceneDelay = 0;
    if (_lifecycle != "mounted") _dispatchArgs.payload.exitTransitionSceneUuid = exitTransitionSceneUuid;
    NextScene("auto", nullptr, _dispatchArgs);
}

// The arguments come by value, so expanding the target leaves _dispatchArgs alone unless a click
// request is stored there. A blank delay counts as 0, and an event name other than "click" is
// treated like "auto".
void LumScene::NextScene(const std::string& eventName, const Text& delayString, DispatchArgs args) {
    if (stopAllEvents) return;
    if (args.payload.to.HasValue()) args.payload.to = Models::TypeString::Stringlize(args.payload.to.View(), props);
    const int delay = Structs::IsBlank(delayString)
                          ? 0
                          : Utils::Number::FromString(Models::TypeString::Stringlize(delayString.View(), props));
    // Arming comes before the test for "stay", so a click request may hold that target; OnClick
    // tests it again after working out the target anew.
    if (eventName == "click") {
        _nextSceneDelay = float(delay);
        _nextScenePrepared = true;
        _dispatchArgs = std::move(args);
        return;
    }
    if (args.payload.to == "stay") return;
    if (delay <= 0) {
        Fire(std::move(args));
    } else {
        DelayExecute(delay, [this, args = std::move(args)] { Fire(args); });
    }
}

// The first request to arrive wins: with delays of 100 and 300 pending, the one at 100 sets
// stopAllEvents and the one at 300 returns here without effect. A destroyed scene sends nothing
// unless it is a plugin, yet its events are stopped all the same.
void LumScene::Fire(DispatchArgs args) {
    _nextScenePrepared = false;
    if (stopAllEvents) return;
    if ((_type == "plugin" || !isDestroyed) && model->Next) model->Next(args);
    stopAllEvents = true;
}

// A name is given when an element was hit; AutoplayStep passes none and so skips the test for
// bound elements. One click may both finish running animations and send the request, because
// completing them does not return.
void LumScene::OnClick(const std::optional<std::string>& elementName) {
    if (elementName) {
        for (const auto& bind : Structs::Items(model->CreatedBind())) {
            if (Structs::IsBlank(bind.element)) continue;
            // An id that is no valid pattern matches nothing.
            const QRegularExpression pattern(QString::fromStdString(bind.element.Str()));
            // The pattern is not anchored: an element id "btn" also matches the name "btn_2".
            if (!pattern.isValid() || !pattern.match(QString::fromStdString(*elementName)).hasMatch()) continue;
            for (const auto& child : Structs::Items(bind.jobs)) {
                const auto& type = child.type.Str();
                // A part of the type is enough, so "sceneTransition" holds back the scene's own
                // click just as "scene" does.
                if (type.find("scene") != std::string::npos || type.find("plugin") != std::string::npos) {
                    LogLog::Debug([&] { return GetId() + " onClick scene, but has gameobjects prevent scene event"; });
                    return;
                }
            }
        }
    }
    if (!IsAllAnimationCompleted()) {
        LogLog::Debug([&] { return GetId() + " onClick scene to skip animations!"; });
        StopAllAnimations(false);
    }
    if (!_nextScenePrepared) {
        LogLog::Debug([&] { return GetId() + " 'onClickToNext scene, but the nextParams not prepare yet.'"; });
        return;
    }
    if (stopAllEvents) {
        LogLog::Debug([&] { return GetId() + " 'onClickToNext scene, but stopAllEvents=True'"; });
        return;
    }
    LogLog::Debug([&] { return GetId() + " onClick scene to NextScene"; });
    const float delay = _nextSceneDelay;
    if (_nextSceneType == "user_if") {
        _dispatchArgs.payload.to = Models::RunSceneIfJobs(Structs::MakeList(std::vector<Job>{_nextSceneJob}), props);
    }
    // The request stays armed on "stay", so a later click can work out another target.
    if (_dispatchArgs.payload.to == "stay") return;
    // The stored delay makes a round trip through text: 500.0 becomes "500" and is parsed back to
    // 500 in NextScene.
    NextScene("auto", Text(std::to_string(int(delay))), _dispatchArgs);
}

// Quick autoplay completes the animations on each call until a request is armed, then clicks once
// and switches itself off. Ordinary autoplay asks the database each time, so a changed setting
// takes effect on the next call; an unknown mode waits for both typewriters and voices.
void LumScene::AutoplayStep() {
    if (isQuickAutoplay) {
        StopAllAnimations(false);
        if (_nextScenePrepared && !stopAllEvents) {
            OnClick(std::nullopt);
            isQuickAutoplay = false;
        }
        return;
    }
    const auto autoplay = Models::Db::Get("sys.env.autoplay.1", false);
    if (!autoplay || Utils::JSON::IntGet(*autoplay, "") != 1) return;
    const auto& mode = autoplayByType.Str();
    bool fire;
    if (mode == "typewriting") {
        fire = IsAllTypewritingAnimationCompleted();
    } else if (mode == "voice") {
        fire = IsAllVoicePlayComplete();
    } else if (mode == "custom") {
        fire = true;
    } else {
        fire = IsAllTypewritingAnimationCompleted() && IsAllVoicePlayComplete();
    }
    if (fire) StartAutoplay();
}

// The element test at the end must match the one in UpdateElements, or an object that needs
// stepping would stand still. An autoplay setting of 1 also asks for frames, because AutoplayStep
// has to keep checking whether text and voices are done.
bool LumScene::WantsFrames() const {
    if (isDestroyed) return false;
    if (!isMountingDone || !isMounted || isQuickAutoplay || updateRunning_) return true;
    const auto hooks = [](const auto& jobs) { return jobs && !jobs->empty(); };
    if (hooks(model->BeforeUpdate()) || hooks(model->Updated())) return true;
    const auto autoplay = Models::Db::Get("sys.env.autoplay.1", false);
    if (autoplay && Utils::JSON::IntGet(*autoplay, "") == 1) return true;
    const auto objects = Elements.Objects();
    return std::any_of(objects.begin(), objects.end(), [](const auto& object) {
        return Components::GameObjects::IsSteppedEachFrame(object->GetLumType());
    });
}

void LumScene::StartAutoplay() {
    if (!_nextScenePrepared || stopAllEvents || isStartingAutoplay) return;
    // AutoplayStep may come back here while the delay is still running; the flag keeps it from
    // scheduling a second request. A negative additional delay counts as 0.
    isStartingAutoplay = true;
    const int delay = autoplayAdditionalDelay > 0 ? autoplayAdditionalDelay : 0;
    NextScene("auto", Text(std::to_string(delay)), _dispatchArgs);
}

}  // namespace Render::Scenes
