#pragma once
// Game packages: ZIP archives (named *.ab) whose entries are read in place.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "Platform/Storage/Asset.h"

struct zip;

namespace Platform::Storage {

/// What a package may ask of memory. Packages come from other people, so an
/// entry that would inflate without bound is refused before it is read.
struct PackageLimits {
    /// An entry that declares, or turns out to hold, more bytes than this is refused.
    uint64_t maxEntryBytes = uint64_t{256} << 20;
    /// An entry that inflates more than this many times its stored size is refused...
    double maxCompressionRatio = 200;
    /// ...unless it inflates to no more than this (small, repetitive texts compress very well).
    uint64_t ratioCheckFrom = uint64_t{1} << 20;
};

/// An opened game package. Entries are found by their path inside the archive
/// ("Assets/AssetBundleResources/game.json") and decoded by kind (see Asset.h);
/// nothing is ever extracted to disk.
///
/// A decoded asset stays shared while anyone holds it: loading it again gives
/// the same object. Beyond that the package keeps the most recently used assets
/// in a cache of a bounded size; FreeUnusedAssets empties it (the low-memory
/// notice). Unload closes the archive, with or without dropping that cache.
///
/// Fails with PackageError naming the package and the entry: an archive that is
/// cut short or not an archive, an entry with an unsafe name ("..", absolute),
/// a checksum mismatch, an entry over the limits, or bytes that a decoder refuses.
/// Use on the main thread only, with one exception: a package may be opened, and read with
/// LoadOnce, on another thread before it is handed to the main thread. Until then the main
/// thread reaches it only through FreeAllUnusedAssets, which touches the cache alone, and
/// LoadOnce leaves the cache alone.
class Package {
public:
    /// Opens the archive at `path`; its file name names it in errors.
    static std::shared_ptr<Package> OpenFile(const std::filesystem::path& path, PackageLimits limits = {});
    /// Opens an archive held in memory, such as a finished download.
    static std::shared_ptr<Package> OpenBytes(std::string bytes, std::string name, PackageLimits limits = {});

    ~Package();
    Package(const Package&) = delete;
    Package& operator=(const Package&) = delete;

    const std::string& Name() const { return name_; }
    bool Loaded() const { return archive_ != nullptr; }
    bool Contains(std::string_view path) const;
    /// Whether the name of any entry passes `test`.
    bool AnyEntry(const std::function<bool(std::string_view)>& test) const;

    /// The asset of `kind` at `path`, decoded once and shared; none when the
    /// package has no such entry. Fails with PackageError, also for a kind that
    /// nobody registered and after Unload.
    std::shared_ptr<const Asset> Load(std::string_view path, std::string_view kind);
    template <class T>
    std::shared_ptr<const T> Load(std::string_view path) {
        return Typed<T>(Load(path, T::kKind), path);
    }

    /// As Load, but the asset is not kept in the cache: for an entry that its reader uses once
    /// (bytes to decode elsewhere), which would otherwise crowd out assets that are used again.
    /// It is shared with a load of it already held; a later load reads the entry again.
    std::shared_ptr<const Asset> LoadOnce(std::string_view path, std::string_view kind);
    template <class T>
    std::shared_ptr<const T> LoadOnce(std::string_view path) {
        return Typed<T>(LoadOnce(path, T::kKind), path);
    }

    /// Closes the archive. With `dropAssets` the cache goes too; without, cached
    /// assets stay in memory until the next FreeUnusedAssets. Assets that callers
    /// hold stay valid either way. Later loads fail.
    void Unload(bool dropAssets);

    /// Drops the cache, freeing every asset that nobody else holds. Returns the bytes it released.
    size_t FreeUnusedAssets();
    /// FreeUnusedAssets of every package alive.
    static size_t FreeAllUnusedAssets();

    /// The cache keeps at most this many bytes of assets (default 64 MiB).
    void SetCacheBudget(size_t bytes);
    size_t CachedBytes() const { return cachedBytes_; }

private:
    struct Slot {
        std::weak_ptr<const Asset> live;
        std::shared_ptr<const Asset> cached;  // set while in the cache
        std::list<std::string>::iterator order;
        size_t bytes = 0;
    };

    Package(std::string name, PackageLimits limits);
    template <class T>
    std::shared_ptr<const T> Typed(const std::shared_ptr<const Asset>& asset, std::string_view path) const {
        auto typed = std::dynamic_pointer_cast<const T>(asset);
        if (asset && !typed) ThrowWrongType(path, T::kKind);
        return typed;
    }
    std::shared_ptr<const Asset> Decode(std::string_view path, std::string_view kind, bool keep);
    void Open(zip* archive);
    std::string ReadEntry(std::string_view path, uint64_t index) const;
    [[noreturn]] void Fail(std::string_view path, const std::string& problem) const;
    [[noreturn]] void ThrowWrongType(std::string_view path, std::string_view kind) const;
    void Remember(const std::string& key, Slot& slot, const std::shared_ptr<const Asset>& asset);
    void Touch(Slot& slot);
    void Evict();
    void DropCache();

    std::string name_;
    PackageLimits limits_;
    std::string bytes_;  // the archive itself, for one opened from memory
    zip* archive_ = nullptr;
    size_t budget_ = size_t{64} << 20;
    size_t cachedBytes_ = 0;
    std::unordered_map<std::string, Slot> slots_;  // by kind, NUL, path
    std::list<std::string> order_;                 // cached keys, most recently used first
};

}  // namespace Platform::Storage
