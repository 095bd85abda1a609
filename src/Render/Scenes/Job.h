#pragma once
// The job model. A job is one entry of a job list of the game document: a
// lifecycle hook of a scene or plugin, the nested list of a pack, if or bind
// job, or a watch. A job object is made for one run of its record, holds its
// own copy of the record and lives as long as that run, its timer, or the
// handler a bind job attached for it.
//
// A job with a delay or repeat runs on a timer of its scene, which the scene
// kills at teardown; the list that ran it goes on at once. Failures of a job
// fail its task; the runner of the list decides what that means.
#include <memory>
#include <string>
#include <unordered_map>

#include "Core/Task.h"
#include "Render/Structs/GameJob.h"

namespace Render::Scenes {
class LumScene;
}

namespace Render::Scenes::Jobs {

using Structs::Game::Job;

/// What every job and every system command offers.
class IJob {
public:
    virtual ~IJob() = default;
    virtual bool IsActive() const = 0;
    virtual void SetConfig(const Job& job) = 0;
    virtual void Execute(LumScene& scene) = 0;
    /// Runs the job now or schedules it; the task ends when the list may go on.
    virtual Core::Task<void> ExecuteAsync(LumScene& scene) = 0;
};

/// The scene's props, deep-copied, overlaid by the props of the pack that `record` runs in.
Structs::JsonMap MergedProps(const LumScene& scene, const Job& record);

/// Job objects made by name from a table filled once: the job kinds by type, the system
/// commands by command. A name that is not in the table makes nothing.
template <class Base>
class JobTable {
public:
    template <class Kind>
    void Add(std::string name) {
        makers_.emplace(std::move(name), &MakeOne<Kind>);
    }
    std::shared_ptr<Base> Make(const std::string& name) const {
        auto found = makers_.find(name);
        return found == makers_.end() ? nullptr : found->second();
    }

private:
    template <class Kind>
    static std::shared_ptr<Base> MakeOne() {
        return std::make_shared<Kind>();
    }

    std::unordered_map<std::string, std::shared_ptr<Base> (*)()> makers_;
};

/// The base of the thirteen job kinds.
class LumJob : public IJob, public std::enable_shared_from_this<LumJob> {
public:
    bool IsActive() const override { return jobConfig.IsActive(); }
    /// Copies the record; delay = its "delay" (ms, read leniently) in seconds, repeat = its "repeat".
    void SetConfig(const Job& job) override;
    void Execute(LumScene&) override {}
    /// With no repeat, delay or useAsync: Execute at once. Otherwise on a timer of the scene
    /// (a repeat of 10 or more waits at least 0.1 s between runs) and the task ends at once.
    Core::Task<void> ExecuteAsync(LumScene& scene) override;

    /// MergedProps for this job's record.
    Structs::JsonMap GetMergedProps(LumScene& scene) const;
    /// The rate-limit key: the scene's uuid followed by the job's _cid.
    std::string GetHashKey(const LumScene* scene) const;

    /// True when the job must go through a timer rather than run at once.
    bool Deferred() const { return repeat != 0 || delay != 0 || jobConfig.useAsync; }

    Job jobConfig;
    float delay = 0;
    int repeat = 0;

protected:
    virtual void OnSetConfig(const Job&) {}
    /// Puts Execute on a timer of the scene: `loops` runs (0 counts as 1, below 0 endless),
    /// each `seconds` after the one before.
    void Schedule(LumScene& scene, double seconds, int loops);
};

/// Makes job objects by the record's type and runs single jobs and nested lists.
class LumJobFactory {
public:
    /// The class name of a job type: "sceneTransition" gives
    /// "Render.Scenes.Jobs.SceneTransitionJob.LumSceneTransitionJob".
    static std::string GetJobName(std::string_view type);
    /// A configured job object; a blank type gives a default job; a type without a class none.
    static std::shared_ptr<IJob> NewJob(const Job& job);

    /// One job of a hook list. A type without a class logs and finishes; a failing job
    /// fails the task.
    static Core::Task<void> RunJobAsync(LumScene& scene, Job job);
    /// A nested list: each job runs with `pack` as its pack; one that fails is logged and
    /// the list goes on; afterwards the list's scene entries are evaluated with `scope`.
    static Core::Task<void> RunJobsAsync(LumScene& scene, Structs::List<Job> jobs, std::string scope,
                                         Structs::Game::AppPack pack);
};

}  // namespace Render::Scenes::Jobs
