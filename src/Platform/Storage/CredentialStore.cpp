#include "Platform/Storage/CredentialStore.h"

#include <utility>

namespace Platform::Storage {

CredentialStore::CredentialStore(Keyring& keyring, std::string prefix)
    : keyring_(keyring), prefix_(std::move(prefix)) {}

Core::Task<void> CredentialStore::Load(std::vector<std::string> names) {
    for (auto& name : names) co_await Read(std::move(name));
}

Core::Task<Core::Text> CredentialStore::Read(std::string name) {
    if (auto found = known_.find(name); found != known_.end()) co_return found->second;
    Core::Text value;
    if (keyring_.Available()) {
        try {
            if (auto secret = co_await keyring_.Read(prefix_ + name)) value = std::move(*secret);
        } catch (const KeyringError&) {
            // Already reported once by the keyring; this run goes on without it.
        }
    }
    // A Set while the keyring answered wins over the stored value.
    auto [entry, inserted] = known_.try_emplace(std::move(name), value);
    co_return entry->second;
}

Core::Text CredentialStore::Get(std::string_view name) const {
    auto found = known_.find(name);
    return found == known_.end() ? Core::Text() : found->second;
}

void CredentialStore::Set(std::string_view name, std::string secret) {
    Core::Text value(std::move(secret));
    known_.insert_or_assign(std::string(name), value);
    writes_.Spawn(WriteThrough(std::string(name), value));
}

void CredentialStore::Remove(std::string_view name) {
    known_.insert_or_assign(std::string(name), Core::Text());
    writes_.Spawn(WriteThrough(std::string(name), Core::Text()));
}

Core::Task<void> CredentialStore::WriteThrough(std::string name, Core::Text secret) {
    if (!keyring_.Available()) co_return;
    // The keyring runs its jobs one after another, in the order they were started,
    // so the last write of a name is the one that stays.
    ++writing_;
    try {
        if (secret.HasValue()) {
            co_await keyring_.Write(prefix_ + name, secret.Str());
        } else {
            co_await keyring_.Remove(prefix_ + name);
        }
    } catch (const KeyringError&) {
        // Reported once by the keyring; the value stays in memory for this run.
    }
    WriteEnded();
}

void CredentialStore::WriteEnded() {
    if (--writing_ > 0) return;
    auto waiters = std::exchange(flushWaiters_, {});
    for (auto& waiter : waiters) waiter.Resolve();
}

Core::Task<void> CredentialStore::Flush() {
    if (writing_ == 0) co_return;
    flushWaiters_.emplace_back();
    auto future = flushWaiters_.back().GetFuture();
    co_await future;
}

}  // namespace Platform::Storage
