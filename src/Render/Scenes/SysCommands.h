#pragma once
// The system commands of the "sys" job: saving and loading slots, restarting,
// language, the CG gallery, volumes, screen mode, exit, resets and the
// autoplay, checkpoint and play-time settings. A command is found by name
// ("save" and "Save" alike); an unknown one logs and runs nothing. Settings go
// to "sys.env.<name>.1" in memory and are announced to the watches; only the
// save command (and the host) writes the system database file.
#include <memory>
#include <string>

#include "Render/Scenes/Job.h"

namespace Render::Scenes::Jobs {

class LumSysSubjob : public IJob {
public:
    bool IsActive() const override { return jobConfig.IsActive(); }
    void SetConfig(const Job& job) override { jobConfig = job; }
    void Execute(LumScene&) override {}
    Core::Task<void> ExecuteAsync(LumScene& scene) override;
    virtual void OnSetConfig(const Job&) {}
    /// The record's args with their templates expanded against the scene's (and pack's) props.
    static Structs::Game::JobArgs GetArgs(LumScene& scene, const Job& record);

    Job jobConfig;
};

class LumSysSubjobFactory {
public:
    enum class LumSysJobType {
        Default = 0,
        Save,
        Load,
        Reload,
        Language,
        Cg,
        CgOpen,
        Music,
        Sound,
        Voice,
        Resolution,
        Exit,
        InitDb,
        EmptyCg,
        EmptySave,
        Autoplay,
        Checkpoint,
        Playtime
    };
    static constexpr const char* _namespace = "Render.Scenes.Jobs.SysJob.Subjobs.";

    /// The command of a record; an unknown name logs "Not support sys command ..." and gives Default.
    static LumSysJobType GetLumSysJobType(const std::string& command);
    /// The command object, or none (with a log line) for Default.
    static std::shared_ptr<LumSysSubjob> Create(const Job& job);
};

}  // namespace Render::Scenes::Jobs
