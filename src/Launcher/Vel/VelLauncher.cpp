/*
 * Makes the Vel family's C++ types known to QML and opens its launcher scene. VelTypes holds the
 * table of types, RegisterVelTypes registers that table under the family's URI after the shared
 * types, and ShowVelLauncher runs the registration before it builds the view. The QML name in an
 * entry is what scene files write, so changing one means changing the scenes that use it.
 */
#include "Launcher/Vel/VelLauncher.h"

#include <QQmlEngine>

#include "Launcher/Vel/AvatarDisplayManager.h"
#include "Launcher/Vel/ImageAutoFit.h"
#include "Launcher/Vel/SpaceDisplayManager.h"
#include "Launcher/Vel/TweenAnimations.h"
#include "Launcher/Vel/VelAccountPanels.h"
#include "Launcher/Vel/VelAddCreditPanel.h"
#include "Launcher/Vel/VelBars.h"
#include "Launcher/Vel/VelGamePanel.h"
#include "Launcher/Vel/VelHomePanel.h"
#include "Launcher/Vel/VelLoginPanel.h"
#include "Launcher/Vel/VelPanelManager.h"
#include "Launcher/Vel/VelResetPasswordPanel.h"
#include "Launcher/Vel/VelSignUpPanel.h"
#include "Launcher/Vel/VelStorePanel.h"
#include "Launcher/Vel/VelUIManager.h"

namespace Launcher::Vel {

// The table is built on the first call and kept for the rest of the process, so the returned
// reference stays valid and later calls share the same list.
const std::vector<Shared::QmlType>& VelTypes() {
    // One type a line, so that each screen's entry is its own line.
    static const std::vector<Shared::QmlType> types = {
        // clang-format off
        Shared::CreatableType<VelPanel>("VelPanel"),
        Shared::CreatableType<VelBtnAndPanel>("VelBtnAndPanel"),
        Shared::CreatableType<VelHUD_Bottom>("VelHUD_Bottom"),
        Shared::CreatableType<VelHUD_Top>("VelHUD_Top"),
        Shared::CreatableType<VelPanelManager>("VelPanelManager"),
        Shared::CreatableType<UIManager>("UIManager"),
        Shared::CreatableType<VelLoginPanel>("VelLoginPanel"),
        Shared::CreatableType<VelSignUpPanel>("VelSignUpPanel"),
        Shared::CreatableType<VelResetPasswordPanel>("VelResetPasswordPanel"),
        Shared::CreatableType<VelProfilePanel>("VelProfilePanel"),
        Shared::CreatableType<VelAddCreditPanel>("VelAddCreditPanel"),
        Shared::CreatableType<VelHomePanel>("VelHomePanel"),
        Shared::BaseType<HomeBox>("HomeBox"),
        Shared::CreatableType<VelStorePanel>("VelStorePanel"),
        Shared::CreatableType<VelGamePanel>("VelGamePanel"),
        Shared::BaseType<ShopBox>("ShopBox"),
        Shared::CreatableType<SpaceDisplayManager>("SpaceDisplayManager"),
        Shared::CreatableType<AvatarDisplayManager>("AvatarDisplayManager"),
        Shared::CreatableType<ImageAutoFit>("ImageAutoFit"),
        Shared::CreatableType<Animations::TweenAnimations>("TweenAnimations"),
        // clang-format on
    };
    return types;
}

void RegisterVelTypes() {
    Shared::RegisterSharedTypes();
    Shared::RegisterTypes(kVelUri, VelTypes());
}

std::unique_ptr<Shared::LauncherView> ShowVelLauncher(QQmlEngine& engine, QQuickWindow& window) {
    RegisterVelTypes();
    // The types and the import path must be in place before the view is built, because QML
    // resolves a scene's imports and type names while loading it.
    Shared::AddSceneImportPath(engine);
    return std::make_unique<Shared::LauncherView>(engine, window, QUrl("qrc:/scenes/vel/VelLauncher.qml"));
}

}  // namespace Launcher::Vel
