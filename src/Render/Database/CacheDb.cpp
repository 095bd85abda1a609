/*
 * Keeps shared documents in an ordered map by name: a lookup hands out the stored pointer itself,
 * so callers edit the held document in place, and an unknown name gives null.
 */
#include "Render/Database/CacheDb.h"

namespace Render::Database {

Document CacheDb::Select(const std::string& name) {
    const auto found = cache_.find(name);
    return found == cache_.end() ? nullptr : found->second;
}

void CacheDb::Insert(const std::string& name, Document document) { cache_.try_emplace(name, std::move(document)); }

void CacheDb::Update(const std::string& name, Document document) { cache_[name] = std::move(document); }

void CacheDb::Delete(const std::string& name) { cache_.erase(name); }

void CacheDb::Destroy() { std::map<std::string, Document, std::less<>>().swap(cache_); }

}  // namespace Render::Database
