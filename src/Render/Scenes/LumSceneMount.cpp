// The before-mount hook of a running scene: it runs the before_mount jobs,
// starts the scene-level effects, builds the stage, records the scene in the
// story log and as the save thumbnail, runs the enter transition and reads the
// autoplay settings. Stage objects live in the scene's collections and go with it.
#include <regex>

#include "Render/Components/LumElementConfig.h"
#include "Render/Models/Db.h"
#include "Render/Models/TypeString.h"
#include "Render/Scenes/LumScene.h"
#include "Render/Utils/Json.h"
#include "Render/Utils/LogLog.h"
#include "Render/Utils/Number.h"

namespace Render::Scenes {

// The plain jobs are awaited, the scene-level effects are only started, and the elements' effects
// are prepared while the stage is built but played after the enter transition has ended.
// _lifecycle has to read "beforeMount" before the jobs run, because the navigation methods treat a
// request made before "mounted" differently.
Core::Task<void> LumScene::BeforeMount() {
    _lifecycle = "beforeMount";
    BeforeBeforeMount(exitTransitionSceneUuid);
    const auto& jobs = model->BeforeMount();
    if (jobs && !jobs->empty()) {
        auto plain = Structs::MakeList<Job>();
        for (const auto& job : *jobs) {
            // sceneTransition jobs are left out of this run; further down they are read only to
            // decide whether the root starts transparent.
            if (job.type != "sceneTransition") plain->push_back(job);
        }
        co_await RunJobsAsync(plain);
    }
    Spawn(RunEffects(model->Effects()));
    // A navigation request sent by now sets stopAllEvents; the scene is being left, so no stage
    // object is built and isMountingDone is not set here.
    if (stopAllEvents) co_return;

    for (const auto& sound : externalSounds) AddGameObject(sound);

    if (!isQuickAutoplay) {
        for (const auto& job : Structs::Items(jobs)) {
            if (job.type != "sceneTransition") continue;
            for (const auto& effect : Structs::Items(job.effects)) {
                const float delay = Utils::Float::FromString(effect.tweenConfig.delay);
                // Without a delay the stage would show at full alpha until the fade begins, so the
                // root is hidden at once; with a delay such as "500" it stays visible.
                if (effect.forString == "fadeIn" && delay <= 0 && rootGameObject) rootGameObject.SetAlpha(0);
            }
        }
    }

    std::string title, content;
    Text background = "";
    Text image;
    static const std::regex functionCall(R"(^/([a-zA-Z]+)\((.*)\))");
    for (auto& record : modelElements) {
        auto object = AddGameObject(record);
        if (record.IsActive() && (record.forString == "title" || record.forString == "content")) {
            const std::string text = record.text.Str();
            // A text such as "/name(x)" is expanded as it stands, while "Hello" is handed over as
            // "$Hello".
            const std::string expanded = std::regex_search(text, functionCall)
                                             ? Models::TypeString::Stringlize(text, propsT, true)
                                             : Models::TypeString::Stringlize("$" + text, propsT, true);
            (record.forString == "title" ? title : content) = expanded;
        }
        // The last background wins, but the first image that has a url.
        if (record.type == "bg") background = record.url;
        if (record.type == "img" && image.IsEmpty()) image = record.url;
        if (object && record.effects && !record.effects->empty()) PrepareElementEffects(object, record.effects, false);
    }
    if (_type == "scene") Models::Db::SetCurrentSnapshot(background.IsNull() ? image.View() : background.View());
    if (!isLoadByRecord && (!title.empty() || !content.empty())) {
        auto log = Models::Db::GetDao("sys", "game_log");
        if (log) {
            log->InsertOne(Core::Json{
                {"uuid", model->Uuid().Str()}, {"name", model->Name().Str()}, {"title", title}, {"content", content}});
        }
    }
    co_await EnterTransition();
    RunElementEffects();
    // Values set before the mount win: only a blank mode or a negative delay is filled from the
    // database.
    if (Structs::IsBlank(autoplayByType))
        autoplayByType = Utils::JSON::Text(Models::Db::Get("sys.env.autoplayByType.1", false));
    if (autoplayAdditionalDelay < 0) {
        autoplayAdditionalDelay = Components::GameObjects::StrictReading::Whole(
            Utils::JSON::Text(Models::Db::Get("sys.env.autoplayAdditionalDelay.1", false)));
    }
    isMountingDone = true;
}

}  // namespace Render::Scenes
