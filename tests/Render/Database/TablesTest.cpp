/*
 * Checks the rules for single values first, then the tables built on them. Value tests cover
 * strict equality, the text form of a value and time stamps. Table tests run on the temporary
 * store with a wall clock that moves only on Tick, so stamps can be compared exactly. They go from
 * the general row operations to the story log, save slots, settings and gallery, each of which
 * changes some general rule, such as which field identifies a row or what a new row is filled
 * with.
 */
#include <gmock/gmock.h>

#include <chrono>

#include "Render/Database/DataAccessObject.h"
#include "Render/Database/SysTables.h"
#include "Render/Database/Values.h"
#include "StoreFixture.h"
#include "Support/LogCapture.h"

using namespace Render::Database;
using Core::Json;

namespace {

TEST(Values, EqualityIsStrictAboutKinds) {
    struct Row {
        Json a, b;
        bool equal;
    };
    const Json parsedFive = Json::parse("5");  // the reader makes this unsigned
    // Numbers match within integers, signed or unsigned, but not between integer and float.
    // Objects and arrays are unequal even to an identical copy.
    for (const Row& row : std::initializer_list<Row>{
             {"1", 1, false},
             {1.0, 1, false},
             {parsedFive, 5, true},
             {parsedFive, -5, false},
             {2.5, 2.5, true},
             {true, "True", false},
             {nullptr, nullptr, true},
             {"a", "a", true},
             {"a", "A", false},
             {Json::object(), Json::object(), false},
             {Json::array({1}), Json::array({1}), false},
         }) {
        EXPECT_EQ(ValuesEqual(row.a, row.b), row.equal) << row.a.dump() << " vs " << row.b.dump();
    }
}

TEST(Values, TextOfAValue) {
    EXPECT_EQ(ValueText(Json(3)), "3");
    EXPECT_EQ(ValueText(Json(2.5)), "2.5");
    // A whole float loses its fraction, booleans are capitalised and null becomes an empty text.
    EXPECT_EQ(ValueText(Json(1.0)), "1");
    EXPECT_EQ(ValueText(Json(false)), "False");
    EXPECT_EQ(ValueText(Json(nullptr)), "");
    EXPECT_EQ(ValueText(Json("x")), "x");
}

TEST(Values, DateTimesShowAsMonthDayYearAndTime) {
    // A stamp of ours is in local time with its offset, so it shows with its own digits.
    using namespace std::chrono;
    // The local offset can move the stamp to another hour or day, so the expected text is cut from
    // the stamp itself: month at 5, day at 8, year at 0 and time at 11.
    const std::string stamp = FormatStamp(sys_days{year{2026} / 12 / 29} + hours{23} + minutes{18} + seconds{51});
    const std::string local =
        stamp.substr(5, 2) + "/" + stamp.substr(8, 2) + "/" + stamp.substr(0, 4) + " " + stamp.substr(11, 8);
    // A text that is not a full, valid date and time comes back unchanged. Seven fractional digits
    // pass and eight do not; a blank for the T, an offset without a colon or a date alone are also
    // left as they are.
    const std::pair<std::string, std::string> rows[] = {
        {stamp, local},
        {"2026-12-29T23:18:51.4600000Z", "12/29/2026 23:18:51"},
        {"2026-02-28T07:05:00", "02/28/2026 07:05:00"},
        {"2026-02-29T07:05:00", "2026-02-29T07:05:00"},                      // no such day
        {"2026-12-29T23:18:51.12345678Z", "2026-12-29T23:18:51.12345678Z"},  // eight fractional digits
        {"2026-12-29 23:18:51", "2026-12-29 23:18:51"},
        {"2026-12-29T23:18:51+0100", "2026-12-29T23:18:51+0100"},
        {"2026-12-29", "2026-12-29"},
    };
    for (const auto& [text, shown] : rows) EXPECT_EQ(ValueText(Json(text)), shown) << text;
}

TEST(Values, StampsAreIsoWithTrimmedFractionAndOffset) {
    using namespace std::chrono;
    const auto instant = sys_days{year{2024} / 5 / 1} + hours{5} + milliseconds{500};
    const std::string stamp = "[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:00";
    const std::string zone = "[+-][0-9]{2}:[0-9]{2}";
    EXPECT_THAT(FormatStamp(instant), testing::MatchesRegex(stamp + "\\.5" + zone));
    // 500 ms and 100 ns give .5000001, the seventh digit being the finest. Trailing zeros go, and
    // a zero fraction goes together with its point.
    EXPECT_THAT(FormatStamp(instant + nanoseconds{100}), testing::MatchesRegex(stamp + "\\.5000001" + zone));
    EXPECT_THAT(FormatStamp(sys_days{year{2024} / 5 / 1}), testing::MatchesRegex(stamp + zone));
}

class Tables : public Testing::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // The clock captures this fixture, so TearDown has to remove it before the object is gone.
        SetWallClock([this] { return now_; });
    }
    void TearDown() override {
        SetWallClock({});
        StoreTest::TearDown();
    }
    // Stamps made without a Tick in between are equal.
    void Tick() { now_ += std::chrono::seconds(1); }

    std::chrono::system_clock::time_point now_ = std::chrono::sys_days{std::chrono::year{2024} / 1 / 1};
};

