#pragma once
// Game packages on the device: where they live, how they are downloaded, and
// the checks and sums the screens make over them.
//
// A package is "<store id>.ab" (a trial "Trial_<store id>.ab") in the folder
// "AssetBundles" of the persistent data folder. A download streams into a
// private partial file beside its package and takes the package's name only
// once it is whole, matches the digest its address lookup gave and opens as a
// package, so an installed copy stays playable until a sound new one replaces
// it, and nothing partial or foreign ever carries a package's name. Partial
// files left by a run that was killed are cleared before the next download.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Json.h"
#include "Core/Task.h"
#include "Platform/Net/Transfer.h"
#include "Storefront/DownloadedABData.h"

namespace Render::View {

/// One recording download in flight, as the screens follow it: its key (the package
/// file name) and its transfer, whose progress, received bytes, done flag, outcome and
/// reply headers they read. The transfer lives while anyone holds the entry.
struct DownloadRequest {
    std::string Key;
    std::shared_ptr<Platform::Net::Transfer> Request;
};

/// A download that did not install its package: the transfer failed, came short of its
/// announced length, stalled, did not match its digest, is not a package archive, or the
/// package could not take its place. Any earlier copy of the package is left as it was.
struct DownloadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What a download tells its caller besides its outcome. Each may be empty.
struct DownloadCallbacks {
    /// After the package is in place (and, for a recording download, recorded).
    std::function<void()> onSuccess;
    /// The share received, 0 to 1: once at the start, once a frame while it runs, and 1 at the end.
    std::function<void(float)> onProgressUpdate;
    /// The reason, when the download fails; the routine's task fails as well.
    std::function<void(const std::string&)> onFailure;
};

/// The package statics of the launcher: where packages go, what is installed, the download
/// routine and the download record. Main thread only.
class PackageDownloads {
public:
    /// A transfer that receives nothing for this long, by the program's clock, has stalled.
    static constexpr double kStallSeconds = 60;

    /// "AssetBundles" under the persistent data folder (not created here).
    static std::filesystem::path PackageFolder();
    /// "12.ab" or "Trial_12.ab". Fails with std::invalid_argument for a negative id,
    /// which names no store.
    static std::string PackageFileName(int64_t storeId, bool isTrial);
    /// The download record of the package folder.
    static DownloadRecord Record();

    /// Takes note of the SHA-256 digests that a package address lookup gives: `addresses` is
    /// "data.findStoreAssetBundleUrl", whose elements carry "official_app" and "trial_app",
    /// each with "url" and "hash". A later download from a noted address must match its digest.
    /// A hash that is not 64 hexadecimal digits names no digest. Never fails.
    static void NoteDigests(const Core::Json& addresses);

    /// Downloads the package of `storeId` from `url`. A recording download is listed in
    /// DownloadRequests while it runs and writes the record entry on success (with the
    /// signed-in user's UUID appended); otherwise neither happens. The transfer has no time
    /// limit, but one that receives nothing for kStallSeconds fails. The whole file must match
    /// the digest noted for `url` (NoteDigests), when there is one, and open as a package;
    /// one that does not is deleted. Fails with DownloadError after writing an error line and
    /// calling onFailure. Destroying the task cancels the download and leaves the installed
    /// copy as it was.
    static Core::Task<void> DownloadPackage(int64_t storeId, std::string url, bool isTrial, bool recording,
                                            DownloadCallbacks callbacks = {});

    /// The listed download of that key, after dropping the finished ones; none when absent.
    static std::optional<DownloadRequest> GetDownloadRequest(std::string_view key);
    /// The full package is present and no listed download of it is unfinished. Deletes the
    /// store's trial package when the full one is present (its record entry stays).
    static bool CheckInstalled(int64_t store_id);
    /// The trial package is present and no listed download of it is unfinished.
    static bool CheckTrialInstalled(int64_t store_id);

    static std::vector<DownloadedABData> LoadDownloadABData() { return Record().Load(); }
    /// Fails with std::system_error when the record cannot be written.
    static void SaveDownloadABData(const std::vector<DownloadedABData>& D_ABs) { Record().Save(D_ABs); }
    static std::optional<DownloadedABData> GetDownloadABDataByStoreID(std::string_view tartgetStoreID) {
        return Record().Find(tartgetStoreID);
    }
    static void UpdateDownloadABData(const DownloadedABData& D_AB) { Record().Update(D_AB); }
    /// Drops the entries of that record ID; package files are the caller's to delete.
    static void RemoveInstalledStoreID(std::string_view store_id) { Record().Remove(store_id); }
    /// Adds the id to the stored list "InstalledGameStoreIDs" (tamper-evident store).
    /// Does nothing, with a warning, before the program's stores exist.
    static void AddInstalledStoreID(int64_t store_id);

    /// Bytes of every "*.ab" file in the package folder.
    static int64_t GetAllInstalledABSize();
    /// Bytes of the "*.ab" files whose name up to its first "." is one of `IDs`, once per equal id.
    static int64_t GetInstalledABSize_UnderThisPlayer(const std::vector<int64_t>& IDs);
    /// Bytes of the full package of that store; 0 when it is missing.
    static int64_t GetOffialInstalledSize(int64_t store_id);
    /// Bytes of the files whose name contains "Trial_".
    static int64_t GetTrialInstalledABSize();
    /// Bytes of the files whose name does not contain "Trial_" (the record included).
    static int64_t GetOffialInstalledABSize();

    /// A byte count for people: "1.5 MB". Fails with std::invalid_argument("decimalPlaces")
    /// for a negative `decimalPlaces`.
    static std::string SizeSuffix(int64_t value, int decimalPlaces = 1);

    /// Deletes the partial files that a killed run left in the package folder. Runs by itself
    /// before the first download of a run; the launcher also calls it at start.
    static void ClearLeftovers();

protected:
    /// The recording downloads in flight, in the order they began.
    static inline std::vector<DownloadRequest> DownloadRequests;

private:
    static bool IsListedAndUnfinished(std::string_view key);
    /// A partial file of its own for a new download of `key`, marked as this run's.
    static std::filesystem::path PartialPath(const std::string& key);
    /// The digest that NoteDigests noted for `url`, if any.
    static std::optional<std::string> NotedDigest(const std::string& url);
    /// Whether ClearLeftovers has run in this process.
    static inline bool leftoversCleared_ = false;
};

}  // namespace Render::View
