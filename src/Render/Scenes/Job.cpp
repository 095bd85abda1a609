/*
 * Turns job records into job objects and runs them, singly or as nested lists. The factory makes
 * an object by type name, SetConfig fills it, IsActive decides whether it runs, and ExecuteAsync
 * either executes at once or hands the job to a timer of the scene. A nested list waits for each
 * job's task before the next one starts, while a deferred job's task ends as soon as its timer is
 * set.
 */
#include "Render/Scenes/Job.h"

#include <algorithm>
#include <cctype>
#include <functional>

#include "Render/Scenes/JobKinds.h"
#include "Render/Scenes/LumScene.h"
#include "Render/Utils/LogLog.h"
#include "Render/Utils/Number.h"

namespace Render::Scenes::Jobs {

void LumJob::SetConfig(const Job& job) {
    jobConfig = job;
    // The record gives milliseconds, so "250" becomes 0.25 s. Both numbers are set before
    // OnSetConfig, which may therefore read them.
    delay = Utils::Float::FromString(job.delay) / 1000.0f;
    repeat = Utils::Number::FromString(job.repeat);
    OnSetConfig(Job(job));
}

Core::Task<void> LumJob::ExecuteAsync(LumScene& scene) {
    if (!Deferred()) {
        Execute(scene);
        co_return;
    }
    double seconds = delay;
    int loops = 1;
    if (repeat >= 10) {
        // Keeps a long series from running on every tick: a repeat of 10 with a delay of 20 ms
        // becomes 11 runs, 0.1 s apart. A repeat of 3 keeps its own delay and gives 4 runs.
        seconds = std::max(seconds, 0.1);
        loops = repeat + 1;
    } else if (repeat != 0) {
        loops = repeat + 1;
    }
    Schedule(scene, seconds, loops);
}

void LumJob::Schedule(LumScene& scene, double seconds, int loops) {
    // The timer holds the job: it lives as long as its runs.
    auto self = shared_from_this();
    auto* target = &scene;
    // Only the job is kept alive by the capture; the scene is a plain pointer, so its timers must
    // end with it. The job must already be owned by a shared_ptr, or shared_from_this throws.
    scene.AddTimer([self, target] { self->Execute(*target); }, seconds, loops);
}

Structs::JsonMap MergedProps(const LumScene& scene, const Job& record) {
    auto merged = LumScene::GetMergedProps(scene.GetProps());
    if (!merged) merged = Structs::MakeMap<Core::Json>();
    // Written last, so a pack prop wins over a scene prop of the same name.
    for (const auto& [name, value] : Structs::Entries(record.pack->packProps)) (*merged)[name] = value;
    return merged;
}

Structs::JsonMap LumJob::GetMergedProps(LumScene& scene) const { return MergedProps(scene, jobConfig); }

std::string LumJob::GetHashKey(const LumScene* scene) const {
    return (scene ? scene->Model().Uuid().Str() : std::string()) + jobConfig._cid.Str();
}

namespace {

const JobTable<IJob>& Kinds() {
    static const JobTable<IJob> table = [] {
        JobTable<IJob> kinds;
        kinds.Add<LumWebviewJob>(LumJobFactory::GetJobName("webview"));
        kinds.Add<LumSysJob>(LumJobFactory::GetJobName("sys"));
        kinds.Add<LumSceneTransitionJob>(LumJobFactory::GetJobName("sceneTransition"));
        kinds.Add<LumPropJob>(LumJobFactory::GetJobName("prop"));
        kinds.Add<LumPluginJob>(LumJobFactory::GetJobName("plugin"));
        kinds.Add<LumPackJob>(LumJobFactory::GetJobName("pack"));
        kinds.Add<LumIfJob>(LumJobFactory::GetJobName("if"));
        kinds.Add<LumElementJob>(LumJobFactory::GetJobName("element"));
        kinds.Add<LumDefaultJob>(LumJobFactory::GetJobName("default"));
        kinds.Add<LumDbJob>(LumJobFactory::GetJobName("db"));
        kinds.Add<LumBindJob>(LumJobFactory::GetJobName("bind"));
        kinds.Add<LumAutoplayJob>(LumJobFactory::GetJobName("autoplay"));
        kinds.Add<LumAudioJob>(LumJobFactory::GetJobName("audio"));
        return kinds;
    }();
    return table;
}

}  // namespace

std::string LumJobFactory::GetJobName(std::string_view type) {
    std::string kind(type);
    // Only the first byte changes; the cast is needed because toupper is undefined for negative
    // char values.
    if (!kind.empty()) kind[0] = char(std::toupper(static_cast<unsigned char>(kind[0])));
    return "Render.Scenes.Jobs." + kind + "Job.Lum" + kind + "Job";
}

std::shared_ptr<IJob> LumJobFactory::NewJob(const Job& job) {
    std::shared_ptr<IJob> made;
    if (job.type.IsEmpty()) {
        made = std::make_shared<LumDefaultJob>();
    } else {
        made = Kinds().Make(GetJobName(job.type.View()));
        if (!made) return nullptr;
    }
    made->SetConfig(job);
    return made;
}

Core::Task<void> LumJobFactory::RunJobAsync(LumScene& scene, Job job) {
    auto made = NewJob(job);
    if (!made) {
        if (job.type == "scene") {
            LogLog::Debug("Cannot create new SceneJob");
        } else {
            LogLog::Error("Cannot create new job named " + job.type.Str());
        }
        co_return;
    }
    // No try here: an exception from the job passes through the await to whoever awaits this task.
    if (made->IsActive()) co_await made->ExecuteAsync(scene);
}

Core::Task<void> LumJobFactory::RunJobsAsync(LumScene& scene, Structs::List<Job> jobs, std::string scope,
                                             Structs::Game::AppPack pack) {
    if (!jobs || jobs->empty()) co_return;
    for (const auto& record : *jobs) {
        // The try sits inside the loop, so a failure costs one job and not the rest of the list.
        try {
            Job copy = record;
            copy.pack = Structs::Box<Structs::Game::AppPack>(pack);
            auto made = NewJob(copy);
            if (!made || !made->IsActive()) continue;
            co_await made->ExecuteAsync(scene);
        } catch (const std::exception& error) {
            LogLog::Error(error);
        }
    }
    // Gets the original records, not the copies that carry the pack.
    scene.RunSceneJobs(jobs, scope);
}

}  // namespace Render::Scenes::Jobs
