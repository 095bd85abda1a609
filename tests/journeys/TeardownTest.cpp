// Jobs that end the scene they run in: from a click, a watch and a timer; and the
// save and exit paths when the disk says no.
#include <filesystem>
#include <functional>

#include "journeys/StoryFixture.h"

namespace {

using Testing::Story;

// Wraps scene objects, already joined by commas, into a whole document. Text in `extra` goes in
// after the scenes array as further top-level members, so it has to begin with a comma. The app's
// uuid is fixed, which is why the saves of these stories land in the file "ends-sys".
std::string Game(const std::string& scenes, const std::string& extra = "") {
    return R"({"app":{"uuid":"ends","name":"Ends","default_lang":"en"},
      "db":{"base":{"type":"array","items":{"type":"object","properties":{"n":{"type":"string"}}},"default":[{"id":1,"n":"0"}]}},
      "scenes":[)" +
           scenes + "]" + extra + "}";
}

TEST_F(Story, AReloadFromATimerAWatchOrABoundClickStartsTheStoryAgain) {
    // Left open on purpose: it ends in a comma, and each row below adds one last member and the
    // closing brace.
    const std::string second = R"({"uuid":"s2","type":"stay","seq":1,
        "elements":[{"_cid":"again","type":"btn","style":{"left":"0","top":"0","width":"400","height":"400"}}],
        "watch":[{"_cid":"w","type":"if","ifs":[{"conds":[{"a":{"from":"$${n}"},"b":{"from":"go"},"op":"="}],
                  "jobs":[{"type":"sys","command":"reload"}]}]}],)";
    // The rows reload in three ways: by a job delayed 300 ms, by a delayed write of "go" to n that
    // sets off the watch, and by a click on the button.
    const std::string rows[] = {
        second + R"("mounted":[{"type":"sys","command":"reload","delay":"300"}]})",
        second + R"("mounted":[{"type":"db","to":"n","from":{"from":"go"},"delay":"300"}]})",
        second + R"("created_bind":[{"element":"again","event":"click","jobs":[{"type":"sys","command":"reload"}]}]})",
    };
    for (const auto& scene : rows) {
        Play(Game(
            R"({"uuid":"s1","type":"to","seq":0,"mounted":[{"type":"scene","for":"to","event":"click","to":"s2"}]},)" +
            scene));
        Frames(2);
        ClickStage();
        Frames(2);
        EXPECT_EQ(SceneNow(), "s2");
        // This lands on the button in all three rows, but only the third binds a job to it; in the
        // others the 300 ms delay runs out during the wait. Since the watch row has set n to "go",
        // finding "0" afterwards shows that the reload also resets the story's data.
        ClickAt(100, 100);
        Wait(0.5);
        EXPECT_EQ(SceneNow(), "s1");
        EXPECT_EQ(Value("n"), "0");
        // Play builds the new instance before its assignment destroys the old one, so the old one
        // is ended here first and a frame is run to finish its destruction.
        app_.reset();
        Frame();
    }
}

TEST_F(Story, ASaveWhoseScreenshotCannotBeReadKeepsThePlaceholderAndShowsThePluginsAgain) {
    // A folder takes the name "screenshot" in the data folder, so no picture can be read from
    // there.
    std::filesystem::create_directories(data_.path().toStdString() + "/screenshot");
    Play(Game(R"({"uuid":"s1","type":"stay","seq":0,"mounted":[
        {"type":"plugin","to":"menu","action":"open"},
        {"type":"sys","command":"save","args":{"key":"k"},"delay":"100"}]})",
              R"(,"plugins":[{"id":"menu","type":"stay"}])"));
    // The save starts after 0.1 s and waits half a second for its picture, so at about 0.3 s the
    // plugins are still hidden. At about 0.9 s the wait is over.
    Wait(0.3);
    ASSERT_EQ(app_->Plugins().size(), 1u);
    EXPECT_FALSE(app_->Plugins()[0]->GetRootGameObject().ActiveSelf());  // hidden for the picture
    Wait(0.6);
    EXPECT_TRUE(app_->Plugins()[0]->GetRootGameObject().ActiveSelf());
    const auto row = Render::Models::Db::HasSaveKey("k");
    ASSERT_TRUE(row);
    EXPECT_EQ((*row)["snapshot"], std::string(Render::Models::Db::kEmptySnapshot));
}