TEST_F(Tables, FindByIdReadsTheIdAsTextWhileConditionsCompareStrictly) {
    DataAccessObject table("items");
    table.Set(Json::parse(R"([{"name": "none"}, {"id": "x", "name": "zero"}, {"id": "3", "name": "text"},
                              {"id": 3, "name": "integer"}])"));
    // The row with text "3" comes first and wins over the integer 3, as the id is read as text.
    EXPECT_EQ((*table.FindById(3))["name"], "text");
    // An id that is no number, here "x", counts as 0, while the row without an id is passed over
    // although it stands first.
    EXPECT_EQ((*table.FindById(0))["name"], "zero");
    EXPECT_EQ(table.FindById(4), nullptr);
    EXPECT_EQ((*table.FindOne({{"id", 3}}))["name"], "integer");
    EXPECT_EQ(table.FindOne({{"id", 3.0}}), nullptr);
    // An empty condition finds nothing, not the first row.
    EXPECT_EQ(table.FindOne(Json::object()), nullptr);
}

TEST_F(Tables, AnEmptyConditionSetChangesNothingButStillStoresTheTable) {
    DataAccessObject table("items");
    EXPECT_EQ(table.UpdateOne(Json::object(), {{"a", 1}}), nullptr);
    ASSERT_TRUE(LocalDb::Get("db")->contains("items"));
    EXPECT_TRUE(table.Get().empty());
    EXPECT_FALSE(table.DeleteOne(Json::object()));
}

TEST_F(Tables, InsertUpdateAndDeleteRows) {
    DataAccessObject table("items");
    table.Set(Json::parse(R"([{"id": "7"}, {"id": "junk"}])"));
    Json* row = table.InsertOne({{"name", "a"}});
    // The new id is one above the highest readable one: "7" gives 8, and "junk" does not disturb
    // the count.
    EXPECT_EQ((*row)["id"], 8);
    EXPECT_EQ((*row)["created_at"], (*row)["updated_at"]);

    EXPECT_EQ((*table.UpdateOne({{"id", 8}}, {{"name", "b"}, {"extra", true}}))["extra"], true);
    EXPECT_EQ(table.Get()[2]["name"], "b");
    EXPECT_EQ((*table.DeleteOne({{"name", "b"}}))["id"], 8);
    EXPECT_EQ(table.Get().size(), 2u);
}

TEST_F(Tables, StoryLogKeepsTheLatestHundredAndIdsKeepGrowing) {
    Sys::GameLog log;
    for (int i = 1; i <= 101; ++i) log.InsertOne({{"title", "t" + std::to_string(i)}});
    const Json& rows = log.Get();
    // The 101st row pushes out the oldest, so ids 2 to 101 remain.
    ASSERT_EQ(rows.size(), 100u);
    EXPECT_EQ(rows.front()["title"], "t2");
    EXPECT_EQ(rows.back()["id"], 101);
    log.DeleteOne({{"id", 101}});
    // The next id comes from the highest one left, 100, and not from the number of rows. With 99
    // rows a count would give 100, which is already taken.
    EXPECT_EQ((*log.InsertOne(Json::object()))["id"], 101);
}

TEST_F(Tables, TheStoryLogHasNoUpsert) {
    Testing::LogCapture capture;
    EXPECT_EQ(Sys::GameLog().UpdateOrCreateOne({{"id", 1}}, {{"id", 1}}), nullptr);
    EXPECT_TRUE(capture.Contains("Please override this method"));
    // The refused call does not even create the table, unlike UpdateOne on a general table.
    EXPECT_FALSE(LocalDb::Get("sys")->contains("game_log"));
}

