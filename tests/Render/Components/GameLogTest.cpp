// The game log: which rows it shows in which order, how they are stacked, and
// how far wheel and drags may scroll them.
#include <filesystem>
#include <unistd.h>

#include "Render/Components/EffectStage.h"
#include "Render/Components/LumGameLog.h"
#include "Render/Components/LumText.h"
#include "Render/Database/DataAccessObject.h"
#include "Render/Database/LocalDb.h"
#include "Render/Models/AppStatics.h"
#include "Render/Utils/Number.h"

namespace Testing {
namespace {

using Render::Components::GameObjects::LumGameLog;

// Fixture with a fresh local database in its own folder and at most one log on the stage. Rows are
// written with Rows first and the log is built by Show afterwards, because it fills itself from
// the database while it is created.
class GameLog : public EffectStage {
protected:
    void SetUp() override {
        EffectStage::SetUp();
        Render::EngineConfig::config.width = 1920;
        Render::EngineConfig::config.height = 1080;
        // The process id keeps test processes running side by side out of each other's folders.
        folder_ = std::filesystem::temp_directory_path() / ("quillo-gamelog-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        Render::Database::LocalDb::SetDataFolder(folder_);
        // The instance is dropped after the folder changes and before Init, so that nothing an
        // earlier test loaded is carried over into this database.
        Render::Database::LocalDb::Instance().Destroy();
        Render::Database::LocalDb::Init("log-game");
        LumGameLog::HideQuickPlayRing = [this] { ++ringsHidden_; };
        Render::EnginePlayState::preventQuickPlay = false;
    }
    void TearDown() override {
        if (log_) log_->Destroy();
        log_.reset();
        // The callback captures this fixture, so it must be emptied before the fixture goes away.
        // The log is destroyed first, while the stage it belongs to still exists, and the database
        // is closed before its folder is removed.
        LumGameLog::HideQuickPlayRing = {};
        Render::Database::LocalDb::Instance().Destroy();
        std::filesystem::remove_all(folder_);
        EffectStage::TearDown();
    }

    static void Rows(int count, const std::string& content = "said") {
        auto rows = Core::Json::array();
        for (int id = 1; id <= count; ++id) {
            rows.push_back({{"id", id}, {"title", "T" + std::to_string(id)}, {"content", content}});
        }
        Render::Database::DataAccessObject("sys", "game_log").Set(rows);
    }

    /// A log 800 x 600 with its top-left corner at web (560, 240), fonts of size 20.
    LumGameLog& Show(const std::string& first, const std::string& order, const std::string& resultOrder) {
        // The box is centred on the 1920 x 1080 stage: 560 + 800 / 2 = 960 and 240 + 600 / 2 =
        // 540.
        Core::Json record = {{"_cid", "log"},
                             {"type", "gameLog"},
                             {"x", "560"},
                             {"y", "240"},
                             {"gameLogFirst", first},
                             {"gameLogOrder", order},
                             {"gameLogResultOrder", resultOrder},
                             {"style", {{"width", "800"}, {"height", "600"}}},
                             {"titleStyle", {{"fontSize", "20"}}},
                             {"contentStyle", {{"fontSize", "20"}}}};
        log_ = std::make_shared<LumGameLog>(scene_, Render::Structs::FromJson<Element>(record));
        log_->GetGameObject().SetParent(canvas_);
        return *log_;
    }

    static std::vector<std::string> Titles(const LumGameLog& log) {
        std::vector<std::string> titles;
        // Each entry takes two places in the list, its title and then its content, so a step of
        // two visits the titles only.
        for (size_t i = 0; i < log.Rows().size(); i += 2) titles.push_back(log.Rows()[i]->GetPrevText());
        return titles;
    }
    // The row index counts titles and contents alike, so the second entry's title is row 2. This y
    // grows upwards, unlike the web y of the records.
    static double Top(const LumGameLog& log, size_t row) {
        return log.Rows()[row]->GetGameObject().AnchoredPosition().y;
    }

    std::filesystem::path folder_;
    std::shared_ptr<LumGameLog> log_;
    int ringsHidden_ = 0;
};

TEST_F(GameLog, ChoosesAndOrdersItsRows) {
    Rows(30);
    struct Row {
        const char* first;
        const char* order;
        const char* resultOrder;
        std::vector<int> ids;
    };
    // The order decides which end of the log is taken, and the result order then sorts only what
    // was taken. With 10, asc and desc, ids 1 to 10 are chosen and shown from 10 down to 1. An
    // unknown result order keeps the order of choice, an unknown order takes the newest, and an
    // empty count reads as 0.
    for (const Row& row : {Row{"10", "asc", "desc", {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}},
                           Row{"10", "desc", "asc", {21, 22, 23, 24, 25, 26, 27, 28, 29, 30}},
                           Row{"3", "desc", "as it is", {30, 29, 28}}, Row{"3", "newest", "asc", {28, 29, 30}},
                           Row{"0", "asc", "asc", {}}, Row{"", "asc", "asc", {}}}) {
        SCOPED_TRACE(std::string(row.first) + " " + row.order + " " + row.resultOrder);
        std::vector<int> ids;
        for (const auto& shown :
             LumGameLog::GetGameLog(Render::Utils::Number::FromString(row.first), row.order, row.resultOrder)) {
            ids.push_back(shown["id"].get<int>());
        }
        EXPECT_EQ(ids, row.ids);
    }
    auto& log = Show("3", "desc", "desc");
    EXPECT_EQ(Titles(log), (std::vector<std::string>{"T30", "T29", "T28"}));
    log.Render(nullptr, false, false);
    EXPECT_EQ(log.Rows().size(), 6u) << "a second render replaces the rows";
}

TEST_F(GameLog, RowsStackByTheHeightOfTheirLines) {
    Rows(2, "first line\nsecond line");
    auto& log = Show("2", "asc", "desc");
    ASSERT_EQ(log.Rows().size(), 4u);
    // One title line and two content lines at font size 20, then the gap of 50.
    EXPECT_NEAR(Top(log, 0) - Top(log, 2), 22.6 + 45.2 + 50, 1e-3);
    // Each row's record also holds its place as text in web coordinates, where y grows downwards,
    // so the differences are taken the other way round.
    const auto web = [&](size_t row) { return Render::Utils::Float::FromString(log.Rows()[row]->GetConfig().y); };
    EXPECT_NEAR(web(1) - web(0), 22.6, 1e-3) << "the content starts below its title";
    EXPECT_NEAR(web(2) - web(0), 117.8, 1e-3);
}

TEST_F(GameLog, ScrollingStopsAtTheFirstAndLastRows) {
    Rows(10);
    auto& log = Show("10", "asc", "desc");
    // A positive notch moves towards earlier rows. At the first row it only brings the log to its
    // limit, which gives a known starting point for the steps below.
    log.OnMouseWheel(1);
    const double start = Top(log, 0);
    EXPECT_NEAR(start, 300, 1e-3) << "the first row comes down as far as the centre line";
    log.OnMouseWheel(1);
    EXPECT_EQ(Top(log, 0), start) << "and no further";
    EXPECT_TRUE(Render::EnginePlayState::preventQuickPlay);
    // Both notches hide the ring, although the second one could not move the rows any more.
    EXPECT_EQ(ringsHidden_, 2);
    log.OnMouseWheel(-1);
    EXPECT_NEAR(Top(log, 0), start + LumGameLog::kWheelStep, 1e-3) << "a notch towards the player shows later rows";
    log.OnMouseWheel(0.5);
    EXPECT_NEAR(Top(log, 0), start + LumGameLog::kWheelStep / 2, 1e-3) << "and one away from the player earlier ones";
    // Forty notches go well past the ten entries, so the position is set by the limit and not by
    // the step.
    log.OnMouseWheel(-40);
    auto last = log.Rows().back()->GetGameObject();
    EXPECT_NEAR(last.AnchoredPosition().y + last.SizeDelta().y, 300, 1e-3)
        << "the last notch goes as far as the last row";
    const double end = Top(log, 0);
    log.OnScrollY(100000);
    log.OnMouseWheel(-1);
    EXPECT_NEAR(Top(log, 0), end, 1e-6) << "nor the last one pushed out at the top";

    // Dragging scrolls the rows with the pointer.
    Platform::Scene::PointerEventData drag;
    drag.delta = {0, -10};
    // The drag goes back towards earlier rows, away from the limit just reached, so the full 10
    // units show up in the position.
    log.GetDragDropHandler()->OnDrag(drag);
    EXPECT_NEAR(Top(log, 0), end - 10, 1e-6);
}

TEST_F(GameLog, OldestFirstScrollsToTheNewestRow) {
    Rows(30);
    // This takes ids 11 to 30 and puts the newest at the bottom. No wheel or drag follows, so the
    // log must scroll there by itself when it is created.
    auto& log = Show("20", "desc", "asc");
    auto last = log.Rows().back()->GetGameObject();
    EXPECT_NEAR(last.AnchoredPosition().y - last.SizeDelta().y, -350, 1e-3);
    EXPECT_EQ(Titles(log).back(), "T30");
}

TEST_F(GameLog, AnEmptyLogStillTakesTheWheel) {
    // No rows were written for this test. The wheel must cope with an empty list, and the box
    // keeps the size from its style instead of shrinking to its contents.
    auto& log = Show("10", "asc", "asc");
    EXPECT_TRUE(log.Rows().empty());
    log.OnMouseWheel(3);
    EXPECT_TRUE(Render::EnginePlayState::preventQuickPlay);
    EXPECT_TRUE(Platform::Scene::Near(log.GetGameObject().SizeDelta(), {800, 600}));
}

}  // namespace
}  // namespace Testing
