/*
 * Opens ZIP archives through libzip and turns their entries into shared, decoded assets. A load
 * checks the path and kind, looks for a live asset in slots_, and only then reads the entry under
 * the size limits and decodes it. Loaded assets enter a least-recently-used cache, where order_
 * gives the eviction order and cachedBytes_ the total held against budget_. Every package is also
 * listed in a locked global list, so that one call can empty all the caches.
 */
#include "Platform/Storage/Package.h"

#include <zip.h>

#include <algorithm>
#include <mutex>
#include <vector>

#include "Core/File.h"

namespace Platform::Storage {
namespace {

// Every package alive, for the low-memory notice. A package may be opened on another thread.
std::vector<Package*>& AllPackages() {
    // Never destroyed: a package kept by another static (the engine's current one, say) is
    // destroyed at exit in an order nobody chooses, and must still find the list to leave.
    static auto* packages = new std::vector<Package*>();
    return *packages;
}
// Never destroyed either, because a package destroyed at exit still locks it.
std::mutex& AllPackagesLock() {
    static auto* lock = new std::mutex();
    return *lock;
}

std::string ErrorText(zip_error_t* error) { return zip_error_strerror(error); }

std::string OpenErrorText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // The text is copied before zip_error_fini, which may free the string it came from.
    std::string text = ErrorText(&error);
    zip_error_fini(&error);
    return text;
}

}  // namespace

Package::Package(std::string name, PackageLimits limits) : name_(std::move(name)), limits_(limits) {
    const std::lock_guard lock(AllPackagesLock());
    AllPackages().push_back(this);
}

Package::~Package() {
    // The archive has to be closed before bytes_ is destroyed, since one opened from memory reads
    // from that buffer.
    Unload(true);
    const std::lock_guard lock(AllPackagesLock());
    std::erase(AllPackages(), this);
}

std::shared_ptr<Package> Package::OpenFile(const std::filesystem::path& path, PackageLimits limits) {
    std::shared_ptr<Package> package(new Package(path.filename().string(), limits));
    int code = 0;
    // ZIP_CHECKCONS asks libzip for stricter consistency checks, so a damaged archive tends to
    // fail here and not at a later read.
    zip* archive = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!archive) throw PackageError(package->name_ + ": cannot open the package (" + OpenErrorText(code) + ")");
    package->Open(archive);
    return package;
}

std::shared_ptr<Package> Package::OpenBytes(std::string bytes, std::string name, PackageLimits limits) {
    std::shared_ptr<Package> package(new Package(std::move(name), limits));
    package->bytes_ = std::move(bytes);
    zip_error_t error;
    zip_error_init(&error);
    // The final 0 tells libzip not to free the buffer. It reads straight from bytes_, which must
    // therefore stay unchanged until the archive is closed.
    zip_source_t* source = zip_source_buffer_create(package->bytes_.data(), package->bytes_.size(), 0, &error);
    zip* archive = source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr;
    if (!archive) {
        // libzip takes over the source only when the open succeeds, so after a failure it is still
        // ours to free.
        if (source) zip_source_free(source);
        const std::string text = ErrorText(&error);
        zip_error_fini(&error);
        throw PackageError(package->name_ + ": cannot open the package (" + text + ")");
    }
    zip_error_fini(&error);
    package->Open(archive);
    return package;
}

void Package::Open(zip* archive) {
    // Stored before the names are checked, so that Unload can close the archive when one is
    // refused.
    archive_ = archive;
    const zip_int64_t count = zip_get_num_entries(archive_, 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        const char* name = zip_get_name(archive_, static_cast<zip_uint64_t>(index), 0);
        // Nothing here is extracted, but a name like this has no honest use and
        // would be a trap for any tool that does extract.
        if (!name || !Core::IsContainedRelativePath(name)) {
            // The name belongs to the archive, so it is copied before Unload closes it.
            const std::string shown = name ? name : "";
            Unload(true);
            Fail(shown, "the entry name is not a path inside the package; the package is refused");
        }
    }
}

void Package::Fail(std::string_view path, const std::string& problem) const {
    throw PackageError(name_ + ": entry \"" + std::string(path) + "\": " + problem);
}

