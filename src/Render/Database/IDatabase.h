#pragma once
// The interface of a store of named documents. A document is a JSON object
// from table name to an array of row objects; the store hands out the live
// document, shared, so rows are read and changed in place.
#include <memory>
#include <string>

#include "Core/Json.h"

namespace Render::Database {

using Document = std::shared_ptr<Core::Json>;

/// A fresh empty document.
inline Document NewDocument() { return std::make_shared<Core::Json>(Core::Json::object()); }

class IDatabase {
public:
    virtual ~IDatabase() = default;
    /// The document stored under `name`, or none.
    virtual Document Select(const std::string& name) = 0;
    virtual void Insert(const std::string& name, Document document) = 0;
    virtual void Update(const std::string& name, Document document) = 0;
    virtual void Delete(const std::string& name) = 0;
    /// Forgets every document.
    virtual void Destroy() = 0;
};

}  // namespace Render::Database
