/*
 * Works on one table inside a shared JSON document that is fetched from LocalDb anew on each call.
 * Reads go through Get, which adds nothing to the document. Writes go through Stored or Set, which
 * put the table into the document and hand the document back to the store's memory.
 */
#include "Render/Database/DataAccessObject.h"

#include <algorithm>

#include "Render/Database/LocalDb.h"
#include "Render/Utils/LogLog.h"

namespace Render::Database {

Core::Json& DataAccessObject::Get() {
    // Kept in a member so that the returned reference stays alive even when the store holds no
    // copy, as with an unreadable file.
    document_ = LocalDb::Get(dbName_);
    const auto found = document_->find(tableName_);
    if (found != document_->end() && found->is_array()) return *found;
    // Emptied on each miss, so rows pushed into an earlier fallback list do not show up again.
    scratch_ = Core::Json::array();
    return scratch_;
}

Core::Json& DataAccessObject::Set(Core::Json rows) {
    document_ = LocalDb::Get(dbName_);
    Core::Json& table = (*document_)[tableName_];
    table = std::move(rows);
    LocalDb::Set(dbName_, document_);
    return table;
}

Core::Json& DataAccessObject::Stored() {
    Core::Json& rows = Get();
    // The address tells whether Get fell back to scratch_; a table that is missing or not an array
    // then becomes a stored empty array.
    if (&rows == &scratch_) return Set(Core::Json::array());
    LocalDb::Set(dbName_, document_);
    return rows;
}

Core::Json* DataAccessObject::FindById(int32_t id) {
    for (auto& row : Get()) {
        if (!row.contains("id")) continue;
        if (RowId(row) == id) return &row;
    }
    return nullptr;
}

Core::Json* DataAccessObject::Find(Core::Json& rows, const Fields& conditions) {
    for (auto& row : rows) {
        if (RowMatches(row, conditions)) return &row;
    }
    return nullptr;
}

Core::Json* DataAccessObject::FindOne(const Fields& conditions) { return Find(Get(), conditions); }

int64_t DataAccessObject::NextId() {
    int64_t highest = 0;
    // Ids 2 and 7 give 8; once row 7 is deleted, the next id is 3.
    for (const auto& row : Get()) highest = std::max(highest, RowId(row));
    return highest + 1;
}

Core::Json* DataAccessObject::InsertOne(Core::Json row) {
    if (!row.is_object()) row = Core::Json::object();
    const std::string now = NowStamp();
    // Replaces any id or time stamps the caller put in the row.
    row["id"] = NextId();
    row["created_at"] = now;
    row["updated_at"] = now;
    Core::Json& rows = Stored();
    rows.push_back(std::move(row));
    return &rows.back();
}

Core::Json* DataAccessObject::UpdateOne(const Fields& conditions, const Fields& update) {
    Core::Json& rows = Stored();
    Core::Json* row = Find(rows, conditions);
    if (row && update.is_object()) {
        for (const auto& [field, value] : update.items()) (*row)[field] = value;
    }
    return row;
}

std::optional<Core::Json> DataAccessObject::DeleteOne(const Fields& conditions) {
    Core::Json& rows = Stored();
    for (auto it = rows.begin(); it != rows.end(); ++it) {
        if (!RowMatches(*it, conditions)) continue;
        // Moved out first, because erase destroys the element.
        Core::Json removed = std::move(*it);
        rows.erase(it);
        return removed;
    }
    return std::nullopt;
}

Core::Json* DataAccessObject::UpdateOrCreateOne(const Fields&, Core::Json) {
    LogLog::Error("Please override this method");
    return nullptr;
}

}  // namespace Render::Database
