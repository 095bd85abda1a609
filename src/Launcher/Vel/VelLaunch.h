#pragma once
// The Vel family's hand-over of a downloaded game to the story engine.
#include "Storefront/StoreRecords.h"

namespace Launcher::Vel {

/// Opens the package of `storeInfo`'s store (the trial's with `isTrial`), hands it to
/// the engine host with the launch options, remembers the scene and the main screen the
/// engine host returns to ("PreviousSceneForRender", "ActivePanelName"), and hides the
/// launcher's screen and bars. A package that cannot be opened is logged and changes
/// nothing; false then.
bool LaunchStoreGame(const StoreInfo& storeInfo, bool isTrial);

/// The name of the Vel launcher's scene, which the engine host returns to.
inline constexpr const char* kVelSceneName = "Mobile";

}  // namespace Launcher::Vel
