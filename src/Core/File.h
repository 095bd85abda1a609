#pragma once
// File reads and safe writes. A kept file is written beside its target,
// flushed to disk, then renamed over it, so a crash or a full disk leaves
// either the old file or the new one, whole.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace Core {

/// The whole file, or none when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Who may read a written file. OwnerOnly (mode 0600) holds from the first byte on,
/// for keys and other secrets.
enum class FileAccess { Default, OwnerOnly };

/// Replaces `path` with `data` atomically: written beside it, flushed, renamed over it.
/// Creates missing parent folders. Fails with std::system_error; the old file is then
/// left as it was. Once it succeeds, the partial files of `path` that a killed run left
/// (more than a minute old, so never another writer's) are removed.
void WriteFileAtomic(const std::filesystem::path& path, std::string_view data, FileAccess access = FileAccess::Default);

/// A name beside `path` that no file has yet: "<name>.<tag>", then "<name>.<tag>.1", ...
std::filesystem::path UnusedSibling(const std::filesystem::path& path, std::string_view tag);

/// True when `relative` names a place inside a folder: not absolute, no "..",
/// no root or drive part. Package entries and ids that become file names pass this first.
bool IsContainedRelativePath(std::string_view relative);

}  // namespace Core
