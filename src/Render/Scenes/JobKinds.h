#pragma once
// The thirteen job kinds, found by type name through LumJobFactory. Each reads
// its own fields of the record and changes only the scene it runs in, or asks
// the engine instance through the scene model's delegates.
#include <string>
#include <vector>

#include "Render/Scenes/Job.h"

namespace Render::Scenes::Jobs {

/// Opens a URL with tracking parameters in the system browser; only http, https and mailto.
class LumWebviewJob : public LumJob {
public:
    void Execute(LumScene& scene) override;
    /// The URL that Execute opens: utm_source and utm_medium replaced at the end of the query.
    static std::string TrackedUrl(const std::string& url, const std::string& source, const std::string& medium);
};

/// Runs one system command (see SysCommands.h); repeats without the 0.1 s floor.
class LumSysJob : public LumJob {
public:
    void Execute(LumScene& scene) override;
    Core::Task<void> ExecuteAsync(LumScene& scene) override;
};

/// Plays scene-level effects; recycles a scene that is being destroyed once they end.
class LumSceneTransitionJob : public LumJob {
public:
    void Execute(LumScene& scene) override;
    Core::Task<void> ExecuteAsync(LumScene& scene) override;

private:
    Core::Task<void> Run(LumScene& scene);
};

/// Sets one scene prop to an expanded text.
class LumPropJob : public LumJob {
public:
    void Execute(LumScene& scene) override;
};

/// Asks the host to open or close a plugin.
class LumPluginJob : public LumJob {
public:
    void Execute(LumScene& scene) override;
    /// Texts expanded against `propsT`, in arrays and objects to any depth.
    static void FormatValue(Core::Json& value, const Structs::JsonMap& propsT);
};

/// Runs the jobs of an app pack with the pack's own props; at most eleven runs per 100 ms.
class LumPackJob : public LumJob {
public:
    void Execute(LumScene& scene) override;
    Core::Task<void> ExecuteAsync(LumScene& scene) override;
    Structs::Game::AppPack GetPackObject(LumScene& scene) const;
    void SetProps(Structs::Game::AppPack& pack) const;

private:
    /// False when the run is dropped by the rate limit.
    bool Admit(LumScene& scene) const;
    /// The nested run; none when there is nothing to run.
    std::optional<Core::Task<void>> Start(LumScene& scene);
};

/// Runs the jobs of the first matching branch.
class LumIfJob : public LumJob {
public:
    void Execute(LumScene& scene) override;
    Core::Task<void> ExecuteAsync(LumScene& scene) override;

private:
    std::optional<Core::Task<void>> Start(LumScene& scene);
};

/// Changes, shows or creates one stage object.
class LumElementJob : public LumJob {
public:
    void Execute(LumScene& scene) override;
};

/// A record without a kind: a bind job when it has an event.
class LumDefaultJob : public LumJob {
public:
    void Execute(LumScene& scene) override;
};

/// Writes one database path and fires the watches on it.
class LumDbJob : public LumJob {
public:
    void Execute(LumScene& scene) override;
};

/// Attaches its nested jobs to an event of a stage object.
class LumBindJob : public LumJob {
public:
    void Execute(LumScene& scene) override;
    /// What the bound event does: the nested jobs, then a re-render after a click.
    static void BindClick(LumScene& scene, const Job& record);
};

/// Sets the scene's autoplay mode and extra delay.
class LumAutoplayJob : public LumJob {
public:
    void Execute(LumScene& scene) override;
};

/// Stops or plays app-wide audio objects.
class LumAudioJob : public LumJob {
public:
    void Execute(LumScene& scene) override;
};

/// The app-wide audio list as the audio job, the load and reload commands and the audio objects
/// use it: "stopTypeList", "stopList" and "playList" of the job's payload.
void RunAppAudioJob(const Job& job);
/// The element records of the app-wide audio objects playing right now, in list order.
std::vector<Structs::Game::Element> PlayingAppSounds();
/// Sets every app-wide audio object of `channel` to `volume` times its own element volume.
void SetAppChannelVolume(const std::string& channel, float volume);

}  // namespace Render::Scenes::Jobs
