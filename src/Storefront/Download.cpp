#include "Storefront/Download.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <deque>
#include <system_error>

#include "Core/Clock.h"
#include "Core/Log.h"
#include "Platform/Device/Folders.h"
#include "Platform/Net/Client.h"
#include "Platform/Net/Transfer.h"
#include "Platform/Storage/Package.h"
#include "Platform/Storage/Stores.h"
#include "Storefront/QuilloUser.h"

namespace Render::View {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTrialPrefix = "Trial_";
constexpr std::string_view kPartialSuffix = ".part";

// The tag that marks this run's partial files, so that clearing leftovers never
// touches a download of this run.
const std::string& RunTag() {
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
    return !stem.empty() && std::ranges::all_of(stem, [](char c) { return c >= '0' && c <= '9'; });
}

// A partial package of this run: "<package>.<this run's pid>-<n>.part...".
bool IsThisRuns(std::string_view name) {
    const size_t ab = name.find(".ab.");
    return ab != std::string_view::npos && name.substr(ab + 3).starts_with(RunTag());
}

// A signed package address carries its grant in the query: the log and the caller get
// the place only, also where the HTTP client's own text repeats the address.
std::string WithoutQuery(std::string_view url) { return std::string(url.substr(0, url.find_first_of("?#"))); }

std::string Scrubbed(std::string text, std::string_view url) {
    const size_t query = url.find_first_of("?#");
    if (query == std::string_view::npos) return text;
    const std::string grant(url.substr(query));
    for (size_t at = text.find(grant); at != std::string::npos; at = text.find(grant, at)) text.erase(at, grant.size());
    return text;
}

std::optional<std::string> NameOf(int64_t storeId, bool isTrial) {
    if (storeId < 0) return std::nullopt;
    return (isTrial ? std::string(kTrialPrefix) : std::string()) + std::to_string(storeId) + ".ab";
}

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
        if (ec) {
            ec.clear();
            continue;
        }
        total += static_cast<int64_t>(length) * times;
    }
    return total;
}

bool ClearedThisRun = false;

// The SHA-256 digests that address lookups gave, newest last. A package is downloaded
// soon after its lookup, so a few dozen addresses are plenty.
struct NotedAddress {
    std::string url;
    std::string sha256;
};
constexpr size_t kMostNotedAddresses = 64;
std::deque<NotedAddress> NotedAddresses;

// A SHA-256 digest as 64 hexadecimal digits, in lower case; none for any other text.
std::optional<std::string> Sha256Text(const Core::Json* value) {
    if (!value || !value->is_string()) return std::nullopt;
    std::string text = value->get<std::string>();
    if (text.size() != 64 || !std::ranges::all_of(text, [](unsigned char c) { return std::isxdigit(c) != 0; })) {
        return std::nullopt;
    }
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

void Note(const std::string& url, std::optional<std::string> sha256) {
    std::erase_if(NotedAddresses, [&](const NotedAddress& noted) { return noted.url == url; });
    if (!sha256) return;
    NotedAddresses.push_back({url, std::move(*sha256)});
    if (NotedAddresses.size() > kMostNotedAddresses) NotedAddresses.pop_front();
}

std::optional<std::string> NotedDigest(const std::string& url) {
    for (const auto& noted : NotedAddresses) {
        if (noted.url == url) return noted.sha256;
    }
    return std::nullopt;
}

// Why a whole download cannot be installed as a package, or "" when it can: it must
// match the digest its lookup gave, and open as a package does when it is played. An
// error page answered with 200 fails here rather than being installed.
std::string PackageProblem(const fs::path& file, const std::optional<std::string>& expected,
                           const std::string& actual) {
    if (expected && actual != *expected) return "the download does not match the SHA-256 digest of its address";
    try {
        Platform::Storage::Package::OpenFile(file);
    } catch (const std::exception& error) {
        return std::string("the download is not a readable package (") + error.what() + ")";
    }
    return "";
}

}  // namespace

