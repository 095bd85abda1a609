#include "Platform/Storage/Stores.h"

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
}

Core::Task<void> Stores::Flush() {
    preferences.Save();
    checked.Save();
    co_await preferences.Flush();
    co_await credentials.Flush();
}

}  // namespace Platform::Storage
