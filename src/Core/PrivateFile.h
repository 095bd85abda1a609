#pragma once
// Safe writes of files that only their owner may read (keys, tokens).
#include <filesystem>
#include <string_view>

namespace Core {

/// As WriteFileAtomic, but the file is created readable and writable by its owner
/// alone (mode 0600) from its first byte on, so no other user can ever read it.
/// Fails with std::system_error; the old file is then left as it was.
void WritePrivateFileAtomic(const std::filesystem::path& path, std::string_view data);

}  // namespace Core
