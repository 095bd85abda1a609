/*
 * Runs the JSON document store against real files in a temporary folder. Rows set through a
 * DataAccessObject go into the document in memory, Save writes that document out, and Restart
 * drops the memory so that the next read has to come from the file. All tests share the one
 * LocalDb instance, which the fixture points at a fresh game each time. Several tests write the
 * file by hand first, and do so before the first read, because a document already in memory would
 * hide it.
 */
#include "Render/Database/LocalDb.h"

#include <csignal>
#include <sys/resource.h>

#include "Render/Database/DataAccessObject.h"
#include "StoreFixture.h"
#include "Support/LogCapture.h"

using Render::Database::DataAccessObject;
using Render::Database::LocalDb;
using Render::Database::StoreError;
namespace fs = std::filesystem;

namespace {

using LocalDbTest = Testing::StoreTest;

Core::Json SysTable(const std::string& table) { return DataAccessObject("sys", table).Get(); }

TEST_F(LocalDbTest, SavedDocumentReadsBackAfterARestart) {
    DataAccessObject("sys", "env").Set(Core::Json::parse(R"([{"id": 1, "music": 1.0, "language": "ja"}])"));
    LocalDb::Instance().Save("sys");
    Restart();
    const Core::Json rows = SysTable("env");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]["language"], "ja");
    // The kinds have to survive as well as the values, because conditions on rows treat 1.0 and 1
    // as different.
    EXPECT_TRUE(rows[0]["music"].is_number_float());
    EXPECT_TRUE(rows[0]["id"].is_number_integer());
}

TEST_F(LocalDbTest, FileIsIndentedUtf8WithAByteOrderMark) {
    DataAccessObject("sys", "env").Set(Core::Json::parse(R"([{"id": 1, "music": 1.0}])"));
    LocalDb::Instance().Save("sys");
    EXPECT_EQ(SysFileText(),
              "\xEF\xBB\xBF{\n  \"env\": [\n    {\n      \"id\": 1,\n      \"music\": 1.0\n    }\n  ]\n}");
}

TEST_F(LocalDbTest, BlanksAroundTheJsonDoNotHideTheSaves) {
    WriteSysFile("\xEF\xBB\xBF \n{\"save\": [{\"key\": \"1\"}]}\r\n");
    ASSERT_EQ(SysTable("save").size(), 1u);
    // Saving and reading again shows that the row was really taken in, and not replaced by an
    // empty document.
    LocalDb::Instance().Save("sys");
    Restart();
    EXPECT_EQ(SysTable("save").size(), 1u);
}

TEST_F(LocalDbTest, MissingOrBlankFileIsAnEmptyDocumentWithoutALine) {
    for (const char* text : {"", "  \n", "\xEF\xBB\xBF"}) {
        // Memory is dropped before each text is written, so every round reads its own file.
        Restart();
        WriteSysFile(text);
        Testing::LogCapture log;
        EXPECT_TRUE(LocalDb::Get("sys")->empty()) << text;
        EXPECT_TRUE(log.Lines().empty()) << text;
    }
    fs::remove(SysFile());
    Restart();
    EXPECT_TRUE(LocalDb::Get("sys")->empty());
}

TEST_F(LocalDbTest, UnreadableFileIsLoggedOnEachReadAndMovedAsideBeforeItIsOverwritten) {
    const std::string broken = "{\"save\": [{\"key\": \"1\"}";  // cut off
    WriteSysFile(broken);
    // With this name already taken, the broken file has to go to ".unreadable.1" and leave the
    // older one alone.
    std::ofstream(SysFile().string() + ".unreadable") << "an older one";
    {
        Testing::LogCapture log;
        EXPECT_TRUE(LocalDb::Get("sys")->empty());
        // The second read logs again: a failed read is not remembered as an empty document.
        EXPECT_TRUE(LocalDb::Get("sys")->empty());
        EXPECT_EQ(log.Errors(), 2u);
        EXPECT_TRUE(log.Contains("query=sys"));
    }
    Testing::LogCapture log;
    DataAccessObject("sys", "env").Set(Core::Json::parse(R"([{"id": 1}])"));
    LocalDb::Instance().Save("sys");
    const fs::path aside = SysFile().string() + ".unreadable.1";
    EXPECT_EQ(Core::ReadFile(aside), broken);
    EXPECT_EQ(Core::ReadFile(SysFile().string() + ".unreadable"), "an older one");
    EXPECT_TRUE(log.Contains(aside.string()));
    Restart();
    EXPECT_EQ(SysTable("env").size(), 1u);
}