void PackageDownloads::NoteDigests(const Core::Json& addresses) {
    if (!addresses.is_array()) return;
    for (const auto& element : addresses) {
        if (!element.is_object()) continue;
        for (const char* kind : {"official_app", "trial_app"}) {
            const auto app = element.find(kind);
            if (app == element.end() || !app->is_object()) continue;
            const auto url = app->find("url");
            if (url == app->end() || !url->is_string() || url->get_ref<const std::string&>().empty()) continue;
            const auto hash = app->find("hash");
            Note(url->get<std::string>(), Sha256Text(hash == app->end() ? nullptr : &*hash));
        }
    }
}

fs::path PackageDownloads::PackageFolder() { return Platform::Device::DataFolder() / "AssetBundles"; }

std::string PackageDownloads::PackageFileName(int64_t storeId, bool isTrial) {
    auto name = NameOf(storeId, isTrial);
    if (!name) throw std::invalid_argument("no store has the id " + std::to_string(storeId));
    return *name;
}

DownloadRecord PackageDownloads::Record() { return DownloadRecord(PackageFolder() / "ABDatas.json"); }

void PackageDownloads::ClearLeftovers() {
    ClearedThisRun = true;
    std::error_code ec;
    for (fs::directory_iterator it(PackageFolder(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!IsPartialName(name) || IsThisRuns(name)) continue;
        std::error_code removed;
        if (fs::remove(it->path(), removed)) Core::Log::Info("Removed the partial download " + name);
    }
}

Core::Task<void> PackageDownloads::DownloadPackage(int64_t storeId, std::string url, bool isTrial, bool recording,
                                                   DownloadCallbacks callbacks) {
    const std::string key = PackageFileName(storeId, isTrial);
    const std::string id = key.substr(0, key.size() - 3);
    const fs::path folder = PackageFolder();
    const fs::path target = folder / key;
    const std::optional<std::string> expected = NotedDigest(url);
    if (!ClearedThisRun) ClearLeftovers();

    // Each download has a file of its own, so two downloads of one package never share one.
    static uint64_t serial = 0;
    const fs::path partial = folder / (key + RunTag() + std::to_string(++serial) + std::string(kPartialSuffix));

    Platform::Net::Request request;
    request.url = url;
    request.saveTo = partial;
    request.sha256 = expected.has_value();
    std::shared_ptr<Platform::Net::Transfer> transfer = Platform::Net::Client::Main().Start(std::move(request));

    // Runs however the routine ends, cancellation included: the listing goes, and with the
    // last holder the transfer, which discards what it wrote.
    struct Cleanup {
        std::shared_ptr<Platform::Net::Transfer>* transfer;
        fs::path partial;
        ~Cleanup() {
            std::erase_if(DownloadRequests, [&](const DownloadRequest& entry) { return entry.Request == *transfer; });
            std::error_code ec;
            fs::remove(partial, ec);
        }
    } cleanup{&transfer, partial};

    if (recording) {
        DownloadRequests.push_back({key, transfer});
        Core::Log::Debug("Start downloading " + key);
    }

    Core::Clock& clock = Core::Clock::Main();
    bool stalled = false;
    Core::Timer quiet;
    auto arm = [&] {
        quiet = clock.After(kStallSeconds, [&] {
            stalled = true;
            transfer->Cancel();
        });
    };
    arm();
    // The progress is told as the bytes arrive: a wait for them asks the clock for no frames.
    if (callbacks.onProgressUpdate) callbacks.onProgressUpdate(static_cast<float>(transfer->Fraction()));
    Core::Connection arrivals = transfer->Progress().Connect([&](int64_t, int64_t) {
        arm();
        if (callbacks.onProgressUpdate && !transfer->Done()) {
            callbacks.onProgressUpdate(static_cast<float>(transfer->Fraction()));
        }
    });

    const Platform::Net::Response response = co_await transfer->Wait();
    arrivals.Disconnect();
    quiet.Cancel();
    const std::string announced = response.headers.Get("Content-Length").value_or("");

    std::string failure;
    int64_t size = 0;
    if (!response.Ok()) {
        failure = stalled ? "the download stalled for " + std::to_string(static_cast<int>(kStallSeconds)) + " s"
                          : response.errorText;
    } else {
        std::error_code ec;
        size = static_cast<int64_t>(fs::file_size(partial, ec));
        if (ec) {
            failure = "the download left no file: " + ec.message();
        } else if (!announced.empty() && announced != std::to_string(size)) {
            failure = "the download holds " + std::to_string(size) + " of " + announced + " bytes";
        } else if (failure = PackageProblem(partial, expected, response.sha256); failure.empty()) {
            fs::rename(partial, target, ec);
            if (ec) failure = "cannot put the package in place: " + ec.message();
        }
    }

    if (failure.empty() && recording) {
        Core::Log::Debug("DownloadComplete  " + key + " |" + announced);
        try {
            DownloadedABData entry = Record().Find(id).value_or(DownloadedABData{});
            if (SignedInUser::quilloUser && SignedInUser::quilloUser->UUID.HasValue()) {
                entry.boughtUserID.push_back(SignedInUser::quilloUser->UUID.Str());
            }
            entry.downloaded_at = LocalTimestamp(std::chrono::system_clock::now());
            entry.filepath = target.string();
            // The real size: without a Content-Length the reply's length is what arrived.
            entry.size = size;
            entry.ID = id;
            entry.CreateType();
            Record().Update(entry);
        } catch (const std::exception& error) {
            failure = std::string("the package is in place but the download record cannot be written: ") + error.what();
        }
    }

    if (!failure.empty()) {
        failure = Scrubbed(std::move(failure), url);
        if (recording) {
            Core::Log::Error(failure + ", URL:" + WithoutQuery(url) + "|" + announced);
        } else {
            Core::Log::Error("error: " + failure);
        }
        std::erase_if(DownloadRequests, [&](const DownloadRequest& entry) { return entry.Request == transfer; });
        if (callbacks.onFailure) callbacks.onFailure(failure);
        throw DownloadError(failure);
    }

    std::erase_if(DownloadRequests, [&](const DownloadRequest& entry) { return entry.Request == transfer; });
    if (callbacks.onProgressUpdate) callbacks.onProgressUpdate(1.0f);
    if (callbacks.onSuccess) callbacks.onSuccess();
}

std::optional<DownloadRequest> PackageDownloads::GetDownloadRequest(std::string_view key) {
    std::erase_if(DownloadRequests, [](const DownloadRequest& entry) { return entry.Request->Done(); });
    for (const auto& entry : DownloadRequests) Core::Log::Debug(entry.Key + " is in DownloadRequests");
    for (const auto& entry : DownloadRequests) {
        if (entry.Key == key) return entry;
    }
    return std::nullopt;
}

bool PackageDownloads::IsListedAndUnfinished(std::string_view key) {
    return std::ranges::any_of(DownloadRequests, [&](const DownloadRequest& entry) {
        return entry.Key == key && entry.Request->Fraction() != 1;
    });
}

bool PackageDownloads::CheckInstalled(int64_t store_id) {
    const auto name = NameOf(store_id, false);
    if (!name || IsListedAndUnfinished(*name)) return false;
    const fs::path full = PackageFolder() / *name;
    std::error_code ec;
    if (!fs::is_regular_file(full, ec)) return false;
    Core::Log::Debug("Found " + *name + " under " + full.string());
    const fs::path trial = PackageFolder() / *NameOf(store_id, true);
    if (fs::exists(trial, ec)) {
        Core::Log::Debug(*name + " trail file exist,delete trial ab");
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
    if (std::ranges::find(ids, store_id) == ids.end()) ids.push_back(store_id);
    stores->checked.SetIntList("InstalledGameStoreIDs", ids);
    stores->checked.Save();
}

int64_t PackageDownloads::GetAllInstalledABSize() {
    return SumFiles([](const std::string& name) {
        if (!name.ends_with(".ab")) return 0;
        Core::Log::Debug((PackageFolder() / name).string());
        return 1;
    });
}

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
    return ec ? 0 : static_cast<int64_t>(length);
}

int64_t PackageDownloads::GetTrialInstalledABSize() {
    return SumFiles([](const std::string& name) {
        if (name.find(kTrialPrefix) == std::string::npos) return 0;
        Core::Log::Debug((PackageFolder() / name).string());
        return 1;
    });
}

int64_t PackageDownloads::GetOffialInstalledABSize() {
    return SumFiles([](const std::string& name) {
        if (name.find(kTrialPrefix) != std::string::npos) return 0;
        Core::Log::Debug((PackageFolder() / name).string());
        return 1;
    });
}

}  // namespace Render::View
