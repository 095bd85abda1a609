#pragma once
// What the store page and the list entries share: the launch of a downloaded package
// into the story engine, and the texts of a package download's progress.
#include <QString>

#include <cstdint>
#include <functional>
#include <string>

#include "Core/Task.h"

namespace Platform::Net {
class Transfer;
}

namespace Launcher::Panel {

/// A share (0 to 1) as a percentage with one decimal and no leading zero: 0.005 reads
/// ".5", 0.42 "42.0", 1 "100.0".
QString PercentText(double fraction);
/// "1.5 MB / 3.0 MB : 50.0": received and total size, then the percentage.
QString DownloadProgressText(const Platform::Net::Transfer& transfer);

/// Completes once the events already queued have run (a finished download puts its
/// package in place in one of them).
Core::Task<void> AfterPendingEvents();

/// The address of a store's game document on the content host.
std::string GameJsonUrl(int storeId);

/// Hands the downloaded package of `storeId` (the trial's with `isTrial`) to the engine
/// host with the launch options and the game's document (none when it cannot be fetched
/// or read: the host does not need it). Before the hand-over, `beforeHandOver` runs:
/// the caller stores what the return from the game replays. The hand-over itself is
/// queued, so the screen that asked is never torn down inside its own step.
///
/// Yields "" once the hand-over is queued, else what went wrong for the user: a package
/// that is missing or cannot be opened is not handed over.
Core::Task<std::string> LaunchPackage(int storeId, bool isTrial, std::function<void()> beforeHandOver);

}  // namespace Launcher::Panel
