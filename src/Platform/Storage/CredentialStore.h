#pragma once
// Named secrets, kept in the system keyring and apart from the plain preferences.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Task.h"
#include "Core/Text.h"
#include "Platform/Storage/Keyring.h"

namespace Platform::Storage {

/// Secrets by name, held in memory and written through to the keyring, so that
/// reading stays synchronous for callers. Load the names a run needs once at
/// start; a write returns at once and reaches the keyring in the background.
///
/// Without a keyring (see Keyring) the secrets last for the run only; they are
/// never written anywhere else. A keyring failure is never raised to callers.
/// Entries live in the keyring under `prefix` followed by the name, so that two
/// stores on one keyring keep their names apart.
class CredentialStore {
public:
    explicit CredentialStore(Keyring& keyring, std::string prefix = {});
    CredentialStore(const CredentialStore&) = delete;
    CredentialStore& operator=(const CredentialStore&) = delete;

    /// Reads `names` from the keyring into memory. Names set meanwhile keep the newer value.
    Core::Task<void> Load(std::vector<std::string> names);
    /// The stored secret of `name`, read from the keyring the first time it is asked for.
    Core::Task<Core::Text> Read(std::string name);

    /// The secret in memory; absent when it was never loaded or set.
    Core::Text Get(std::string_view name) const;
    bool Has(std::string_view name) const { return Get(name).HasValue(); }
    void Set(std::string_view name, std::string secret);
    void Remove(std::string_view name);

    /// Completes once every write and removal started so far has reached the keyring (or failed).
    Core::Task<void> Flush();

private:
    Core::Task<void> WriteThrough(std::string name, Core::Text secret);
    void WriteEnded();

    Keyring& keyring_;
    std::string prefix_;
    // Present: the entry's value is known (an absent Text: known to be missing).
    std::map<std::string, Core::Text, std::less<>> known_;
    int writing_ = 0;
    std::vector<Core::Promise<void>> flushWaiters_;
    Core::Owner writes_;  // last, so pending writes are cancelled before the rest goes
};

}  // namespace Platform::Storage
