#include "journeys/StoryFixture.h"
#include "Render/Assets/Prediction.h"
#include "Render/Assets/Request.h"

namespace {

using Testing::Story;

/// Scenes in story order; each is a JSON object without its seq.
std::string Document(const std::vector<std::string>& scenes, const std::string& extra = "") {
    std::string list;
    for (size_t i = 0; i < scenes.size(); ++i) {
        std::string scene = scenes[i];
        scene.insert(scene.size() - 1, ",\"seq\":" + std::to_string(i));
        list += (i ? "," : "") + scene;
    }
    return R"({"app":{"uuid":"story","name":"Story","default_lang":"en"},"scenes":[)" + list + "]" + extra + "}";
}

TEST_F(Story, AClickMovesOnToTheArmedScene) {
    Play(Document({
        R"({"uuid":"s1","type":"to","mounted":[{"type":"scene","for":"to","event":"click","to":"s3"}]})",
        R"({"uuid":"s2","type":"stay"})",
        R"({"uuid":"s3","type":"stay"})",
    }));
    Frames(3);
    EXPECT_EQ(SceneNow(), "s1");
    ClickStage();
    Frames(2);
    EXPECT_EQ(SceneNow(), "s3");
}

TEST_F(Story, ADefaultSceneWaitsForTheClickAndThenTakesTheNextInStoryOrder) {
    Play(Document({
        R"({"uuid":"s1","type":"default","mounted":[{"type":"scene","for":"default","event":"click"}]})",
        R"({"uuid":"s2","type":"stay"})",
    }));
    Frames(5);
    EXPECT_EQ(SceneNow(), "s1");
    ClickStage();
    Frames(2);
    EXPECT_EQ(SceneNow(), "s2");
}

TEST_F(Story, AnAutoEntryWithADelayMovesOnByItselfAndAnEarlyClickDoesNothing) {
    Play(Document({
        R"({"uuid":"s1","type":"to","before_mount":[{"type":"scene","for":"to","event":"auto","delay":"1500","to":"s2"}]})",
        R"({"uuid":"s2","type":"stay"})",
    }));
    Wait(1.0);
    ClickStage();
    EXPECT_EQ(SceneNow(), "s1");
    Wait(0.6);
    EXPECT_EQ(SceneNow(), "s2");
}

TEST_F(Story, IfScenesChooseByTheDatabaseAndPassStraightOn) {
    // The db job of s1 sets the score; the "if" scene sends the story on by it at once.
    Play(Document(
        {
            R"({"uuid":"s1","type":"to","before_create":[{"type":"db","to":"score","from":{"from":"7"}}],
            "mounted":[{"type":"scene","for":"to","event":"auto","to":"gate"}]})",
            R"({"uuid":"gate","type":"if","before_create":[{"type":"scene","for":"if",
            "ifs":[{"conds":[{"a":{"from":"$${score}"},"b":{"from":"7"},"op":"="}],"to":"high"}],"else":{"to":"low"}}]})",
            R"({"uuid":"low","type":"stay"})",
            R"({"uuid":"high","type":"stay"})",
        },
        R"(,"db":{"base":{"type":"array","items":{"type":"object","properties":{"score":{"type":"string"}}},"default":[{"id":1,"score":"0"}]}})"));
    Frames(5);
    EXPECT_EQ(Value("score"), "7");
    EXPECT_EQ(SceneNow(), "high");
}

TEST_F(Story, AThousandScenesThatPassStraightOnStillPlayToTheEnd) {
    std::vector<std::string> scenes;
    for (int i = 0; i < 1000; ++i) {
        scenes.push_back(R"({"uuid":"p)" + std::to_string(i) +
                         R"(","type":"if","before_create":[{"type":"scene","for":"if","ifs":[],"else":{"to":"p)" +
                         std::to_string(i + 1) + R"("}}]})");
    }
    scenes.push_back(R"({"uuid":"p1000","type":"stay"})");
    Play(Document(scenes));
    Frames(60);
    EXPECT_EQ(SceneNow(), "p1000");
}

