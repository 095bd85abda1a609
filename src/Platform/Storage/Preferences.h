#pragma once
// The stored preferences: string and integer values by key, kept across runs.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "Core/Json.h"
#include "Core/Task.h"
#include "Platform/Storage/CredentialStore.h"

namespace Platform::Storage {

/// String and integer values by key, kept in one JSON file of the data folder
/// ("preferences.json"). Changes live in memory until Save, which replaces the
/// file whole; destroying the object saves what is unsaved.
///
/// The sign-in secrets ("token", "refreshToken" and "user", which holds both
/// tokens) keep these keys and this interface, but live in the keyring and never
/// in the file. Await Load() once at start so that they can be read; without a
/// keyring they last for the run only.
///
/// A file that cannot be read as preferences is set aside with a warning and the
/// run starts empty. Saving never raises: a failed write is logged and retried
/// by the next Save.
class Preferences {
public:
    Preferences(std::filesystem::path folder, Keyring& keyring);
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    /// True for the keys that are kept in the keyring.
    static bool IsSecretKey(std::string_view key);

    /// Loads the secret keys from the keyring.
    Core::Task<void> Load();

    /// The text under `key`, or `fallback` when there is none or it is an integer.
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    /// The integer under `key`, or `fallback` when there is none or it is a text.
    std::int64_t GetInt(std::string_view key, std::int64_t fallback = 0) const;
    void SetString(std::string_view key, std::string value);
    /// A secret key holds text only; an integer is stored there as its decimal text.
    void SetInt(std::string_view key, std::int64_t value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    /// Deletes every plain key that starts with `prefix` (the secret keys are left alone).
    void DeleteKeysStartingWith(std::string_view prefix);

    /// Writes the plain values when they changed since the last save.
    void Save();
    /// Completes once the secrets set so far have reached the keyring.
    Core::Task<void> Flush() { return secrets_.Flush(); }

    const std::filesystem::path& File() const { return file_; }

private:
    void ReadFile();

    std::filesystem::path file_;
    Core::Json values_ = Core::Json::object();
    bool dirty_ = false;
    CredentialStore secrets_;
};

}  // namespace Platform::Storage
