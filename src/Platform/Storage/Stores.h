#pragma once
// The stores of one data folder, made together at start and reachable from the
// launcher and the engine without being passed down through every screen.
#include <filesystem>
#include <string>
#include <vector>

#include "Core/Task.h"
#include "Platform/Storage/CredentialStore.h"
#include "Platform/Storage/Keyring.h"
#include "Platform/Storage/Preferences.h"
#include "Platform/Storage/TamperEvidentStore.h"

namespace Platform::Storage {

/// The keyring, the plain preferences, the tamper-evident store and the
/// credential store of one data folder. The program's wiring makes one after
/// the Qt application and starts Load() before the first screen; a screen that
/// reads the secrets or the tamper-evident values as it starts awaits Loaded()
/// first, since the keyring answers later. While it lives it is Current().
/// Destroying it saves what is unsaved (secrets in flight to the keyring may be
/// lost: await Flush() before quitting).
class Stores {
public:
    /// `service` names the stores' entries in the keyring.
    explicit Stores(const std::filesystem::path& dataFolder, std::string service = "quillo");
    ~Stores();
    Stores(const Stores&) = delete;
    Stores& operator=(const Stores&) = delete;

    /// The live stores; none before the wiring has made them.
    static Stores* Current();

    /// Loads the secrets and the tamper-evident store's key and values.
    Core::Task<void> Load();
    /// Completes once a Load has completed (at once when one has); fails with
    /// Core::BrokenPromise when the stores go first.
    Core::Task<void> Loaded();
    /// Saves both files, then completes once every secret has reached the keyring.
    Core::Task<void> Flush();

    Keyring keyring;
    Preferences preferences;
    TamperEvidentStore checked;
    CredentialStore credentials;

private:
    Stores* previous_;
    bool loaded_ = false;
    std::vector<Core::Promise<void>> loadWaiters_;
};

}  // namespace Platform::Storage
