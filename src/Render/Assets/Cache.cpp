// The file cache of fetched assets: one file per URL, reused by age alone.
#include <QBuffer>
#include <QCryptographicHash>
#include <QImage>

#include <chrono>
#include <mutex>

#include "Core/File.h"
#include "Core/Log.h"
#include "Platform/Device/Folders.h"
#include "Render/Assets/Request.h"

namespace Render {

namespace fs = std::filesystem;

namespace {

// The name keeps at most this much of the URL's extension: enough to tell an
// "mp3" from a "png", never enough to make a name too long for the file system.
constexpr size_t kMaxExtension = 16;

// Takes what follows the URL's last dot, wherever that dot is, and drops all but ASCII letters and
// digits, so no slash or query mark reaches the file name. "a/pic.png?v=2" gives "pngv2"; a URL
// with no dot, or with nothing usable after it, gives an empty string.
std::string Extension(std::string_view url) {
    const size_t dot = url.rfind('.');
    if (dot == std::string_view::npos) return {};
    std::string extension;
    for (char c : url.substr(dot + 1)) {
        const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (keep && extension.size() < kMaxExtension) extension += c;
    }
    return extension;
}

struct PendingWrites {
    std::mutex mutex;
    std::vector<std::shared_future<void>> writes;
};

PendingWrites& Pending() {
    // Never destroyed before the writes it waits for: its destructor waits for them.
    static PendingWrites pending;
    return pending;
}

}  // namespace

fs::path Request::CachePath(std::string_view url) {
    const QByteArray digest =
        QCryptographicHash::hash(QByteArrayView(url.data(), qsizetype(url.size())), QCryptographicHash::Sha256);
    // 40 hex digits are the first 20 of the digest's 32 bytes. The hash covers the whole URL, so
    // URLs that differ only in their query get files of their own.
    std::string name = digest.toHex().left(40).toStdString();
    if (std::string extension = Extension(url); !extension.empty()) name += "." + extension;
    return Platform::Device::DataFolder() / "AssetCache" / name;
}

// A file that is missing or whose time cannot be read counts as stale, which sends the caller on
// to fetch. The age is in fractional days: with expireDay at 2, a file written 36 hours ago has
// age 1.5 and is fresh.
bool Request::IsFresh(const fs::path& file) {
    std::error_code error;
    const auto written = fs::last_write_time(file, error);
    if (error) return false;
    const std::chrono::duration<double, std::ratio<86400>> age = fs::file_time_type::clock::now() - written;
    return age.count() < expireDay;
}

// The picture is encoded on the calling thread, and only the bytes travel to the writing one, so
// `sprite` need not outlive the call.
std::shared_future<void> Request::SaveSpriteToFileAsync(fs::path path, const Sprite& sprite) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (sprite.IsNull() || !sprite.Image().save(&buffer, "PNG")) {
        Core::Log::Error("Cannot encode the picture for the cache file " + path.string());
        std::promise<void> none;
        // A future that is already ready lets the caller wait on a failed encoding as on a
        // finished write.
        none.set_value();
        return none.get_future().share();
    }
    return SaveBytesToFileAsync(std::move(path), png.toStdString());
}

std::shared_future<void> Request::SaveBytesToFileAsync(fs::path path, std::string bytes) {
    std::shared_future<void> write =
        std::async(std::launch::async, [path = std::move(path), bytes = std::move(bytes)] {
            // Failures end here in the log: the future says that the attempt is over, not that the
            // file exists.
            try {
                Core::WriteFileAtomic(path, bytes);
            } catch (const std::exception& error) {
                Core::Log::Error(std::string("Cannot write a cache file: ") + error.what());
            }
        }).share();
    auto& pending = Pending();
    std::lock_guard lock(pending.mutex);
    // Finished writes are dropped at each new one, so the list does not grow with every file
    // saved.
    std::erase_if(pending.writes, [](const std::shared_future<void>& done) {
        return done.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    // The last future of a std::async task blocks in its destructor until the task ends. This copy
    // lets callers discard the returned one without waiting for the disk.
    pending.writes.push_back(write);
    return write;
}

void Request::FinishCacheWrites() {
    std::vector<std::shared_future<void>> writes;
    {
        auto& pending = Pending();
        std::lock_guard lock(pending.mutex);
        // Taking the list out under the lock lets the waiting happen without it, so other threads
        // can still add writes. Those added after the swap are not waited for.
        writes.swap(pending.writes);
    }
    for (auto& write : writes) write.wait();
}

}  // namespace Render
