#pragma once
// The in-memory layer of the store: documents by name, nothing on disk.
#include <map>

#include "Render/Database/IDatabase.h"

namespace Render::Database {

class CacheDb final : public IDatabase {
public:
    Document Select(const std::string& name) override;
    /// Adds the document only when the name is not stored yet.
    void Insert(const std::string& name, Document document) override;
    /// Stores the document under the name, adding or replacing.
    void Update(const std::string& name, Document document) override;
    void Delete(const std::string& name) override;
    void Destroy() override;

private:
    std::map<std::string, Document, std::less<>> cache_;
};

}  // namespace Render::Database