// A save waits half a second for its screenshot; the scene or plugin that asked for it may be gone by then.
TEST_F(Story, ASaveWhoseSceneMovesOnOrWhosePluginClosesStillStoresItsSlotAndShowsThePluginsAgain) {
    const std::string plugins = R"(,"plugins":[{"id":"hud","type":"stay"},{"id":"saves","type":"stay","mounted":[
        {"type":"sys","command":"save","args":{"key":"k"}},{"type":"plugin","to":"saves","action":"close"}]}])";
    const std::string next = R"(,{"uuid":"s2","type":"stay","seq":1})";
    const struct {
        const char* name;
        std::string game;
    } rows[] = {
        {"save, then go on", Game(R"({"uuid":"s1","type":"to","seq":0,"mounted":[
            {"type":"plugin","to":"hud","action":"open"},{"type":"sys","command":"save","args":{"key":"k"}},
            {"type":"scene","for":"to","event":"auto","to":"s2"}]})" +
                                      next,
                                  plugins)},
        {"save and close", Game(R"({"uuid":"s1","type":"stay","seq":0,"mounted":[
            {"type":"plugin","to":"hud","action":"open"},{"type":"plugin","to":"saves","action":"open"}]})",
                                plugins)},
    };
    for (const auto& row : rows) {
        Play(row.game);
        Wait(1);
        EXPECT_TRUE(Render::Models::Db::HasSaveKey("k")) << row.name;
        const auto file = Core::ReadFile(data_.path().toStdString() + "/ends-sys");
        // The search is on the raw text of the file, so it depends on the space after the colon in
        // the written JSON.
        EXPECT_TRUE(file && file->find(R"("key": "k")") != std::string::npos) << row.name;
        const auto hud = app_->FindPluginByUuid("hud");
        ASSERT_TRUE(hud) << row.name;
        EXPECT_TRUE(hud->GetRootGameObject().ActiveSelf()) << row.name;
        app_.reset();
        Frame();
        // Without this the second row could pass on the slot that the first one stored.
        std::filesystem::remove(data_.path().toStdString() + "/ends-sys");
    }
}

// The engine keeps the model of a scene only while the scene lives: a scene that has left keeps it
// while its save waits for the screenshot, and a scene played again is built from a new one.
TEST_F(Story, ALeftSceneLetsGoOfItsModelOnceNoStepOfItsOwnIsPending) {
    Play(Game(R"({"uuid":"s1","type":"to","seq":0,"mounted":[{"type":"sys","command":"save","args":{"key":"k"}},
                   {"type":"scene","for":"to","event":"auto","to":"s2"}]},
                 {"uuid":"s2","type":"default","seq":1},
                 {"uuid":"s3","type":"default","seq":2},
                 {"uuid":"s4","type":"to","seq":3,"mounted":[{"type":"scene","for":"to","event":"click","to":"s2"}]})"));
    // Three frames are about 0.1 s: enough for s1 to move on by itself, but well within the half
    // second its save waits. The count of 2 is therefore s2 and the departed s1.
    Frames(3);
    ASSERT_EQ(SceneNow(), "s2");
    EXPECT_EQ(app_->SceneModelCount(), 2u);  // s1's save is still waiting
    Wait(1);
    EXPECT_TRUE(Render::Models::Db::HasSaveKey("k"));
    EXPECT_EQ(app_->SceneModelCount(), 1u);
    // The default scenes s2 and s3 go on to the next scene at a click, and s4 leads back to s2.
    // The round thus enters s2 and s3 a second time, and a model kept from any earlier visit would
    // raise the count above 1.
    for (const char* next : {"s3", "s4", "s2", "s3"}) {
        ClickStage();
        Wait(0.5);
        EXPECT_EQ(SceneNow(), next);
        EXPECT_EQ(app_->SceneModelCount(), 1u) << next;
    }
}

