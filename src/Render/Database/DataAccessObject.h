#pragma once
// Access to one table of one document of the store: find, insert, update and
// delete rows by conditions. An access object holds only the two names and is
// made where it is needed; the rows it returns are the live rows of the
// document, valid until the table next gains or loses a row.
//
// Every write (insert, update, delete, Set) hands the table back to the store,
// which keeps it in memory; files are written only by LocalDb::Save.
#include <cstdint>
#include <optional>
#include <string>

#include "Core/Json.h"
#include "Render/Database/IDatabase.h"
#include "Render/Database/Values.h"

namespace Render::Database {

class DataAccessObject {
public:
    /// A table of the game variables ("db").
    explicit DataAccessObject(std::string tableName) : DataAccessObject("db", std::move(tableName)) {}
    DataAccessObject(std::string dbName, std::string tableName)
        : dbName_(std::move(dbName)), tableName_(std::move(tableName)) {}
    virtual ~DataAccessObject() = default;

    /// The live rows. A missing table gives an empty list that is not stored.
    Core::Json& Get();
    /// Puts `rows` into the document as this table and keeps the document in memory.
    Core::Json& Set(Core::Json rows);

    /// The first row whose "id", taken as text, reads as the integer `id` (an "id"
    /// that does not read as one counts as 0); rows without "id" are skipped.
    virtual Core::Json* FindById(int32_t id);
    /// The first row matching every condition (strict equality); none for an empty set.
    Core::Json* FindOne(const Fields& conditions);
    static Core::Json* Find(Core::Json& rows, const Fields& conditions);

    /// Appends `row` with a new "id" (one above the highest) and fresh time stamps.
    virtual Core::Json* InsertOne(Core::Json row);
    /// Copies every field of `update` into the first matching row. The table is
    /// stored whether or not a row matched.
    Core::Json* UpdateOne(const Fields& conditions, const Fields& update);
    /// Removes the first matching row and returns it.
    std::optional<Core::Json> DeleteOne(const Fields& conditions);
    /// Updates the matching row or appends `row`. Tables without their own rule
    /// log an error and store nothing.
    virtual Core::Json* UpdateOrCreateOne(const Fields& condition, Core::Json row);

protected:
    /// The live rows, with the table present in the document and the document kept in memory.
    Core::Json& Stored();
    /// One above the highest row id of the table (1 for an empty table).
    int64_t NextId();

private:
    std::string dbName_;
    std::string tableName_;
    Document document_;
    Core::Json scratch_ = Core::Json::array();
};

}  // namespace Render::Database
