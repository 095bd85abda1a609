/*
 * Exercises the path-based database on a real store in a temporary folder. A path such as "hp" is
 * completed to database, table, field and row id; reads then fall back to schema defaults or
 * translations, and writes are converted and bounded by the schema. Further tests cover language
 * settings, save slots, the CG gallery and database jobs. The system tables are also reached
 * directly through Sys, to prepare rows or to see what a call stored.
 */
#include "Render/Models/Db.h"

#include "DbFixture.h"
#include "Render/Database/SysTables.h"
#include "Render/Models/I18n.h"
#include "Support/LogCapture.h"

using Core::Json;
using Render::Models::Db;
namespace Sys = Render::Database::Sys;

namespace {

// A game with two typed tables and a gallery of two CGs.
constexpr const char* kGame = R"({
  "app": {"uuid": "db-game", "default_lang": "en",
          "meta": {"render": {"initSysVolume": {"music": "0.8", "sound": "x"}}}},
  "cg": [{"uuid": "cg-a", "name": "A"}, {"uuid": "cg-b", "name": "B"}],
  "db": {
    "base": {"items": {"properties": {
        "hp": {"type": "integer", "minimum": 0, "maximum": "100", "default": 10},
        "name": {"type": "string", "maxLength": 3},
        "title": {"type": "string"},
        "note": {"default": "unset"},
        "free": {"type": "any"}}},
      "default": [{"id": 1, "hp": 50, "title": "Knight",
                   "t": [{"key": "title", "lang": "ja", "value": "騎士"}]}]},
    "env": {"items": {"properties": {"music": {"type": "integer", "maximum": 1}}}}
  }})";

// Replaces the fixture's minimal game with kGame, so that a test starts with hp 50, the title
// "Knight" and two gallery entries.
class Database : public Testing::GameTest {
protected:
    void SetUp() override {
        // The base set-up must run first: it chooses the data folder in which Play opens the
        // store.
        GameTest::SetUp();
        Play(kGame);
    }
};

TEST_F(Database, PathsAreCompletedToFourParts) {
    struct Row {
        const char* path;
        const char* completed;
    };
    // Missing parts are filled in from both ends: "score" gains db and base in front and row 1
    // behind, "player.hp" gains db and 1. Five parts are too many and give an empty path. Signs
    // and blanks are dropped from a name, while letters of other scripts and the slash of a
    // function call are kept.
    for (const Row& row : std::initializer_list<Row>{
             {"score", "db.base.score.1"},
             {"player.hp", "db.player.hp.1"},
             {"sys.env.music", "sys.env.music.1"},
             {"sys.save.snapshot.3", "sys.save.snapshot.3"},
             {"a.b.c.d.e", ""},
             {"$sc ore!{}", "db.base.score.1"},
             {"", "db.base..1"},
             {"名前", "db.base.名前.1"},
             {"sys.game_log./count", "sys.game_log./count.1"},
         }) {
        EXPECT_EQ(Db::FormatPath(row.path), row.completed) << row.path;
    }
    const auto parsed = Db::PathParse("sys.save.snapshot.3");
    EXPECT_EQ(parsed.dbName, "sys");
    EXPECT_EQ(parsed.tableName, "save");
    EXPECT_EQ(parsed.fieldName, "snapshot");
    EXPECT_EQ(parsed.id, 3);
    // A path with too many parts is reported by an empty database name, not by an exception.
    EXPECT_EQ(Db::PathParse("a.b.c.d.e").dbName, "");
}

TEST_F(Database, ReadsApplyTheSchemaDefaults) {
    EXPECT_EQ(Db::Get("hp"), Json(50));
    EXPECT_EQ(Db::Get("note"), Json("unset"));  // missing from the row: the schema default
    EXPECT_EQ(Db::Get("name"), std::nullopt);   // no default
    EXPECT_EQ(Db::Get(""), std::nullopt);
    EXPECT_EQ(Db::Get("base.hp.2"), std::nullopt);
    EXPECT_EQ(Db::Get("sys.env.nothing"), std::nullopt);
    // An unknown database, table or field and a malformed path all read as nothing, without
    // raising.
    EXPECT_EQ(Db::Get("other.hp"), std::nullopt);
    EXPECT_EQ(Db::Get("web.env.music"), std::nullopt);
    EXPECT_EQ(Db::Get("sys.unknown.x"), std::nullopt);
    EXPECT_EQ(Db::Get("a.b.c.d.e"), std::nullopt);
}