void Package::ThrowWrongType(std::string_view path, std::string_view kind) const {
    Fail(path, "the decoder of \"" + std::string(kind) + "\" made an asset of another type");
}

bool Package::Contains(std::string_view path) const {
    return archive_ && zip_name_locate(archive_, std::string(path).c_str(), 0) >= 0;
}

bool Package::AnyEntry(const std::function<bool(std::string_view)>& test) const {
    if (!archive_) return false;
    const zip_int64_t count = zip_get_num_entries(archive_, 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        const char* name = zip_get_name(archive_, static_cast<zip_uint64_t>(index), 0);
        if (name && test(name)) return true;
    }
    return false;
}

std::string Package::ReadEntry(std::string_view path, uint64_t index) const {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive_, index, 0, &stat) != 0) Fail(path, ErrorText(zip_get_error(archive_)));
    // A size the archive does not state counts as 0. If such an entry does hold data, the probe
    // read at the end refuses it.
    const uint64_t declared = (stat.valid & ZIP_STAT_SIZE) ? stat.size : 0;
    const uint64_t stored = (stat.valid & ZIP_STAT_COMP_SIZE) ? stat.comp_size : 0;
    if (declared > limits_.maxEntryBytes) {
        Fail(path, "declares " + std::to_string(declared) + " bytes, over the limit of " +
                       std::to_string(limits_.maxEntryBytes));
    }
    // With the default limits, 10 MiB from 40,000 stored bytes is a ratio of about 262 and is
    // refused, while 512 KiB from 100 bytes passes because it is below ratioCheckFrom. A stored
    // size of 0 is caught before the division.
    if (declared > limits_.ratioCheckFrom &&
        (stored == 0 || static_cast<double>(declared) / static_cast<double>(stored) > limits_.maxCompressionRatio)) {
        Fail(path, "inflates from " + std::to_string(stored) + " to " + std::to_string(declared) +
                       " bytes, more than the limit allows");
    }

    zip_file_t* file = zip_fopen_index(archive_, index, 0);
    if (!file) Fail(path, "cannot be read (" + ErrorText(zip_get_error(archive_)) + ")");
    // Closes the entry before throwing. The message is already built by then, so it can still
    // quote the entry's own error.
    auto fail = [&](const std::string& problem) {
        zip_fclose(file);
        Fail(path, problem);
    };
    // Allocated only after the checks above, so a huge declared size cannot claim the memory
    // first.
    std::string data(declared, '\0');
    uint64_t filled = 0;
    while (filled < declared) {
        const zip_int64_t read = zip_fread(file, data.data() + filled, declared - filled);
        if (read < 0) fail("cannot be read (" + ErrorText(zip_file_get_error(file)) + ")");
        // Without this check, an entry that ends early would keep the loop running forever.
        if (read == 0) fail("ends after " + std::to_string(filled) + " of its " + std::to_string(declared) + " bytes");
        filled += static_cast<uint64_t>(read);
    }
    // Reading past the end is what makes the checksum be compared, and shows an
    // entry that holds more than it declared.
    char probe;
    const zip_int64_t extra = zip_fread(file, &probe, 1);
    if (extra < 0) fail("cannot be read (" + ErrorText(zip_file_get_error(file)) + ")");
    if (extra > 0) fail("holds more than the " + std::to_string(declared) + " bytes it declares");
    zip_fclose(file);
    return data;
}

std::shared_ptr<const Asset> Package::Load(std::string_view path, std::string_view kind) {
    return Decode(path, kind, true);
}

std::shared_ptr<const Asset> Package::LoadOnce(std::string_view path, std::string_view kind) {
    return Decode(path, kind, false);
}

