#pragma once
// The panel family as the program shows it.
#include <memory>
#include <vector>

#include "Launcher/Shared/LauncherView.h"
#include "Launcher/Shared/QmlTypes.h"

namespace Launcher::Panel {

inline constexpr const char* kPanelUri = "Quillo.Panel";
/// The panel family's C++ types, under "Quillo.Panel".
const std::vector<Shared::QmlType>& PanelTypes();
/// Registers the shared types and the panel family's types (once per process).
void RegisterPanelTypes();

/// The panel family's launcher scene (qrc:/scenes/panel/PanelLauncher.qml) in `window`,
/// with its types registered. The scene lives as long as the returned view. Fails with
/// std::runtime_error when the scene does not load.
std::unique_ptr<Shared::LauncherView> ShowPanelLauncher(QQmlEngine& engine, QQuickWindow& window);

}  // namespace Launcher::Panel
