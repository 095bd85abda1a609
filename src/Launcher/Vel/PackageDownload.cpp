/*
 * Turns a store record into a running package download in two steps: it asks the server for the
 * package address, then hands record, address and callbacks to the shared downloader. Both endings
 * of the download raise the same event, so listeners read the device afresh instead of being told
 * the outcome.
 */
#include "Launcher/Vel/PackageDownload.h"

#include <QPointer>

#include <exception>
#include <string>

#include "Core/Log.h"
#include "Launcher/Shared/Downloads.h"
#include "Launcher/Shared/Screen.h"
#include "Launcher/Vel/AssetBundleEvents.h"
#include "Launcher/Vel/StoreText.h"
#include "Storefront/MobileRequest.h"

namespace Launcher::Vel {

using Render::Apis::MobileRequest;

Core::Task<bool> DownloadStorePackage(StoreInfo info, bool isTrial, VelPanel* screen) {
    // The screen may be gone by the time the reply or the download ends.
    const QPointer<VelPanel> panel(screen);
    // Taken out first because info is moved away below, while settle still needs the id after this
    // coroutine has ended.
    const int storeId = info.store_id;
    std::string url;
    try {
        const Core::Json reply = co_await MobileRequest::FindStoreAssetBundleUrl(storeId, "android");
        Core::Log::Debug([&] { return "Asset Bundle URL response: " + reply.dump(); });
        url = TextAt(reply, isTrial ? "data.findStoreAssetBundleUrl[0].trial_app.url"
                                    : "data.findStoreAssetBundleUrl[0].official_app.url");
    } catch (const std::exception& e) {
        Core::Log::Error("the package address of store " + std::to_string(storeId) + " was not fetched: " + e.what());
        if (panel) panel->ShowInfoPopUp(Shared::FailureText(std::current_exception()));
        co_return false;
    }
    // Reached when the reply came but holds no text at the chosen path; unlike a failed look-up,
    // this shows no message.
    if (url.empty()) {
        Core::Log::Error("store " + std::to_string(storeId) + " has no " + (isTrial ? "trial" : "full") +
                         " package address");
        co_return false;
    }
    // Whatever screen is shown when it ends, its buttons are set from what is on the device then.
    auto settle = [storeId] { AssetBundleEvents::AssetBundleDownloaded(storeId); };
    Shared::StartPackageDownload({std::move(info)}, std::move(url), isTrial, settle,
                                 [settle, panel](const std::string& words) {
                                     // The event comes first and does not depend on the panel, so
                                     // buttons are set again even when the screen is gone.
                                     settle();
                                     if (panel) panel->ShowInfoPopUp(Shared::Q(words));
                                 });
    // Says only that the download was started; its result arrives through the callbacks.
    co_return true;
}

}  // namespace Launcher::Vel