TEST_F(LocalDbTest, DocumentsOfTheWrongShapeAreUnreadable) {
    // In turn: no object at the top, a table that is no array, a row that is no object, no JSON at
    // all, and text after the end.
    for (const char* text : {"[1, 2]", "{\"env\": 3}", "{\"env\": [1]}", "not json", "{\"env\": []} trailing"}) {
        Restart();
        WriteSysFile(text);
        Testing::LogCapture log;
        EXPECT_TRUE(LocalDb::Get("sys")->empty()) << text;
        EXPECT_EQ(log.Errors(), 1u) << text;
    }
}

TEST_F(LocalDbTest, AFailedWriteLeavesTheOldFileAndReachesTheCaller) {
    DataAccessObject("sys", "env").Set(Core::Json::parse(R"([{"id": 1}])"));
    LocalDb::Instance().Save("sys");
    const std::string before = SysFileText();
    DataAccessObject("sys", "save").Set(Core::Json::parse(R"([{"key": "1", "snapshot": "a long enough text"}])"));

    // A file size limit fails the write as a full disk would, also for root.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    ::getrlimit(RLIMIT_FSIZE, &previous);
    rlimit tiny = previous;
    // Only the soft limit drops, since a process without privileges could not raise a lowered hard
    // limit again. Sixteen bytes are fewer than the document needs.
    tiny.rlim_cur = 16;
    ::setrlimit(RLIMIT_FSIZE, &tiny);
    EXPECT_THROW(LocalDb::Instance().Save("sys"), std::system_error);
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(SysFileText(), before);
}

TEST_F(LocalDbTest, AUuidThatWouldLeaveTheDataFolderMakesTheGameUnreadable) {
    for (const char* uuid : {"../escape", "a/b", "/etc/x", "..\\x"}) {
        EXPECT_THROW(LocalDb::Init(uuid), StoreError) << uuid;
        // After a refused id there is no path at all, so a Save cannot land in the previous game's
        // file.
        EXPECT_TRUE(LocalDb::Instance().FileOf("sys").empty());
        EXPECT_THROW(LocalDb::Instance().Save("sys"), StoreError);
    }
    // Leading dots alone are fine, as the name holds no separator.
    LocalDb::Init("..dotted.uuid");
    EXPECT_EQ(LocalDb::Instance().FileOf("sys"), folder_ / "..dotted.uuid-sys");
    EXPECT_FALSE(fs::exists(folder_.parent_path() / "escape-sys"));
}

TEST_F(LocalDbTest, InitPointsAtAnotherGameAndForgetsWhatMemoryHeld) {
    DataAccessObject("sys", "env").Set(Core::Json::parse(R"([{"id": 1, "language": "en"}])"));
    LocalDb::Instance().Save("sys");
    std::ofstream(folder_ / "other-sys") << R"({"env": [{"id": 1, "language": "th"}]})";

    LocalDb::Instance().Destroy();
    LocalDb::Init("other");
    EXPECT_EQ(SysTable("env")[0]["language"], "th");
    // No Destroy comes before this Init, so it has to drop the other game's rows itself; otherwise
    // "th" would still be read.
    LocalDb::Init(kGame);
    EXPECT_EQ(SysTable("env")[0]["language"], "en");
}

TEST_F(LocalDbTest, InsertWritesOnlyANewFileAndDeleteRemovesIt) {
    auto& store = LocalDb::Instance();
    WriteSysFile(R"({"env": []})");
    store.Insert("sys", std::make_shared<Core::Json>(Core::Json::parse(R"({"cg": []})")));
    // The file stays as it was while memory already holds the new document.
    EXPECT_EQ(SysFileText(), R"({"env": []})");
    EXPECT_TRUE(LocalDb::Get("sys")->contains("cg"));

    store.Delete("sys");
    EXPECT_FALSE(fs::exists(SysFile()));
    store.Insert("sys", std::make_shared<Core::Json>(Core::Json::parse(R"({"cg": []})")));
    EXPECT_TRUE(fs::exists(SysFile()));
}

TEST_F(LocalDbTest, TheGameVariablesAreReadFromTheirFileWhenThereIsOne) {
    std::ofstream(folder_ / (std::string(kGame) + "-db")) << R"({"base": [{"id": 1, "hp": 5}]})";
    // Without a store name the table belongs to "db", hence the file ending in "-db".
    EXPECT_EQ(DataAccessObject("base").Get()[0]["hp"], 5);
}

}  // namespace