TEST_F(Database, RowCounts) {
    EXPECT_EQ(Db::Get("sys.game_log./count"), Json(0));
    Sys::GameLog().InsertOne(Json::object());
    Sys::GameLog().InsertOne(Json::object());
    EXPECT_EQ(Db::Get("sys.game_log./count"), Json(2));
    // Counting the rows of a table that does not exist gives 0, not nothing.
    EXPECT_EQ(Db::Get("missing./count"), Json(0));
    Testing::LogCapture log;
    // What follows the slash is taken as a function name; an unknown one is logged and yields no
    // value.
    EXPECT_EQ(Db::Get("hp/x"), std::nullopt);
    EXPECT_TRUE(log.Contains("funcName not found!"));
}

TEST_F(Database, IntegerFieldsAreReadLenientlyAndBounded) {
    struct Row {
        Json written;
        int stored;
    };
    // The bounds are 0 and 100, the upper one written as text in the schema. "150" is cut to 100
    // and "-5" raised to 0; "12px" gives its leading digits, 7.9 loses its fraction, and "none"
    // and true become 0.
    for (const Row& row : std::initializer_list<Row>{
             {"150", 100}, {"-5", 0}, {"12px", 12}, {"none", 0}, {42, 42}, {7.9, 7}, {true, 0}}) {
        EXPECT_EQ(Db::Set("hp", row.written), Json(row.stored)) << row.written.dump();
        EXPECT_EQ(Db::Get("hp"), Json(row.stored)) << row.written.dump();
    }
    // An array has no integer reading, so the write is refused instead of storing 0.
    EXPECT_EQ(Db::Set("hp", Json::array({1})), std::nullopt);
}

TEST_F(Database, TextFieldsAreCutToTheirLength) {
    struct Row {
        Json written;
        Json stored;
    };
    // The limit of 3 counts an emoji as two units. "a😀b" keeps 1 + 2 = 3 units, while in "ab😀" the
    // emoji would end at unit 4 and is dropped whole, never split. A number within the limit stays
    // a number (7), but a cut one becomes text: 12345 gives "123".
    for (const Row& row : std::initializer_list<Row>{{"abcdef", "abc"},
                                                     {12345, "123"},
                                                     {"ab", "ab"},
                                                     {7, 7},
                                                     {"騎士です", "騎士で"},
                                                     {"a😀b", "a😀"},
                                                     {"ab😀", "ab"}}) {
        EXPECT_EQ(Db::Set("name", row.written), row.stored) << row.written.dump();
        EXPECT_EQ(Db::Get("name"), row.stored) << row.written.dump();
    }
}

TEST_F(Database, UntypedGameFieldsAreNotWritten) {
    // A game field needs a type to be writable. "note" has only a default and "unknown" is not in
    // the schema, so both are refused, while "free", typed "any", takes even an object unchanged.
    EXPECT_EQ(Db::Set("note", "x"), std::nullopt);
    EXPECT_EQ(Render::Database::DataAccessObject("base").Get()[0]["note"], "unset");  // the default stays
    EXPECT_EQ(Db::Set("unknown", 1), std::nullopt);
    EXPECT_EQ(Db::Set("free", Json{{"any", "thing"}}), (Json{{"any", "thing"}}));
    EXPECT_EQ(Db::Set("base.hp.2", 1), std::nullopt);  // no such row
}

