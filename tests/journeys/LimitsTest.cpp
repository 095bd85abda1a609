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
            app_->PlayingScene()->Elements.GetElement("pic" + std::to_string(i)));
        ASSERT_TRUE(object && object->GetUIImage());
        EXPECT_EQ(object->GetUIImage()->ActiveSprite().Image().size(), QSize(160, 160));
    }
    EXPECT_EQ(Pixel(100, 180), QColor(30, 120, 220));
}

}  // namespace
