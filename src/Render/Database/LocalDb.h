#pragma once
// The store of a game's documents: "sys" (save slots, settings, gallery, story
// log) and "db" (the game variables). Documents live in memory; "sys" is
// written to one file per game in the data folder, named by the game's uuid,
// a hyphen and the document's name, and only when asked to (Save).
//
// One store per process (Instance). Init points it at a game before any table
// of that game is touched. Reads never fail: a missing or blank file is an
// empty document, and an unreadable one is logged and read as empty; before it
// is overwritten, the unreadable file is moved aside under a free name. Writes
// go beside the file and are renamed over it, so a failed write leaves the
// old file whole; the failure reaches the caller.
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Render/Database/CacheDb.h"
#include "Render/Database/IDatabase.h"

namespace Render::Database {

/// A game whose files cannot be named inside the data folder, or a write without a game.
struct StoreError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class LocalDb final : public IDatabase {
public:
    static LocalDb& Instance();

    /// The persistent data folder, given by the application's settings.
    static void SetDataFolder(std::filesystem::path folder);
    static const std::filesystem::path& DataFolder();

    /// Points the store at the game `uuid` and forgets every document held in
    /// memory. Fails with StoreError when the uuid would name a file outside the
    /// data folder (or no data folder is set); the store then holds no game.
    static void Init(std::string_view uuid);
    /// Whether `uuid` can name the game's files in the data folder, as Init requires.
    static bool NamesOneFile(std::string_view uuid);

    /// The document `name`, as Select gives it.
    static Document Get(const std::string& name) { return Instance().Select(name); }
    /// Keep `document` in memory under `name`; files are not touched.
    static Document Set(const std::string& name, Document document);

    /// From memory, else read from its file. Never none: an unreadable file
    /// gives a fresh empty document that is not kept in memory.
    Document Select(const std::string& name) override;
    /// Keeps the document and writes its file.
    void Update(const std::string& name, Document document) override;
    /// Keeps the document and writes its file only when there is none yet.
    void Insert(const std::string& name, Document document) override;
    /// Forgets the document and deletes its file.
    void Delete(const std::string& name) override;
    /// Forgets every document; files stay.
    void Destroy() override;
    /// Writes the document held in memory under `name` to its file.
    /// Fails with std::system_error or StoreError; the old file is then whole.
    void Save(const std::string& name);

    /// The file of document `name` of the current game; empty without a game.
    std::filesystem::path FileOf(std::string_view name) const;

    /// The text an unreadable file keeps when it is moved aside, as in "<file>.unreadable".
    static constexpr std::string_view kAsideTag = "unreadable";

private:
    LocalDb() = default;
    void Write(const std::string& name, const Core::Json& document);

    std::filesystem::path folder_;
    std::string uuid_;
    bool hasGame_ = false;
    CacheDb cache_;
    /// Documents whose file failed to read in this game; moved aside before the first write.
    std::set<std::string, std::less<>> unreadable_;
};

/// A document's text as it is written to its file: indented JSON, UTF-8 with a byte-order mark.
std::string DocumentText(const Core::Json& document);

/// Reads a file's text as a document: blank text is the empty document; anything
/// that is not an object of arrays of objects fails with Core::JsonError.
Core::Json ParseDocument(std::string_view text);

}  // namespace Render::Database
