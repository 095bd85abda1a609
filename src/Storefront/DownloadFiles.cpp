// The package files on the device: their names, the partial files of downloads and
// the clearing of those a killed run left, the checks of what is installed, and the
// sums of their sizes.
#include <unistd.h>

#include <algorithm>
#include <system_error>

#include "Core/Log.h"
#include "Platform/Device/Folders.h"
#include "Platform/Storage/Stores.h"
#include "Storefront/Download.h"

namespace Render::View {
namespace fs = std::filesystem;

namespace {

// NameOf puts this before a trial's number, while IsPartialName and the size sums look for it, so
// changing it also changes which files already on the device are recognised.
constexpr std::string_view kTrialPrefix = "Trial_";
constexpr std::string_view kPartialSuffix = ".part";

// The tag that marks this run's partial files, so that clearing leftovers never
// touches a download of this run.
const std::string& RunTag() {
    // With process id 4321 the tag is ".4321-". The closing dash ends the number, so the tag of
    // process 432 does not match a file of process 4321.
    static const std::string tag = "." + std::to_string(::getpid()) + "-";
    return tag;
}

// A partial package ("12.ab.<tag>.part", and the temporary sibling the transfer
// writes before that name exists) or a record that was being written.
bool IsPartialName(std::string_view name) {
    const bool partial = name.ends_with(kPartialSuffix) || name.find(".part.") != std::string_view::npos;
    if (!partial) return false;
    if (name.starts_with(".ABDatas.json.")) return true;
    const size_t ab = name.find(".ab.");
    if (ab == std::string_view::npos || ab == 0) return false;
    std::string_view stem = name.substr(0, ab);
    if (stem.starts_with(kTrialPrefix)) stem.remove_prefix(kTrialPrefix.size());
    // "Trial_12.ab.4321-3.part" arrives here as "12" and counts as partial. The test for an empty
    // stem is needed because all_of is true for an empty text.
    return !stem.empty() && std::ranges::all_of(stem, [](char c) { return c >= '0' && c <= '9'; });
}

// A partial package of this run: "<package>.<this run's pid>-<n>.part...".
bool IsThisRuns(std::string_view name) {
    const size_t ab = name.find(".ab.");
    // Skipping three characters keeps the dot that opens the tag: "12.ab.4321-1.part" gives
    // ".4321-1.part".
    return ab != std::string_view::npos && name.substr(ab + 3).starts_with(RunTag());
}

// A negative id has no file name, and callers must handle that; 12 gives "12.ab", or "Trial_12.ab"
// for the trial.
std::optional<std::string> NameOf(int64_t storeId, bool isTrial) {
    if (storeId < 0) return std::nullopt;
    return (isTrial ? std::string(kTrialPrefix) : std::string()) + std::to_string(storeId) + ".ab";
}

// Adds up the regular files directly in the package folder, each size multiplied by what `count`
// returns for the name; 0 skips the file. A folder that cannot be opened gives 0, and an error
// while listing ends the loop with the sum so far.
template <class Count>
int64_t SumFiles(Count&& count) {
    std::error_code ec;
    int64_t total = 0;
    for (fs::directory_iterator it(PackageDownloads::PackageFolder(), ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::string name = it->path().filename().string();
        const int times = count(name);
        if (times == 0) continue;
        const auto length = it->file_size(ec);
        // A file whose size cannot be read, such as one deleted since it was listed, adds nothing
        // and the rest are still counted.
        if (ec) {
            ec.clear();
            continue;
        }
        total += static_cast<int64_t>(length) * times;
    }
    return total;
}

}  // namespace

fs::path PackageDownloads::PackageFolder() { return Platform::Device::DataFolder() / "AssetBundles"; }

// Throws std::invalid_argument for a negative id, where the checks and GetOffialInstalledSize
// answer false or 0 instead.
std::string PackageDownloads::PackageFileName(int64_t storeId, bool isTrial) {
    auto name = NameOf(storeId, isTrial);
    if (!name) throw std::invalid_argument("no store has the id " + std::to_string(storeId));
    return *name;
}

// The returned object holds just the path, so records made by separate calls work on the same
// file.
DownloadRecord PackageDownloads::Record() { return DownloadRecord(PackageFolder() / "ABDatas.json"); }

void PackageDownloads::ClearLeftovers() {
    leftoversCleared_ = true;
    std::error_code ec;
    for (fs::directory_iterator it(PackageFolder(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!IsPartialName(name) || IsThisRuns(name)) continue;
        // The removal has its own error code because the loop condition reads `ec`; a file that
        // cannot be removed is passed over and the clearing goes on.
        std::error_code removed;
        if (fs::remove(it->path(), removed)) Core::Log::Info("Removed the partial download " + name);
    }
}

fs::path PackageDownloads::PartialPath(const std::string& key) {
    // Each download has a file of its own, so two downloads of one package never share one.
    static uint64_t serial = 0;
    // For the key "12.ab" in process 4321 the first name is "12.ab.4321-1.part". IsPartialName and
    // IsThisRuns depend on this layout, so the three must change together.
    return PackageFolder() / (key + RunTag() + std::to_string(++serial) + std::string(kPartialSuffix));
}

// Not a pure query: when the full package is present, a trial file of the same store is deleted. A
// package that IsListedAndUnfinished reports is refused before the disk is looked at, so its trial
// stays.
bool PackageDownloads::CheckInstalled(int64_t store_id) {
    const auto name = NameOf(store_id, false);
    if (!name || IsListedAndUnfinished(*name)) return false;
    const fs::path full = PackageFolder() / *name;
    std::error_code ec;
    if (!fs::is_regular_file(full, ec)) return false;
    Core::Log::Debug([&] { return "Found " + *name + " under " + full.string(); });
    // The dereference holds because the same id already gave a name above, so it is not negative.
    const fs::path trial = PackageFolder() / *NameOf(store_id, true);
    if (fs::exists(trial, ec)) {
        Core::Log::Debug([&] { return *name + " trail file exist,delete trial ab"; });
        // A failed deletion is ignored, since the full package is installed either way.
        fs::remove(trial, ec);
    }
    return true;
}

bool PackageDownloads::CheckTrialInstalled(int64_t store_id) {
    const auto name = NameOf(store_id, true);
    if (!name || IsListedAndUnfinished(*name)) return false;
    std::error_code ec;
    return fs::is_regular_file(PackageFolder() / *name, ec);
}

void PackageDownloads::AddInstalledStoreID(int64_t store_id) {
    auto* stores = Platform::Storage::Stores::Current();
    if (!stores) {
        Core::Log::Warning("The installed games cannot be noted before the stores are loaded");
        return;
    }
    auto ids = stores->checked.GetIntList("InstalledGameStoreIDs");
    // An id already in the list is not added again, though the list is still written and saved.
    if (std::ranges::find(ids, store_id) == ids.end()) ids.push_back(store_id);
    stores->checked.SetIntList("InstalledGameStoreIDs", ids);
    stores->checked.Save();
}

// The ending ".ab" takes in both full and trial packages and leaves out partial files, which have
// more text after it, and the record.
int64_t PackageDownloads::GetAllInstalledABSize() {
    return SumFiles([](const std::string& name) {
        if (!name.ends_with(".ab")) return 0;
        Core::Log::Debug((PackageFolder() / name).string());
        return 1;
    });
}

// Compares the name up to its first dot with each id as text, so "12.ab" matches 12 and
// "Trial_12.ab" matches none. An id given twice counts its file twice: a 100-byte "12.ab" with the
// ids 12 and 12 adds 200.
int64_t PackageDownloads::GetInstalledABSize_UnderThisPlayer(const std::vector<int64_t>& IDs) {
    return SumFiles([&](const std::string& name) {
        if (!name.ends_with(".ab")) return 0;
        const std::string stem = name.substr(0, name.find('.'));
        return static_cast<int>(std::ranges::count_if(IDs, [&](int64_t id) { return std::to_string(id) == stem; }));
    });
}

int64_t PackageDownloads::GetOffialInstalledSize(int64_t store_id) {
    const auto name = NameOf(store_id, false);
    if (!name) return 0;
    std::error_code ec;
    const auto length = fs::file_size(PackageFolder() / *name, ec);
    // A package that is not on the device reads as size 0, not as an error.
    return ec ? 0 : static_cast<int64_t>(length);
}

int64_t PackageDownloads::GetTrialInstalledABSize() {
    return SumFiles([](const std::string& name) {
        if (name.find(kTrialPrefix) == std::string::npos) return 0;
        Core::Log::Debug((PackageFolder() / name).string());
        return 1;
    });
}

// The complement of GetTrialInstalledABSize: a file counted by one is skipped by the other, and
// the name's ending plays no part in either.
int64_t PackageDownloads::GetOffialInstalledABSize() {
    return SumFiles([](const std::string& name) {
        if (name.find(kTrialPrefix) != std::string::npos) return 0;
        Core::Log::Debug((PackageFolder() / name).string());
        return 1;
    });
}

}  // namespace Render::View