TEST_F(Tables, SavingTwiceUnderOneKeyKeepsCreationAndRenewsTheUpdate) {
    Sys::Save slots;
    slots.UpdateOrCreateOne({{"key", "3"}}, {{"key", "3"}, {"snapshot", "a"}});
    // A copy, because the next call changes this row in place.
    const Json first = slots.Get()[0];
    Tick();
    slots.UpdateOrCreateOne({{"key", "3"}}, {{"key", "3"}, {"snapshot", "b"}});
    slots.UpdateOrCreateOne({{"key", "alpha"}}, {{"key", "alpha"}});
    const Json& rows = slots.Get();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]["snapshot"], "b");
    EXPECT_EQ(rows[0]["created_at"], first["created_at"]);
    EXPECT_NE(rows[0]["updated_at"], first["updated_at"]);
    EXPECT_FALSE(rows[0].contains("id"));
    // Save rows have no id, so here FindById looks at "key" and reads 3 as the text "3".
    EXPECT_EQ((*slots.FindById(3))["snapshot"], "b");
    slots.Clear();
    EXPECT_TRUE(slots.Get().empty());
}

TEST_F(Tables, ANewSettingsRowGetsEveryDefault) {
    // Defaults arrive as text: " +0.25 " is read despite blanks and sign, an empty or null one
    // falls back to 0.6, and "loud", which is no number, becomes 0.0.
    Sys::Env env({.music = " +0.25 ", .sound = "", .voice = "loud", .video = nullptr});
    // The language passed in is kept, but "cg" is 0 in the new row whatever the caller gave.
    Json row = *env.UpdateOrCreateOne({{"id", 1}}, {{"id", 1}, {"language", "en"}, {"cg", 9}});
    EXPECT_EQ(row["created_at"], FormatStamp(now_));
    row.erase("created_at");
    // Compared as text, so the order of the fields and 0.0 against 0 count too.
    EXPECT_EQ(row.dump(), Json::parse(R"({"id": 1, "language": "en", "cg": 0,
        "music": 0.25, "sound": 0.6, "voice": 0.0, "video": 0.6, "resolutionType": 1, "resolutionWidth": 1920,
        "resolutionHeight": 1080, "autoplay": 0, "autoplayDelay": 1000, "checkpoint": 0,
        "autoplayByType": "typewritingAndVoice", "autoplayAdditionalDelay": 2000, "playtime": 0,
        "playtimeMs": 0})")
                              .dump());
}

TEST_F(Tables, UpdatingTheSettingsKeepsWhatTheRowHoldsAndFillsWhatItLacks) {
    Sys::Env env;
    env.Set(Json::parse(R"([{"id": 1, "language": "en", "playtime": 42, "playtimeMs": 900,
                             "autoplayByType": "typewriting"}])"));
    // An existing row keeps its own fields, takes the passed ones and gets defaults only for those
    // it lacks, such as "checkpoint".
    Json* row = env.UpdateOrCreateOne({{"id", 1}}, {{"id", 1}, {"language", "ja"}, {"selectLanguage", "ja"}});
    EXPECT_EQ((*row)["language"], "ja");
    EXPECT_EQ((*row)["playtime"], 42);
    EXPECT_EQ((*row)["playtimeMs"], 900);
    EXPECT_EQ((*row)["autoplayByType"], "typewriting");
    EXPECT_EQ((*row)["checkpoint"], 0);
    EXPECT_EQ((*row)["autoplayAdditionalDelay"], 2000);
    EXPECT_TRUE(row->contains("updated_at"));
    EXPECT_EQ(env.Get().size(), 1u);
}

TEST_F(Tables, GalleryUnlocks) {
    Sys::Cg cg;
    cg.Set(Json::parse(R"([{"id": "1", "unlock": true}, {"id": "2", "unlock": " TRUE "}, {"id": "3"}])"));
    EXPECT_TRUE(cg.IsUnlock(1));
    // Text counts as true regardless of case and surrounding blanks; a row without "unlock" is
    // locked.
    EXPECT_TRUE(cg.IsUnlock(2));
    EXPECT_FALSE(cg.IsUnlock(3));
    EXPECT_FALSE(cg.IsUnlock(4));

    Sys::Env().Set(Json::parse(R"([{"id": 1, "cg": "1"}])"));
    // The "cg" setting opens the whole gallery, so row 3 counts as unlocked without being changed.
    EXPECT_TRUE(cg.IsUnlock(3));
    // The setting has to be off again first, or IsUnlock would stay true after the reset.
    Sys::Env().Set(Json::parse(R"([{"id": 1, "cg": 0}])"));
    cg.Reset();
    EXPECT_FALSE(cg.IsUnlock(1));
    // Reset also writes the field into a row that never had it.
    EXPECT_EQ(cg.Get()[2]["unlock"], false);
}

}  // namespace