TEST_F(Database, SystemWritesCreateWhatTheyNeed) {
    Db::SetLanguage("en", "");  // as the engine does at start
    EXPECT_EQ(Db::Set("sys.env.checkpoint", "chapter 2"), Json("chapter 2"));
    const Json* settings = Sys::Env().FindOne({{"id", 1}});
    // Stops the test here if the row is missing, since the next lines dereference the pointer.
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ((*settings)["checkpoint"], "chapter 2");
    // The volumes come along with the settings row: music is read from the text "0.8", sound
    // becomes 0.0 because "x" is no number, and voice, which the document does not mention, gets
    // 0.6.
    EXPECT_EQ((*settings)["music"], 0.8);
    EXPECT_EQ((*settings)["sound"], 0.0);
    EXPECT_EQ((*settings)["voice"], 0.6);

    // A system table sharing its name with a game table takes that table's rules.
    EXPECT_EQ(Db::Set("sys.env.music", "5"), Json(1));
    // No rule exists for volumeX, and a system field is then stored as given, where a game field
    // would be refused.
    EXPECT_EQ(Db::Set("sys.env.volumeX", 0.3), Json(0.3));
    EXPECT_EQ(Db::Get("sys.env.volumeX"), Json(0.3));
}

TEST_F(Database, TextsAreTranslatedByTheirRow) {
    EXPECT_EQ(Db::Get("title", true), Json("Knight"));  // no language stored yet
    Db::SetLanguage("ja", "ja");
    // The text comes from the "t" list inside the row, matched by field and language. Passing
    // false returns the stored text whatever the language, and a field without a translation, like
    // hp, is returned as it is.
    EXPECT_EQ(Db::Get("title", true), Json("騎士"));
    EXPECT_EQ(Db::Get("title", false), Json("Knight"));
    EXPECT_EQ(Db::Get("hp", true), Json(50));
}

TEST_F(Database, ChangingTheLanguageKeepsTheOtherSettings) {
    EXPECT_EQ(Db::GetLanguage(), std::nullopt);
    Db::SetLanguage("en", "");
    Db::Set("sys.env.playtime", 120);
    Db::Set("sys.env.checkpoint", "c1");
    // The call returns the whole settings row, so the fields written before can be checked beside
    // the new language.
    const Json row = Db::SetLanguage("ja", "ja");
    EXPECT_EQ(row["language"], "ja");
    EXPECT_EQ(row["selectLanguage"], "ja");
    EXPECT_EQ(row["playtime"], 120);
    EXPECT_EQ(row["checkpoint"], "c1");
    EXPECT_EQ(Db::GetLanguage(), "ja");
    EXPECT_EQ(Render::Models::I18n::Locale(), "ja");
}

TEST_F(Database, SaveAndLoadASlot) {
    Db::SetCurrentSceneUuid("scene-7");
    // A snapshot of blanks only is replaced by the placeholder, which the saved slot then carries
    // too.
    EXPECT_EQ(Db::SetCurrentSnapshot("  "), std::string(Db::kEmptySnapshot));
    Db::Set("hp", 30);
    Sys::GameLog().InsertOne({{"title", "before the save"}});
    Db::Save("1");
    Db::Save("1");
    Db::Save("2");
    // The second save under "1" replaced the first, so three saves leave two slots.
    EXPECT_EQ(Sys::Save().Get().size(), 2u);

    // These changes come after the save, and loading must undo them: hp returns from 99 to 30 and
    // the story log from two rows to one.
    Db::Set("hp", 99);
    Sys::GameLog().InsertOne({{"title", "after the save"}});
    const auto slot = Db::Load("1");
    ASSERT_TRUE(slot);
    EXPECT_EQ((*slot)["currentSceneUuid"], "scene-7");
    EXPECT_EQ((*slot)["snapshot"], std::string(Db::kEmptySnapshot));
    EXPECT_EQ(Db::Get("hp"), Json(30));
    EXPECT_EQ(Db::Get("sys.game_log./count"), Json(1));
    // Slots are rows of a system table, so a path reaches them too; the last part is the row id.
    EXPECT_EQ(Db::Get("sys.save.currentSceneUuid.2"), Json("scene-7"));

    Db::Set("hp", 99);
    // Loading an unknown slot must not touch the running game, so hp stays at 99.
    EXPECT_EQ(Db::Load("no such slot"), std::nullopt);
    EXPECT_EQ(Db::Get("hp"), Json(99));
}

