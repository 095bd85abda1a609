#include "Storefront/Download.h"

#include <algorithm>
#include <chrono>
#include <system_error>

#include "Core/Clock.h"
#include "Core/Log.h"
#include "Core/ScopeExit.h"
#include "Platform/Net/Client.h"
#include "Platform/Net/Transfer.h"
#include "Platform/Storage/Package.h"
#include "Storefront/QuilloUser.h"

namespace Render::View {
namespace fs = std::filesystem;

namespace {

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

Core::Task<void> PackageDownloads::DownloadPackage(int64_t storeId, std::string url, bool isTrial, bool recording,
                                                   DownloadCallbacks callbacks) {
    const std::string key = PackageFileName(storeId, isTrial);
    const std::string id = key.substr(0, key.size() - 3);
    const fs::path target = PackageFolder() / key;
    const std::optional<std::string> expected = NotedDigest(url);
    if (!leftoversCleared_) ClearLeftovers();
    const fs::path partial = PartialPath(key);

    Platform::Net::Request request;
    request.url = url;
    request.saveTo = partial;
    request.sha256 = expected.has_value();
    std::shared_ptr<Platform::Net::Transfer> transfer = Platform::Net::Client::Main().Start(std::move(request));

    // Runs however the routine ends, cancellation included: the listing goes, and with the
    // last holder the transfer, which discards what it wrote.
    Core::ScopeExit cleanup{[&transfer, partial] {
        std::erase_if(DownloadRequests, [&](const DownloadRequest& entry) { return entry.Request == transfer; });
        std::error_code ec;
        fs::remove(partial, ec);
    }};

    if (recording) {
        DownloadRequests.push_back({key, transfer});
        Core::Log::Debug([&] { return "Start downloading " + key; });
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
        Core::Log::Debug([&] { return "DownloadComplete  " + key + " |" + announced; });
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
    for (const auto& entry : DownloadRequests) Core::Log::Debug([&] { return entry.Key + " is in DownloadRequests"; });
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

}  // namespace Render::View
