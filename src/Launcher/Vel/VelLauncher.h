#pragma once
// The Vel family as the program shows it.
#include <memory>
#include <vector>

#include "Launcher/Shared/LauncherView.h"
#include "Launcher/Shared/QmlTypes.h"

namespace Launcher::Vel {

inline constexpr const char* kVelUri = "Quillo.Vel";
/// The Vel family's C++ types, under "Quillo.Vel".
const std::vector<Shared::QmlType>& VelTypes();
/// Registers the shared types and the Vel family's types (once per process).
void RegisterVelTypes();

/// The Vel family's launcher scene (qrc:/scenes/vel/VelLauncher.qml) in `window`, with
/// its types registered. The scene lives as long as the returned view. Fails with
/// std::runtime_error when the scene does not load.
std::unique_ptr<Shared::LauncherView> ShowVelLauncher(QQmlEngine& engine, QQuickWindow& window);

}  // namespace Launcher::Vel
