// Packages that ask for endless work or memory: each is refused with one error line,
// and the frames go on.
#include <filesystem>

#include "Core/Limits.h"
#include "Platform/Ui/Image.h"
#include "Render/Components/LumPictures.h"
#include "journeys/StoryFixture.h"

namespace {

using Testing::Story;

/// A story of one "stay" scene whose mounted list is `jobs`, over a table with the text
/// fields n and t, and the given watch list and extra scene members.
std::string OneScene(const std::string& jobs, const std::string& watch = "[]", const std::string& scene = "") {
    return R"({"app":{"uuid":"limits","name":"Limits","default_lang":"en"},
      "db":{"base":{"type":"array","items":{"type":"object","properties":{
        "n":{"type":"string"},"t":{"type":"string"}}},
        "default":[{"id":1,"n":"0","t":"ab"}]}},
      "scenes":[{"uuid":"s1","type":"stay","seq":0,"watch":)" +
           watch + R"(,"mounted":)" + jobs + scene + "}]}";
}

size_t CountLines(const Testing::LogCapture& log, std::string_view part) {
    size_t count = 0;
    for (const auto& line : log.Texts(Core::LogLevel::Error)) count += line.find(part) != std::string::npos;
    return count;
}

TEST_F(Story, AWatchThatWritesItsPathTwiceStopsWithinTheFrameAndSaysSoOnce) {
    // Each run writes n twice, so each level of the chain doubles the one before.
    Testing::LogCapture log;
    const std::string bump = R"({"type":"db","to":"n","from":{"from":"=${n}+1"}})";
    Play(OneScene("[" + bump + "]",
                  R"([{"_cid":"w","type":"if","ifs":[{"conds":[{"a":{"from":"$${n}"},"b":{"from":"x"},"op":"!="}],
                      "jobs":[)" +
                      bump + "," + bump + "]}]}]"));
    Frames(3);
    EXPECT_EQ(CountLines(log, "without end"), 1u);
    // Every watch list started writes n twice; the first write came from the mounted list.
    EXPECT_LE(std::stoi(Value("n")), 1 + 2 * Core::Limits::kWatchRunsPerFrame);
    EXPECT_GT(std::stoi(Value("n")), Core::Limits::kWatchDepth);
}

TEST_F(Story, ATextThatHoldsItselfFourTimesStopsAtTheBoundOfAText) {
    // Fifteen quadruplings of two bytes would make two gigabytes.
    Testing::LogCapture log;
    std::string jobs = "[";
    for (int i = 0; i < 15; ++i)
        jobs += std::string(i ? "," : "") + R"({"type":"db","to":"t","from":{"from":"$${t}${t}${t}${t}"}})";
    Play(OneScene(jobs + "]"));
    EXPECT_EQ(CountLines(log, "expands past"), 1u);
    const size_t length = Value("t").size();
    EXPECT_LE(length, Core::Limits::kTextBytes);
    EXPECT_GT(length, Core::Limits::kTextBytes / 4);
}

TEST_F(Story, BigPicturesDrawnSmallAreDecodedAtTheSizeShown) {
    // Whole, each would take 64 MB; a game with two dozen such pictures took gigabytes.
    constexpr int kPictures = 3;
    std::string elements;
    std::vector<std::pair<std::string, std::string>> entries;
    const std::string big = Testing::Png(QColor(30, 120, 220), 4000, 4000);
    for (int i = 0; i < kPictures; ++i) {
        const std::string name = "big" + std::to_string(i) + ".png";
        elements += std::string(i ? "," : "") + R"({"_cid":"pic)" + std::to_string(i) + R"(","type":"img","url":")" +
                    name + R"(","style":{"left":")" + std::to_string(20 + 70 * i) +
                    R"(","top":"100","width":"160","height":"160"}})";
        entries.push_back({"Assets/AssetBundleResources/" + name, big});
    }
    Play(OneScene("[]", "[]", R"(,"elements":[)" + elements + "]"), entries);
    Frames(2);
    for (int i = 0; i < kPictures; ++i) {
        auto object = std::dynamic_pointer_cast<Render::Components::GameObjects::LumSprite>(
            app_->PlayingScene()->GetElements().GetElement("pic" + std::to_string(i)));
        ASSERT_TRUE(object && object->GetUIImage());
        // At the window's pixels: it shows the design at a quarter.
        EXPECT_EQ(object->GetUIImage()->ActiveSprite().Image().size(), QSize(40, 40));
    }
    EXPECT_EQ(Pixel(100, 180), QColor(30, 120, 220));
}

TEST_F(Story, AScenePastTheBoundOfStageObjectsBuildsTheFirstOnesAndSaysSoOnce) {
    Testing::LogCapture log;
    const size_t asked = Core::Limits::kStageObjectsPerScene + 100;
    std::string elements;
    for (size_t i = 0; i < asked; ++i) {
        elements += std::string(i ? "," : "") + R"({"_cid":"t)" + std::to_string(i) +
                    R"(","type":"text","text":"x","style":{"left":"0","top":"0","width":"50","height":"50"}})";
    }
    Play(OneScene("[]", "[]", R"(,"elements":[)" + elements + "]"));
    Frame();
    EXPECT_EQ(app_->PlayingScene()->GetElements().Count(), Core::Limits::kStageObjectsPerScene);
    EXPECT_EQ(TextOf("t0"), "x");
    EXPECT_EQ(CountLines(log, "stage objects"), 1u);
}

TEST_F(Story, SavesOfOneFrameShareOneCaptureOfTheWindow) {
    Play(OneScene("[]"));
    auto scene = app_->PlayingScene();
    const std::filesystem::path file = data_.path().toStdString() + "/screenshot";
    ASSERT_TRUE(scene->CaptureScreenshot("screenshot"));
    ASSERT_TRUE(std::filesystem::remove(file));
    EXPECT_TRUE(scene->CaptureScreenshot("screenshot"));
    EXPECT_FALSE(std::filesystem::exists(file)) << "the window was captured again within the frame";
    Frame();
    EXPECT_TRUE(scene->CaptureScreenshot("screenshot"));
    EXPECT_TRUE(std::filesystem::exists(file));
}

TEST_F(Story, ManySavesInOneListAreWrittenAFewAFrameInTheirOrder) {
    std::string jobs = "[";
    for (int i = 0; i < 30; ++i) {
        jobs += std::string(i ? "," : "") + R"({"type":"sys","command":"save","args":{"key":"k)" + std::to_string(i) +
                R"("}})";
    }
    // The slots saved so far, which must be the first ones.
    auto saved = [] {
        int count = 0;
        for (int i = 0; i < 30; ++i) count += Render::Models::Db::HasSaveKey("k" + std::to_string(i)).has_value();
        for (int i = 0; i < count; ++i) EXPECT_TRUE(Render::Models::Db::HasSaveKey("k" + std::to_string(i))) << i;
        return count;
    };
    Play(OneScene(jobs + "]"));
    int before = saved();
    for (int frames = 0; before < 30 && frames < 60; ++frames) {
        Frame();
        const int now = saved();
        EXPECT_LE(now - before, Core::Limits::kSavesPerFrame);
        before = now;
    }
    EXPECT_EQ(before, 30);
}

}  // namespace
