/*
 * Serves named JSON documents from memory, reads a file on first use and writes it back on
 * request. Init has to name a game first: without one FileOf gives an empty path, so uncached
 * reads yield empty documents and writes throw. Select records a name in unreadable_ when its file
 * cannot be read, and Write consults that set to move the file aside before replacing it.
 */
#include "Render/Database/LocalDb.h"

#include "Core/File.h"
#include "Core/Log.h"
#include "Core/Strings.h"

namespace Render::Database {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Saves nest a whole copy of the game variables a few levels below the top.
constexpr int kMaxDocumentDepth = Core::kMaxJsonDepth + 8;

}  // namespace

LocalDb& LocalDb::Instance() {
    static LocalDb store;
    return store;
}

bool LocalDb::NamesOneFile(std::string_view uuid) {
    // The uuid becomes part of a file name, so a slash of either kind could make it a path, and a
    // NUL would end the name early at the system call. Dots need no check: ".." becomes "..-sys",
    // an ordinary name.
    return uuid.find_first_of("/\\") == std::string_view::npos && uuid.find('\0') == std::string_view::npos;
}

void LocalDb::SetDataFolder(fs::path folder) { Instance().folder_ = std::move(folder); }

const fs::path& LocalDb::DataFolder() { return Instance().folder_; }

void LocalDb::Init(std::string_view uuid) {
    LocalDb& store = Instance();
    // The previous game is dropped before the checks, so a throw below cannot leave its documents
    // or uuid in use.
    store.cache_.Destroy();
    store.unreadable_.clear();
    store.hasGame_ = false;
    store.uuid_.clear();
    if (store.folder_.empty()) throw StoreError("no data folder is set for the game's files");
    if (!NamesOneFile(uuid)) {
        throw StoreError("the game's uuid \"" + std::string(uuid) + "\" cannot name a file in the data folder");
    }
    store.uuid_ = uuid;
    store.hasGame_ = true;
}

Document LocalDb::Set(const std::string& name, Document document) {
    Instance().cache_.Update(name, document);
    return document;
}

fs::path LocalDb::FileOf(std::string_view name) const {
    if (!hasGame_) return {};
    return folder_ / (uuid_ + "-" + std::string(name));
}

Core::Json ParseDocument(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    // Tested after the mark is removed, so that a file holding only the mark counts as blank.
    if (Core::IsBlank(text)) return Core::Json::object();
    Core::Json document = Core::ParseJson(text, kMaxDocumentDepth);
    if (!document.is_object()) throw Core::JsonError("the document is not an object of tables");
    // DataAccessObject relies on this shape. One wrong table or row rejects the whole document, so
    // a file is never taken in part.
    for (const auto& [table, rows] : document.items()) {
        if (!rows.is_array()) throw Core::JsonError("table \"" + table + "\" is not an array of rows");
        for (const auto& row : rows) {
            if (!row.is_object()) throw Core::JsonError("table \"" + table + "\" holds a row that is not an object");
        }
    }
    return document;
}

std::string DocumentText(const Core::Json& document) {
    // Texts we did not check (a cut-off save of a long text, say) must not make the save fail.
    return std::string(kByteOrderMark) + document.dump(2, ' ', false, Core::Json::error_handler_t::replace);
}

Document LocalDb::Select(const std::string& name) {
    if (Document held = cache_.Select(name)) return held;
    const fs::path file = FileOf(name);
    std::error_code ec;
    if (file.empty() || !fs::exists(file, ec)) {
        Document empty = NewDocument();
        // Kept in memory so that later callers share this document and see each other's changes.
        cache_.Update(name, empty);
        return empty;
    }
    try {
        const auto text = Core::ReadFile(file);
        if (!text) throw std::runtime_error("cannot read " + file.string());
        Document document = std::make_shared<Core::Json>(ParseDocument(*text));
        cache_.Update(name, document);
        unreadable_.erase(name);
        return document;
    } catch (const std::exception& e) {
        Core::Log::Error(std::string(e.what()) + " query=" + name);
        // The empty document is not cached, so the next Select tries the file again, and a good
        // read then takes the name off the set.
        unreadable_.insert(name);
        return NewDocument();
    }
}

void LocalDb::Write(const std::string& name, const Core::Json& document) {
    const fs::path file = FileOf(name);
    if (file.empty()) throw StoreError("no game is open; \"" + name + "\" cannot be written");
    // The name leaves the set only after the rename, so a move that throws is tried again at the
    // next write.
    if (const auto found = unreadable_.find(name); found != unreadable_.end()) {
        std::error_code ec;
        if (fs::exists(file, ec)) {
            const fs::path aside = Core::UnusedSibling(file, kAsideTag);
            fs::rename(file, aside);  // a failure stops the write: nothing is lost
            Core::Log::Warning("moved the unreadable file " + file.string() + " aside to " + aside.string());
        }
        unreadable_.erase(found);
    }
    Core::WriteFileAtomic(file, DocumentText(document));
}

void LocalDb::Update(const std::string& name, Document document) {
    if (!document) document = NewDocument();
    // Memory changes before the file, so a write that throws still leaves the new document held.
    cache_.Update(name, document);
    Write(name, *document);
}

void LocalDb::Insert(const std::string& name, Document document) {
    if (!document) document = NewDocument();
    cache_.Update(name, document);
    std::error_code ec;
    const fs::path file = FileOf(name);
    if (!file.empty() && fs::exists(file, ec)) return;
    Write(name, *document);
}

void LocalDb::Delete(const std::string& name) {
    cache_.Delete(name);
    unreadable_.erase(name);
    const fs::path file = FileOf(name);
    if (file.empty()) return;
    std::error_code ec;
    // A file that is already absent is no error here; other failures are logged and not thrown.
    fs::remove(file, ec);
    if (ec) Core::Log::Error("cannot delete " + file.string() + ": " + ec.message());
}

void LocalDb::Destroy() { cache_.Destroy(); }

// With nothing in memory, Get reads the file first. If that fails, Update moves the unreadable
// file aside and writes an empty document in its place.
void LocalDb::Save(const std::string& name) { Update(name, Get(name)); }

}  // namespace Render::Database
