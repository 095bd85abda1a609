#pragma once
// The system keyring, reached through QtKeychain. Secrets go there and never
// into a plain file of the data folder.
#include <optional>
#include <stdexcept>
#include <string>

#include "Core/Task.h"

namespace Platform::Storage {

/// A keyring call that failed for a reason other than a missing entry.
struct KeyringError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Secrets of one service in the system keyring. Every call is asynchronous: the
/// keyring answers over D-Bus, and the answer arrives through the Qt event loop
/// of the main thread, so a QCoreApplication must exist and its loop must run.
///
/// The first failed call marks the keyring unavailable for the rest of the run,
/// with one warning line; later calls then fail at once without asking again.
/// The stores built on it keep their secrets in memory for that run instead.
/// Owned by the program's wiring; the stores that use it keep a reference.
class Keyring {
public:
    explicit Keyring(std::string service = "quillo");
    Keyring(const Keyring&) = delete;
    Keyring& operator=(const Keyring&) = delete;

    /// False once a call has failed: there is no keyring this run.
    bool Available() const { return available_; }

    /// The secret stored under `key`, or none when there is no such entry.
    /// Fails with KeyringError.
    Core::Task<std::optional<std::string>> Read(std::string key);
    /// Fails with KeyringError.
    Core::Task<void> Write(std::string key, std::string secret);
    /// Removing a missing entry succeeds. Fails with KeyringError.
    Core::Task<void> Remove(std::string key);

private:
    enum class Op { Read, Write, Remove };
    struct Outcome;
    Core::Task<Outcome> Run(Op op, std::string key, std::string secret);
    [[noreturn]] void MarkUnavailable(const std::string& reason);
    void ThrowIfUnavailable() const;

    std::string service_;
    bool available_ = true;
};

}  // namespace Platform::Storage
