/*
 * Builds the stores over one keyring and tracks the newest live instance in a file-wide pointer,
 * putting the earlier one back on destruction. Load fills the preferences, then the checked store,
 * and releases whoever awaits Loaded.
 */
#include "Platform/Storage/Stores.h"

#include <utility>

namespace Platform::Storage {
namespace {
Stores* current = nullptr;
}

Stores::Stores(const std::filesystem::path& dataFolder, std::string service)
    : keyring(std::move(service)),
      preferences(dataFolder, keyring),
      checked(dataFolder, keyring),
      credentials(keyring),
      previous_(current) {
    current = this;
}

Stores::~Stores() {
    if (current == this) current = previous_;
}

Stores* Stores::Current() { return current; }

Core::Task<void> Stores::Load() {
    co_await preferences.Load();
    co_await checked.Load();
    loaded_ = true;
    // The list is emptied before any waiter resumes, so code that runs on Resolve cannot disturb
    // the loop.
    auto waiters = std::exchange(loadWaiters_, {});
    for (auto& waiter : waiters) waiter.Resolve();
}

Core::Task<void> Stores::Loaded() {
    if (loaded_) co_return;
    loadWaiters_.emplace_back();
    auto future = loadWaiters_.back().GetFuture();
    co_await future;
}

Core::Task<void> Stores::Flush() {
    preferences.Save();
    checked.Save();
    co_await preferences.Flush();
    co_await credentials.Flush();
}

}  // namespace Platform::Storage