TEST_F(Story, AutoplayFiresTheArmedRequestAfterItsExtraDelay) {
    Play(Document({
        R"({"uuid":"s1","type":"to","before_create":[{"type":"sys","command":"autoplay",
            "args":{"open":"1","autoplayByType":"custom","autoplayAdditionalDelay":"500"}}],
            "mounted":[{"type":"scene","for":"to","event":"click","to":"s2"}]})",
        R"({"uuid":"s2","type":"to","before_create":[{"type":"sys","command":"autoplay","args":{"open":"0"}}],
            "mounted":[{"type":"scene","for":"to","event":"click","to":"s3"}]})",
        R"({"uuid":"s3","type":"stay"})",
    }));
    Wait(0.3);
    EXPECT_EQ(SceneNow(), "s1");
    Wait(0.4);
    EXPECT_EQ(SceneNow(), "s2");
    Wait(3);  // autoplay is off again: s2 waits for a click
    EXPECT_EQ(SceneNow(), "s2");
}

// While a scene waits for its click, the pictures of the armed target and of the next scene in
// story order are decoded ahead; the click shows the target's, and the last scene lets them go.
TEST_F(Story, ThePicturesThatCanComeNextAreReadyBeforeTheClick) {
    using Render::Assets::Prediction;
    const auto picture = [](const std::string& name, QColor colour) {
        return std::pair<std::string, std::string>{"Assets/AssetBundleResources/" + name, Png(colour)};
    };
    Play(Document({
             R"({"uuid":"s1","type":"to","elements":[{"_cid":"sky","type":"bg","url":"one.png"}],
                 "mounted":[{"type":"scene","for":"to","event":"click","to":"s3"}]})",
             R"({"uuid":"s2","type":"stay","elements":[{"_cid":"sky","type":"bg","url":"two.png"}]})",
             R"({"uuid":"s3","type":"stay","elements":[{"_cid":"sky","type":"bg","url":"three.png"}]})",
         }),
         {picture("one.png", QColor(200, 30, 30)), picture("two.png", QColor(30, 200, 30)),
          picture("three.png", QColor(20, 90, 200))});
    Frames(5);
    ASSERT_EQ(SceneNow(), "s1");
    EXPECT_EQ(Prediction::Count(), 2u);
    EXPECT_TRUE(Prediction::Find("three.png"));  // the armed target's
    EXPECT_TRUE(Prediction::Find("two.png"));    // the next in story order
    // Both are uploaded to their textures too while the scene waits.
    EXPECT_TRUE(QTest::qWaitFor([] { return Prediction::Uploaded() == 2; }));
    ClickStage();
    Frames(3);
    EXPECT_EQ(SceneNow(), "s3");
    const QColor centre = Pixel(960, 540);
    EXPECT_NEAR(centre.red(), 20, 12);
    EXPECT_NEAR(centre.green(), 90, 12);
    EXPECT_NEAR(centre.blue(), 200, 12);
    EXPECT_EQ(Prediction::Count(), 0u);  // nothing follows the last scene
}

// A picture shown smaller than it is was predicted at the size shown, as the scene loads it: at
// the window's pixels, a quarter of the design's.
TEST_F(Story, APictureShownSmallerIsPredictedAtTheSizeShown) {
    using Render::Assets::Prediction;
    Play(Document({
             R"({"uuid":"s1","type":"default","mounted":[{"type":"scene","for":"default","event":"click"}]})",
             R"({"uuid":"s2","type":"stay","elements":[{"_cid":"badge","type":"img","url":"badge.png",
                 "style":{"left":"0","top":"0","width":"480","height":"270"}}]})",
         }),
         {{"Assets/AssetBundleResources/badge.png", Testing::Png(QColor(20, 90, 200), 960, 540)}});
    Frames(5);
    ASSERT_EQ(SceneNow(), "s1");
    const auto predicted = Prediction::Find("badge.png", QSize(120, 68));
    ASSERT_TRUE(predicted);
    EXPECT_EQ(predicted->size(), Render::Assets::DecodedSize({960, 540}, {120, 68}));
    EXPECT_FALSE(Prediction::Find("badge.png", QSize(480, 270)));
    ClickStage();
    Frames(3);
    EXPECT_EQ(SceneNow(), "s2");
    const QColor corner = Pixel(100, 100);
    EXPECT_NEAR(corner.blue(), 200, 12);
}

TEST_F(Story, IfScenesThatLeadToEachOtherAreCutOffWithAnErrorLine) {
    Testing::LogCapture log;
    Play(Document({
        R"({"uuid":"a","type":"if","before_create":[{"type":"scene","for":"if","ifs":[],"else":{"to":"b"}}]})",
        R"({"uuid":"b","type":"if","before_create":[{"type":"scene","for":"if","ifs":[],"else":{"to":"a"}}]})",
    }));
    Frames(1000);
    EXPECT_TRUE(log.Contains("without end"));
    // The window still answers.
    Frame();
}

}  // namespace
