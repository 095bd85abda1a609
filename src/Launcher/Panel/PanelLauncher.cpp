/*
 * Lists the panel family's C++ types for QML, registers them under the family's URI and builds the
 * view that shows the launcher scene. ShowPanelLauncher ties the steps together, and the other two
 * functions can also be called alone.
 */
#include "Launcher/Panel/PanelLauncher.h"

#include <QQmlEngine>

#include "Launcher/Panel/AddCreditPanel.h"
#include "Launcher/Panel/CartPanel.h"
#include "Launcher/Panel/HomePanel.h"
#include "Launcher/Panel/NewsPanel.h"
#include "Launcher/Panel/SearchPanel.h"
#include "Launcher/Panel/StorePanel.h"
#include "Launcher/Panel/LoginPanel.h"
#include "Launcher/Panel/PanelManager.h"
#include "Launcher/Panel/ProfilePanel.h"
#include "Launcher/Panel/ResetPasswordPanel.h"
#include "Launcher/Panel/SignUpPanel.h"

namespace Launcher::Panel {

// The table is a function-local static: it is built on the first call, and the returned reference
// stays valid afterwards. A new screen needs an entry here before a scene can name it.
const std::vector<Shared::QmlType>& PanelTypes() {
    // One type a line, so that each screen's entry is its own line.
    static const std::vector<Shared::QmlType> types = {
        // clang-format off
        Shared::CreatableType<Panel>("Panel"),
        Shared::CreatableType<BtnAndPanel>("BtnAndPanel"),
        Shared::CreatableType<HUD_Bottom>("HUD_Bottom"),
        Shared::CreatableType<PanelManager>("PanelManager"),
        Shared::CreatableType<LoginPanel>("LoginPanel"),
        Shared::CreatableType<SignUpPanel>("SignUpPanel"),
        Shared::CreatableType<ResetPasswordPanel>("ResetPasswordPanel"),
        Shared::CreatableType<ProfilePanel>("ProfilePanel"),
        Shared::CreatableType<AddCreditPanel>("AddCreditPanel"),
        Shared::CreatableType<HomePanel>("HomePanel"),
        Shared::CreatableType<StorePanel>("StorePanel"),
        Shared::BaseType<KeywordSearchPanel>("KeywordSearchPanel"),
        Shared::CreatableType<SearchPanel>("SearchPanel"),
        Shared::CreatableType<NewsPanel>("NewsPanel"),
        Shared::CreatableType<CartPanel>("CartPanel"),
        // clang-format on
    };
    return types;
}

void RegisterPanelTypes() {
    Shared::RegisterSharedTypes();
    Shared::RegisterTypes(kPanelUri, PanelTypes());
}

std::unique_ptr<Shared::LauncherView> ShowPanelLauncher(QQmlEngine& engine, QQuickWindow& window) {
    // Types and import path come before the view, because the scene's QML can only resolve type
    // names and imports that the engine already knows when it loads.
    RegisterPanelTypes();
    Shared::AddSceneImportPath(engine);
    return std::make_unique<Shared::LauncherView>(engine, window, QUrl("qrc:/scenes/panel/PanelLauncher.qml"));
}

}  // namespace Launcher::Panel
