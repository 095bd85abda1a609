#pragma once
// Assets read from a game package, and the decoders that make them by kind.
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Platform::Storage {

/// Something decoded from a package entry. Holders share it; the package that
/// made it keeps it in its cache while the cache has room.
class Asset {
public:
    virtual ~Asset() = default;
    /// The memory it holds, counted against the package's cache budget.
    virtual size_t Bytes() const = 0;
};

/// The entry's bytes as stored (after inflating).
class BytesAsset : public Asset {
public:
    static constexpr std::string_view kKind = "bytes";
    explicit BytesAsset(std::string data) : data(std::move(data)) {}
    size_t Bytes() const override { return data.size(); }
    const std::string data;
};

/// The entry's text, UTF-8, without a leading byte-order mark.
class TextAsset : public Asset {
public:
    static constexpr std::string_view kKind = "text";
    explicit TextAsset(std::string text) : text(std::move(text)) {}
    size_t Bytes() const override { return text.size(); }
    const std::string text;
};

/// A package that cannot be opened, or an entry that cannot be read or decoded.
/// The message names the package and, where there is one, the entry.
struct PackageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Makes an asset of one kind from an entry's bytes. It may throw to refuse the
/// bytes; the package reports that as a PackageError naming the entry.
using AssetDecoder = std::function<std::shared_ptr<const Asset>(std::string bytes, std::string_view path)>;

/// Registers the decoder of `kind` for every package, replacing an earlier one.
/// Floors above this one register theirs at start (images, audio, skeletons);
/// "bytes" and "text" are built in. Call on the main thread.
void RegisterAssetKind(std::string kind, AssetDecoder decoder);

/// The decoder of `kind`, or none. Any thread; the decoder stays valid unless it is replaced.
const AssetDecoder* FindAssetKind(std::string_view kind);

}  // namespace Platform::Storage
