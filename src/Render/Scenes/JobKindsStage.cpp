// The job kinds that reach stage objects: element, bind and audio, and the
// app-wide audio list.
#include "Render/Scenes/JobKinds.h"
#include "Render/Scenes/LumScene.h"

namespace Render::Scenes::Jobs {

void LumElementJob::Execute(LumScene& scene) { scene.needRenderAll = true; }

void LumBindJob::Execute(LumScene&) {}

void LumBindJob::BindClick(LumScene& scene, const Job& record) {
    if (scene.stopAllEvents && record.element != "scene_el_menu") return;
    scene.Spawn(LumJobFactory::RunJobsAsync(scene, record.jobs, "element", {}));
    if (!scene.stopAllEvents && record.eventName == "click") scene.RerenderAll(false);
}

void LumAudioJob::Execute(LumScene&) { RunAppAudioJob(jobConfig); }

void RunAppAudioJob(const Job&) {}

std::vector<Structs::Game::Element> PlayingAppSounds() { return {}; }

void SetAppChannelVolume(const std::string&, float) {}

}  // namespace Render::Scenes::Jobs
