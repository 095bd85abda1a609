#pragma once
// The program's folders on the device. The persistent data folder holds what
// the program keeps (packages, saves, caches); the read-only data folder holds
// what ships with it. Both are plain paths; nothing here reads or writes files
// other than creating the data folder.
#include <cstdint>
#include <filesystem>
#include <optional>

namespace Platform::Device {

/// The persistent data folder: the one set with SetDataFolder, else the user's standard
/// application data folder. Created when missing (a failure is logged; callers' writes then fail).
std::filesystem::path DataFolder();
/// Replaces the persistent data folder (--data-dir); an empty path returns to the standard one.
/// A relative path is taken from the current folder.
void SetDataFolder(const std::filesystem::path& folder);

/// The folder of files shipped with the program: the one set with SetReadOnlyDataFolder,
/// else "data" beside the executable.
std::filesystem::path ReadOnlyDataFolder();
void SetReadOnlyDataFolder(const std::filesystem::path& folder);

/// Bytes free for this user on the file system of the data folder; none when it cannot be told.
std::optional<int64_t> FreeDiskSpace();

}  // namespace Platform::Device
