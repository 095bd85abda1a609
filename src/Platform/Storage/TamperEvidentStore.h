#pragma once
// The tamper-evident store: plain values, each with a keyed check entry.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Json.h"
#include "Core/Task.h"
#include "Platform/Storage/Keyring.h"

namespace Platform::Storage {

/// Texts, integers and lists of either by key, kept in one JSON file of the data
/// folder ("checked-preferences.json"). Each value is stored in the clear beside
/// its check: an HMAC-SHA256 of the key and the value under a random key of this
/// installation. A value that was altered, moved to another key, or that has no
/// check reads as absent (with a warning line naming the key), so that editing
/// the file cannot choose the language or the lists kept here.
///
/// The installation key lives in the keyring when there is one, else in the file
/// "checked-preferences.key" of the data folder, readable by its owner only.
/// Await Load() once at start; until then only values set meanwhile are there
/// (they win over the file's), and Save does nothing.
/// Saving never raises: a failed write is logged and retried by the next Save.
class TamperEvidentStore {
public:
    TamperEvidentStore(std::filesystem::path folder, Keyring& keyring);
    ~TamperEvidentStore();
    TamperEvidentStore(const TamperEvidentStore&) = delete;
    TamperEvidentStore& operator=(const TamperEvidentStore&) = delete;

    /// Finds or makes the installation key, then reads the file.
    Core::Task<void> Load();
    bool Loaded() const { return !key_.empty(); }

    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    std::int64_t GetInt(std::string_view key, std::int64_t fallback = 0) const;
    /// Empty when absent or not a list of integers.
    std::vector<std::int64_t> GetIntList(std::string_view key) const;
    /// Empty when absent or not a list of texts.
    std::vector<std::string> GetStringList(std::string_view key) const;

    void SetString(std::string_view key, std::string value);
    void SetInt(std::string_view key, std::int64_t value);
    void SetIntList(std::string_view key, const std::vector<std::int64_t>& values);
    void SetStringList(std::string_view key, const std::vector<std::string>& values);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);

    /// Writes the values and their checks when they changed since the last save.
    void Save();

    const std::filesystem::path& File() const { return file_; }
    const std::filesystem::path& KeyFile() const { return keyFile_; }

private:
    Core::Task<void> FindKey();
    void UseKeyFile();
    Core::Json ReadFile();
    std::string Check(std::string_view key, const Core::Json& value) const;
    const Core::Json* Find(std::string_view key) const;
    void Put(std::string_view key, Core::Json value);

    std::filesystem::path file_;
    std::filesystem::path keyFile_;
    Keyring& keyring_;
    std::string key_;
    Core::Json values_ = Core::Json::object();
    bool dirty_ = false;
};

}  // namespace Platform::Storage
