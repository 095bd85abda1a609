// The stage objects of a running scene: built from its elements, stepped each
// frame, re-rendered, and destroyed with the scene.
#include "Render/Scenes/LumScene.h"

namespace Render::Scenes {

void LumScene::ResetElements() {}

void LumScene::UpdateElements() {}

void LumScene::DestroyElements() {}

LumScene::GameObjectPtr LumScene::AddGameObject(const Element&) { return nullptr; }

void LumScene::RunElementEffects() {}

void LumScene::StopAllAnimations(bool) {}

bool LumScene::IsAllAnimationCompleted() const { return true; }

bool LumScene::IsAllVoicePlayComplete() const { return true; }

void LumScene::RerenderAll(bool) {
    if (isDestroyed || !needRenderAll) return;
    needRenderAll = false;
}

}  // namespace Render::Scenes
