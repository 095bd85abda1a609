// The "sys" file of a game (save slots, settings, gallery, story log) as a past
// run, an older version or a damaged disk left it in the data folder. It is read
// as a game start reads it, changed as play changes it and saved; whatever was
// saved must read back.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>

#include "Core/File.h"
#include "Core/Json.h"
#include "Core/Log.h"
#include "Render/Database/LocalDb.h"
#include "Render/Database/SysTables.h"
#include "Render/Database/Values.h"
#include "Render/Models/Db.h"

namespace fs = std::filesystem;
using namespace Render;

namespace {

struct DataFolder {
    DataFolder() : path(fs::temp_directory_path() / ("quillo-fuzz-sys-" + std::to_string(::getpid()))) {
        fs::create_directories(path);
        Database::LocalDb::SetDataFolder(path);
    }
    ~DataFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path path;
};

void ReadAsAStartDoes() {
    using Models::Db;
    Db::GetLanguage();
    for (const char* path : {"sys.env.selectLanguage.1", "sys.env.resolutionType.1", "sys.env.playtime.1",
                             "sys.env.playtimeMs.1", "sys.env.autoplay.1", "sys.env.autoplayByType.1",
                             "sys.env.music.1", "sys.cg./count.1", "sys.game_log.text.2", "sys.save.key.1"}) {
        Db::Get(path);
        Db::Get(path, true);
    }
    Database::Sys::Env::VolumeOf(Database::ValueText(Db::Get("sys.env.music.1").value_or(nullptr)));
    Database::Sys::Cg gallery;
    gallery.IsUnlock(1);
    // Every slot the file names, as the load screen offers them.
    const Core::Json slots = Database::Sys::Save().Get();
    for (const auto& slot : slots) {
        if (!slot.contains("key")) continue;
        const std::string key = Database::ValueText(slot["key"]);
        Db::HasSaveKey(key);
        Db::Load(key);
    }
}

void ChangeAsPlayDoes() {
    using Models::Db;
    Db::SetLanguage("en", "en");
    Db::SetCgUnlock(Core::Text("cg-1"));
    Db::Set("sys.env.playtime.1", 61);
    Db::Set("sys.env.music.1", "0.5");
    Database::Sys::GameLog().InsertOne({{"text", "a line"}});
    Db::SetCurrentSceneUuid("scene");
    Db::Save("2");
    Database::Sys::Cg().Reset();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    static Core::Log::ScopedSink quiet([](Core::LogLevel, std::string_view) {});
    static DataFolder folder;
    Database::LocalDb::Init("fuzz");
    auto& store = Database::LocalDb::Instance();
    const fs::path file = store.FileOf("sys");
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
    }
    ReadAsAStartDoes();
    ChangeAsPlayDoes();
    store.Save("sys");

    const auto saved = Core::ReadFile(file);
    if (!saved) std::abort();
    try {
        Database::ParseDocument(*saved);
    } catch (const Core::JsonError&) {
        std::abort();  // a save that the next start cannot read
    }
    // The unreadable original, moved aside, is not this game's business any more.
    for (const auto& entry : fs::directory_iterator(folder.path)) {
        if (entry.path() != file) fs::remove(entry.path());
    }
    return 0;
}