TEST_F(Database, ASlotWithoutAStoryLogEmptiesIt) {
    // Slot "k" holds game tables but no story log, so loading it empties the current log rather
    // than keeping its one row. Slot "bare" has no game data at all and cannot be loaded.
    Sys::Save().Set(Json::parse(R"([{"key": "k", "app": {"db": {"base": [{"id": 1, "hp": 5}]}}}, {"key": "bare"}])"));
    Sys::GameLog().InsertOne(Json::object());
    ASSERT_TRUE(Db::Load("k"));
    EXPECT_EQ(Db::Get("hp"), Json(5));
    EXPECT_EQ(Db::Get("sys.game_log./count"), Json(0));
    EXPECT_EQ(Db::Load("bare"), std::nullopt);
}

TEST_F(Database, SavedSoundsAreKeptUntilTheNextSaveNamesSome) {
    auto sounds = Render::Structs::MakeList<Render::Structs::Game::Element>();
    sounds->emplace_back().type = "music";
    Db::Save("1", &sounds);
    // No sounds are passed this time, so the slot gets those of the previous save.
    Db::Save("2");
    EXPECT_EQ((*Db::HasSaveKey("2"))["sounds"][0]["type"], "music");
}

TEST_F(Database, TheGalleryIsRebuiltKeepingUnlocksByUuid) {
    Db::SetCgUnlock("cg-b");
    Db::SetCgUnlock("");
    // The system tables are written out before Play destroys the store and opens it again under
    // the same uuid, "db-game".
    Render::Database::LocalDb::Instance().Save("sys");
    Play(R"({"app": {"uuid": "db-game"}, "cg": [{"uuid": "cg-new"}, {"uuid": "cg-a"}, {"uuid": "cg-b"}]})");
    const Json& rows = Sys::Cg().Get();
    ASSERT_EQ(rows.size(), 3u);
    // Ids are given anew from the document's order, as texts. "cg-b" moves from second to third
    // place and still keeps its unlock, because rows are matched by uuid and not by id.
    EXPECT_EQ(rows[0]["id"], "1");
    EXPECT_EQ(rows[2]["id"], "3");
    EXPECT_EQ(rows[2]["uuid"], "cg-b");
    EXPECT_EQ(rows[2]["unlock"], true);
    EXPECT_EQ(rows[1]["unlock"], false);
    EXPECT_TRUE(rows[0].contains("thumbUrl"));
    // The lookup compares types as well as values: the number 3 does not find the text "3".
    EXPECT_EQ(Sys::Cg().FindOne({{"id", 3}}), nullptr);
    EXPECT_NE(Sys::Cg().FindOne({{"id", "3"}}), nullptr);
}

TEST_F(Database, ReinstallingTheSchemaResetsTheGameAndTheStoryLog) {
    Db::Set("hp", 1);
    Sys::GameLog().InsertOne(Json::object());
    // This table is not part of the schema, so the reinstall leaves it alone while "base" goes
    // back to its defaults and the story log is emptied.
    Render::Database::DataAccessObject("extra").Set(Json::array({{{"id", 1}}}));
    Db::Install(Render::Models::Game::StaticData().db);
    EXPECT_EQ(Db::Get("hp"), Json(50));
    EXPECT_EQ(Db::Get("sys.game_log./count"), Json(0));
    EXPECT_EQ(Render::Database::DataAccessObject("extra").Get().size(), 1u);
}

TEST_F(Database, ADbJobWritesItsExpandedSource) {
    auto job = Render::Structs::FromJson<Render::Structs::Game::Job>(
        Json::parse(R"({"type": "db", "to": "hp", "from": {"from": "=${gain}+1"}})"));
    auto parameters = Params({{"gain", 200}});
    // The job returns the expanded text, 200 + 1 = "201", while the field holds the bounded value
    // 100.
    EXPECT_EQ(Db::RunJob(job, parameters), "201");
    EXPECT_EQ(Db::Get("hp"), Json(100));
    // A job without a target writes nothing and returns nothing.
    job.to = nullptr;
    EXPECT_EQ(Db::RunJob(job, parameters), std::nullopt);
}

}  // namespace
