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

Core::Task<Document> CacheDb::SelectAsync(std::string name) { co_return Select(name); }

Core::Task<void> CacheDb::InsertAsync(std::string name, Document document) {
    Insert(name, std::move(document));
    co_return;
}

Core::Task<void> CacheDb::UpdateAsync(std::string name, Document document) {
    Update(name, std::move(document));
    co_return;
}

Core::Task<void> CacheDb::DeleteAsync(std::string name) {
    Delete(name);
    co_return;
}

}  // namespace Render::Database