std::shared_ptr<const Asset> Package::Decode(std::string_view path, std::string_view kind, bool keep) {
    if (!archive_) throw PackageError(name_ + ": the package was unloaded; cannot load \"" + std::string(path) + "\"");
    if (!Core::IsContainedRelativePath(path)) Fail(path, "the path leaves the package");
    const AssetDecoder* decoder = FindAssetKind(kind);
    if (!decoder) Fail(path, "no decoder for the kind \"" + std::string(kind) + "\"");

    // The NUL keeps kind and path apart: "ab" with "c" and "a" with "bc" would otherwise share a
    // key. One path loaded as two kinds makes two assets.
    std::string key = std::string(kind) + '\0' + std::string(path);
    auto found = slots_.find(key);
    if (found != slots_.end()) {
        // The weak pointer finds an asset that a caller still holds even after the cache has let
        // it go.
        if (auto live = found->second.live.lock()) {
            Touch(found->second);
            return live;
        }
    }
    const zip_int64_t index = zip_name_locate(archive_, std::string(path).c_str(), 0);
    // A missing entry is an ordinary answer and gives null; the other failures here throw.
    if (index < 0) return nullptr;

    std::shared_ptr<const Asset> asset;
    try {
        asset = (*decoder)(ReadEntry(path, static_cast<uint64_t>(index)), path);
    } catch (const PackageError&) {
        // Already names the package and the entry, so it passes through without being wrapped
        // again.
        throw;
    } catch (const std::exception& error) {
        Fail(path, "cannot be decoded as \"" + std::string(kind) + "\" (" + error.what() + ")");
    }
    if (!asset) Fail(path, "cannot be decoded as \"" + std::string(kind) + "\"");
    // Without keep no slot is made, so a later load cannot find this asset and reads the entry
    // again.
    if (keep) Remember(key, slots_[key], asset);
    return asset;
}

void Package::Remember(const std::string& key, Slot& slot, const std::shared_ptr<const Asset>& asset) {
    // A slot in the cache holds its asset, so one that is reloaded was not cached.
    slot.live = asset;
    slot.bytes = asset->Bytes();
    if (slot.bytes > budget_) return;  // too big to keep; it lives while it is held
    slot.cached = asset;
    order_.push_front(key);
    slot.order = order_.begin();
    cachedBytes_ += slot.bytes;
    // The new asset is at the front and fits the budget by itself, so eviction from the back stops
    // before reaching it.
    Evict();
}

void Package::Touch(Slot& slot) {
    // Splicing moves the list node without invalidating slot.order. That iterator is meaningful
    // only while the slot is cached, hence the test.
    if (slot.cached) order_.splice(order_.begin(), order_, slot.order);
}

void Package::Evict() {
    while (cachedBytes_ > budget_ && !order_.empty()) {
        // Each key in order_ belongs to a slot that is cached, so the lookup always succeeds. It
        // must come before pop_back, which destroys the key.
        auto found = slots_.find(order_.back());
        order_.pop_back();
        Slot& slot = found->second;
        cachedBytes_ -= slot.bytes;
        slot.cached.reset();
        // A slot whose asset is still held elsewhere stays, so that the next load shares the same
        // object. Its bytes no longer count against the budget.
        if (slot.live.expired()) slots_.erase(found);
    }
}

void Package::DropCache() {
    order_.clear();
    cachedBytes_ = 0;
    for (auto& [key, slot] : slots_) slot.cached.reset();
    // The cache's references are dropped first, so what has not expired now is held by a caller.
    std::erase_if(slots_, [](const auto& entry) { return entry.second.live.expired(); });
}

size_t Package::FreeUnusedAssets() {
    // Counts everything the cache let go of, including assets that callers still keep in memory.
    const size_t before = cachedBytes_;
    DropCache();
    return before;
}

size_t Package::FreeAllUnusedAssets() {
    std::vector<Package*> packages;
    {
        // The lock covers only the copy, so other threads can register packages while the caches
        // are being emptied.
        const std::lock_guard lock(AllPackagesLock());
        packages = AllPackages();
    }
    size_t freed = 0;
    for (Package* package : packages) freed += package->FreeUnusedAssets();
    return freed;
}

void Package::SetCacheBudget(size_t bytes) {
    budget_ = bytes;
    // A smaller budget takes effect at once and not at the next load.
    Evict();
}

void Package::Unload(bool dropAssets) {
    if (archive_) {
        // Closes the archive without writing anything back. This must come before bytes_ is
        // cleared, because the archive may be reading from it.
        zip_discard(archive_);
        archive_ = nullptr;
    }
    bytes_.clear();
    bytes_.shrink_to_fit();
    if (dropAssets) {
        DropCache();
        // Forgets the weak pointers too. Assets that callers hold live on through their own
        // references.
        slots_.clear();
    }
}

}  // namespace Platform::Storage
