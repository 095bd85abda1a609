/*
 * Hands a downloaded game's package to the engine host and takes the launcher's own screen out of
 * the way. LaunchStoreGame opens the package first, so a failure returns before a preference or
 * panel has changed. It then stores the scene and panel names, hides the panel and bars, and
 * queues the launch on the event loop. If that launch is refused, the queued step shows the last
 * active panel and the bars again.
 */
#include "Launcher/Vel/VelLaunch.h"

#include <QCoreApplication>
#include <QString>
#include <QTimer>

#include <memory>

#include "Core/Log.h"
#include "Launcher/Shared/GameLaunch.h"
#include "Launcher/Vel/VelUIManager.h"
#include "Platform/Storage/Package.h"
#include "Platform/Storage/Stores.h"
#include "Storefront/CommonUtilities.h"

namespace Launcher::Vel {

using Render::View::CommonUtilities;
using Render::View::LauncherLanguages;
using Render::View::PackageDownloads;

namespace {

void SwitchToRenderScene() {
    auto* switcher = UIManager::Instance();
    if (auto* stores = Platform::Storage::Stores::Current()) {
        stores->preferences.SetString("PreviousSceneForRender", kVelSceneName);
        // Read before DisableCurrentPanel below, while the panel is still the current one; with no
        // current panel an empty name is stored.
        if (switcher) stores->preferences.SetString("ActivePanelName", switcher->GetCurrentPanelName().value_or(""));
        stores->preferences.Save();
    }
    if (!switcher) return;
    switcher->DisableCurrentPanel();
    switcher->DisableHUD();
}

}  // namespace

bool LaunchStoreGame(const StoreInfo& storeInfo, bool isTrial) {
    const std::vector<StoreInfo> infos{storeInfo};
    const StoreInfo* chosen = LauncherLanguages::GetFiltedStoryInfo(infos);
    const int storeId = chosen ? chosen->store_id : storeInfo.store_id;
    // Store id 42 gives "42.ab" in the package folder, or "Trial_42.ab" for a trial. When the
    // filter picks nothing, the id is that of the record passed in.
    const std::string name = (isTrial ? "Trial_" : "") + std::to_string(storeId);
    const std::string path = QString::fromStdString((PackageDownloads::PackageFolder() / (name + ".ab")).string())
                                 .replace('\\', '/')
                                 .toStdString();
    std::shared_ptr<Platform::Storage::Package> bundle;
    try {
        bundle = Platform::Storage::Package::OpenFile(path);
    } catch (const std::exception& e) {
        Core::Log::Warning(std::string("the package cannot be opened: ") + e.what());
    }
    // An exception above leaves the pointer null, so a throw and an unloaded package both end
    // here.
    if (!bundle || !bundle->Loaded()) {
        Core::Log::Error("Failed to load the AssetBundle '" + name + "' from path: " + path);
        return false;
    }
    Core::Log::Debug([&] { return "AssetBundle '" + name + "' loaded successfully."; });
    Shared::GameHandOver handOver{Shared::LaunchOptions(CommonUtilities::ENV.Platform.cdnBaseUrl.Str()), std::nullopt,
                                  std::move(bundle)};
    SwitchToRenderScene();
    // Queued, so that the screen that asked is never torn down inside its own step.
    QTimer::singleShot(0, QCoreApplication::instance(),
                       [handOver = std::make_shared<Shared::GameHandOver>(std::move(handOver))]() mutable {
                           if (Shared::LaunchGame(std::move(*handOver))) return;
                           // Nothing took the game: the launcher comes back as it was.
                           if (auto* switcher = UIManager::Instance()) {
                               switcher->ShowPanel(switcher->LastActivePanel().value_or("HomePanel"));
                               switcher->EnableHUD();
                           }
                       });
    // True means that the package opened and the launch is queued; whether the engine takes the
    // game is known only in the queued step.
    return true;
}

}  // namespace Launcher::Vel