// The plugin closes itself before its delayed job is due. Scene s1 has no job that leads onward,
// so reaching s2 proves that the closed plugin's job still ran. The first check comes at about
// 0.13 s, before the 300 ms are up.
TEST_F(Story, APluginThatClosesItselfAndThenGoesOnAfterADelayMovesTheStory) {
    Play(Game(R"({"uuid":"s1","type":"stay","seq":0,"mounted":[{"type":"plugin","to":"menu","action":"open"}]},
                 {"uuid":"s2","type":"stay","seq":1})",
              R"(,"plugins":[{"id":"menu","type":"to","mounted":[{"type":"plugin","to":"menu","action":"close"},
                  {"type":"scene","for":"to","event":"auto","delay":"300","to":"s2"}]}])"));
    Frames(3);
    EXPECT_TRUE(app_->Plugins().empty());
    EXPECT_EQ(SceneNow(), "s1");
    Wait(0.5);
    EXPECT_EQ(SceneNow(), "s2");
}

// The replay starts from the mounted job of "other" and plays "memory", the scene under the cg1
// folder. The click that ends it leads to "home", the first scene, and not back to "other", whose
// mounted job would start the replay again.
TEST_F(Story, ACgReplayEndsAtTheNextClickOnAStayScene) {
    Play(Game(
        R"({"uuid":"home","type":"to","seq":0,"mounted":[{"type":"scene","for":"to","event":"click","to":"other"}]},
                 {"uuid":"other","type":"stay","seq":1,"mounted":[{"type":"sys","command":"cg","args":{"key":"1"}}]},
                 {"uuid":"cg1","type":"folder","seq":2},{"uuid":"memory","type":"stay","seq":0,"parent_uuid":"cg1"})",
        R"(,"cg":[{"uuid":"cg1","type":"folder","seq":0}])"));
    Frames(2);
    ClickStage();
    Frames(4);
    EXPECT_EQ(SceneNow(), "memory");
    EXPECT_TRUE(app_->IsCgPlaying());
    ClickStage();
    Frames(4);
    EXPECT_FALSE(app_->IsCgPlaying());
    EXPECT_EQ(SceneNow(), "home");
}

// The scene still shown when a game ends goes with its engine instance: a player who
// plays and returns many times must not find every old scene still on the window.
TEST_F(Story, EndedGamesLeaveNothingOfTheirScenesOnTheWindow) {
    const std::string game = R"({"app":{"uuid":"again","name":"Again","default_lang":"en"},"scenes":[
        {"uuid":"ask","type":"to","seq":0,"elements":[
          {"_cid":"go","type":"btn","style":{"left":"100","top":"100","width":"400","height":"200"}}],
         "created_bind":[{"element":"go","event":"click","jobs":[{"type":"scene","for":"to","event":"auto","to":"end"}]}]},
        {"uuid":"end","type":"stay","seq":1,"elements":[{"_cid":"line","type":"text","text":"The end.",
          "style":{"left":"100","top":"700","width":"800","height":"100"}}]}]})";
    const auto itemsOnTheWindow = [this] {
        // The lambda calls itself, which it can do through a named std::function. An item counts
        // itself as 1 and adds the counts of its children.
        std::function<int(QQuickItem*)> count = [&](QQuickItem* item) {
            int n = 1;
            for (QQuickItem* child : item->childItems()) n += count(child);
            return n;
        };
        return count(window_->contentItem());
    };
    const auto playAndEnd = [&] {
        Play(game);
        Frames(3);
        ClickAt(300, 200);
        Frames(3);
        EXPECT_EQ(TextOf("line"), "The end.");
        // The game is ended while its last scene is still up. The frame then runs without an
        // engine, and its tick carries out the pending destruction, so the items are gone before
        // they are counted.
        app_.reset();
        Frame();
    };
    playAndEnd();
    // The baseline is taken after one full game, not on the empty window, so items that are made
    // once and kept do not count as growth. A single item left behind per game would make the
    // final count 3 higher.
    const int afterOneGame = itemsOnTheWindow();
    for (int i = 0; i < 3; ++i) playAndEnd();
    EXPECT_EQ(itemsOnTheWindow(), afterOneGame);
}

}  // namespace
