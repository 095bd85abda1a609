/*
 * Starts a downloaded package in the story engine and words the progress of a download.
 * LaunchPackage goes in a fixed order: open the package, try to fetch the game's document, let the
 * caller store its state, then queue the hand-over. Only the first step can stop the launch with a
 * message; a missing document is logged and passed over. Both AfterPendingEvents and the hand-over
 * rely on a zero timer, which puts their work behind the current step of the event loop.
 */
#include "Launcher/Panel/StoreLaunch.h"

#include <QCoreApplication>
#include <QTimer>

#include <memory>

#include "Core/Log.h"
#include "Launcher/Shared/GameLaunch.h"
#include "Platform/Net/Transfer.h"
#include "Platform/Storage/Package.h"
#include "Storefront/CommonUtilities.h"
#include "Storefront/MobileRequest.h"

namespace Launcher::Panel {

using Render::View::CommonUtilities;
using Render::View::PackageDownloads;

QString PercentText(double fraction) {
    QString text = QString::number(fraction * 100, 'f', 1);
    // The text is rounded before the zero is cut, so 0 gives ".0", while 0.0996 becomes "10.0" and
    // keeps its digits.
    if (text.startsWith("0.")) text.remove(0, 1);
    return text;
}

QString DownloadProgressText(const Platform::Net::Transfer& transfer) {
    // A negative total is shown as size 0.
    const int64_t total = std::max<int64_t>(transfer.Total(), 0);
    return QString::fromStdString(PackageDownloads::SizeSuffix(transfer.Received(), 1) + " / " +
                                  PackageDownloads::SizeSuffix(total, 1) + " : ") +
           PercentText(transfer.Fraction());
}

Core::Task<void> AfterPendingEvents() {
    // The timer's lambda shares ownership of the promise, so it can still be resolved if the
    // waiting coroutine has been destroyed by then.
    auto promise = std::make_shared<Core::Promise<void>>();
    auto future = promise->GetFuture();
    QTimer::singleShot(0, QCoreApplication::instance(), [promise] { promise->Resolve(); });
    co_await future;
}

std::string GameJsonUrl(int storeId) {
    return CommonUtilities::ENV.Platform.cdnBaseUrl.Str() + "/games/" + std::to_string(storeId) + ".json";
}

Core::Task<std::string> LaunchPackage(int storeId, bool isTrial, std::function<void()> beforeHandOver) {
    const auto file = PackageDownloads::PackageFolder() / PackageDownloads::PackageFileName(storeId, isTrial);
    std::shared_ptr<Platform::Storage::Package> bundle;
    try {
        bundle = Platform::Storage::Package::OpenFile(file);
    } catch (const std::exception& e) {
        Core::Log::Error(std::string("the package cannot be opened: ") + e.what());
    }
    // A failure to open leaves `bundle` null, so an exception and a package that did not load end
    // in the same message. The caller's beforeHandOver has not run at this point.
    if (!bundle || !bundle->Loaded()) {
        co_return QCoreApplication::translate("StoreLaunch", "The game's package cannot be opened. Download it again.")
            .toStdString();
    }

    const std::string cdn = CommonUtilities::ENV.Platform.cdnBaseUrl.Str();
    std::optional<Core::Json> game;
    try {
        Core::Json document = co_await Render::Apis::MobileRequest::GetGameJson(GameJsonUrl(storeId));
        // A null document is treated like a failed fetch: `game` stays empty and the launch goes
        // on.
        if (!document.is_null()) game = std::move(document);
    } catch (const std::exception& e) {
        // The engine host reads its document from the package; this copy is a courtesy.
        Core::Log::Warning(std::string("the game's document was not read: ") + e.what());
    }

    // Called after the last wait, so what the caller stores is its state right at the hand-over.
    // An empty function is allowed.
    if (beforeHandOver) beforeHandOver();
    Shared::GameHandOver handOver{Shared::LaunchOptions(cdn), std::move(game), std::move(bundle)};
    // The application is the timer's context, not the panel, so the launch still happens if the
    // panel is destroyed first. The shared_ptr keeps the lambda copyable while the hand-over
    // itself is moved out just once, when it fires.
    QTimer::singleShot(0, QCoreApplication::instance(),
                       [handOver = std::make_shared<Shared::GameHandOver>(std::move(handOver))]() mutable {
                           Shared::LaunchGame(std::move(*handOver));
                       });
    co_return "";
}

}  // namespace Launcher::Panel
