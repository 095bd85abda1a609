/*
 * Keeps one process-wide table from kind name to decoder, filled with the two built-in kinds on
 * first use. Registration and lookup take the same mutex, and a lookup hands out a pointer into
 * the table.
 */
#include "Platform/Storage/Asset.h"

#include <map>
#include <mutex>

namespace Platform::Storage {
namespace {

std::map<std::string, AssetDecoder, std::less<>>& Decoders() {
    static std::map<std::string, AssetDecoder, std::less<>> decoders = [] {
        std::map<std::string, AssetDecoder, std::less<>> builtIn;
        builtIn.emplace(BytesAsset::kKind, [](std::string bytes, std::string_view) {
            return std::make_shared<const BytesAsset>(std::move(bytes));
        });
        builtIn.emplace(TextAsset::kKind, [](std::string bytes, std::string_view) {
            // The size is tested first, so texts shorter than three bytes are never indexed past
            // their end.
            const bool byteOrderMark =
                bytes.size() >= 3 && bytes[0] == '\xEF' && bytes[1] == '\xBB' && bytes[2] == '\xBF';
            if (byteOrderMark) bytes.erase(0, 3);
            return std::make_shared<const TextAsset>(std::move(bytes));
        });
        return builtIn;
    }();
    return decoders;
}

// A package opened ahead of the start looks up "text" while the main thread may register kinds.
std::mutex& DecodersLock() {
    static std::mutex lock;
    return lock;
}

}  // namespace

void RegisterAssetKind(std::string kind, AssetDecoder decoder) {
    const std::lock_guard lock(DecodersLock());
    Decoders()[std::move(kind)] = std::move(decoder);
}

const AssetDecoder* FindAssetKind(std::string_view kind) {
    const std::lock_guard lock(DecodersLock());
    auto& decoders = Decoders();
    auto found = decoders.find(kind);
    // The pointer is used after the lock is released. That works because adding other kinds to a
    // std::map does not move its existing elements.
    return found == decoders.end() ? nullptr : &found->second;
}

}  // namespace Platform::Storage
