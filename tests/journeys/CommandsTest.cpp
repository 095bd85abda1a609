// System commands and the engine instance's own bookkeeping, as a story uses them.
#include "journeys/StoryFixture.h"

#include "Platform/Scene/Input.h"

namespace {

using Testing::Story;

// A bare member without outer braces, spliced into the story object by Game. Its single row has id
// 1 and n "0", so n reads "0" until a db job writes to it.
const char* kTable =
    R"("db":{"base":{"type":"array","items":{"type":"object","properties":{"n":{"type":"string"}}},"default":[{"id":1,"n":"0"}]}})";

// The scenes argument is the inside of the array, objects parted by commas. The extra text lands
// after the closing bracket but still inside the story object, so it must begin with its own
// comma, as in ,"plugins":[...].
std::string Game(const std::string& scenes, const std::string& extra = "") {
    return R"({"app":{"uuid":"cmds","name":"Commands","default_lang":"en"},)" + std::string(kTable) + R"(,"scenes":[)" +
           scenes + "]" + extra + "}";
}

TEST_F(Story, ASaveKeepsTheGameAndALoadGoesBackToIt) {
    Play(Game(R"(
      {"uuid":"s1","type":"to","seq":0,"mounted":[{"type":"db","to":"n","from":{"from":"5"}},
        {"type":"sys","command":"save","args":{"key":"slot1"}},{"type":"scene","for":"to","event":"click","to":"s2"}]},
      {"uuid":"s2","type":"to","seq":1,"mounted":[{"type":"db","to":"n","from":{"from":"9"}},
        {"type":"scene","for":"to","event":"click","to":"s3"}]},
      {"uuid":"s3","type":"stay","seq":2,"mounted":[{"type":"sys","command":"load","args":{"key":"slot1"}}]})"));
    Wait(0.6);  // the save waits for its screenshot
    // The file name starts with the app uuid that Game sets, so changing "cmds" there means
    // changing it here.
    const auto file = Core::ReadFile(data_.path().toStdString() + "/cmds-sys");
    ASSERT_TRUE(file);
    EXPECT_NE(file->find("slot1"), std::string::npos);
    // On to s2, which overwrites n with 9, so that the 5 expected at the end differs from the last
    // value written before the load.
    ClickStage();
    Frames(3);
    EXPECT_EQ(Value("n"), "9");
    ClickStage();
    Frames(5);
    // Back at the saved scene, whose db jobs wait until it has mounted.
    EXPECT_EQ(SceneNow(), "s1");
    EXPECT_EQ(Value("n"), "5");
}

TEST_F(Story, ResetsAndVolumesWriteWhatTheyShould) {
    Play(Game(R"(
      {"uuid":"s1","type":"to","seq":0,"mounted":[{"type":"db","to":"n","from":{"from":"5"}},
        {"type":"sys","command":"save","args":{"key":"slot1"}},{"type":"sys","command":"save","args":{"key":"slot2"}},
        {"type":"scene","for":"to","event":"auto","delay":"1000","to":"s2"}]},
      {"uuid":"s2","type":"stay","seq":1,"mounted":[{"type":"sys","command":"initDb"},
        {"type":"sys","command":"emptySave","args":{"key":"slot1"}},{"type":"sys","command":"emptySave","args":{"key":"gone"}},
        {"type":"sys","command":"music"},{"type":"sys","command":"voice","args":{"volume":"0.25"}},
        {"type":"sys","command":"cgOpen","args":{"open":"1"}}]})"));
    // Longer than the 1000 ms that s1 waits before its auto entry leads to s2, whose mounted jobs
    // write what is checked below.
    Wait(1.2);
    ASSERT_EQ(SceneNow(), "s2");
    EXPECT_EQ(Value("n"), "0");  // the schema's default again
    EXPECT_FALSE(Render::Models::Db::HasSaveKey("slot1"));
    // Emptying slot1 leaves its neighbour alone. The key "gone" was never saved, and the commands
    // listed after it still run, as the volumes below show.
    EXPECT_TRUE(Render::Models::Db::HasSaveKey("slot2"));
    EXPECT_NEAR(std::stod(Value("sys.env.music.1")), 0.6, 1e-6);  // no volume given
    EXPECT_EQ(Value("sys.env.voice.1"), "0.25");
    EXPECT_EQ(Value("sys.env.cg.1"), "1");
}

TEST_F(Story, ACaptureThatCannotBeReadBackIsLoggedAndGivesNoPicture) {
    Play(Game(R"({"uuid":"s1","type":"stay","seq":0})"));
    auto scene = app_->PlayingScene();
    ASSERT_TRUE(scene);
    Core::WriteFileAtomic(data_.path().toStdString() + "/junk", "not a picture");
    for (const char* name : {"junk", "absent"}) {
        // A fresh capture for each name, so the line logged for "junk" cannot satisfy the check
        // for "absent", which was never written to disk.
        Testing::LogCapture log;
        EXPECT_FALSE(scene->GetCaptureScreenshot(name)) << name;
        EXPECT_TRUE(log.Contains("ImgToBase64String fail: ")) << name;
    }
}

TEST_F(Story, CommandsAreFoundByNameWithAnyFirstLetterOnly) {
    // Set up before Play, because the mounted commands already run during it.
    Testing::LogCapture log;
    Play(Game(R"({"uuid":"s1","type":"stay","seq":0,"mounted":[
        {"type":"sys","command":"checkpoint","args":{"checkpoint":"c1"}},
        {"type":"sys","command":"Playtime","args":{"playtime":"90"}},
        {"type":"sys","command":"AUTOPLAY","args":{"open":"1"}},
        {"type":"sys","command":"resolution","args":{"type":"2"}}]})"));
    EXPECT_EQ(Value("sys.env.checkpoint.1"), "c1");
    // Only the two leading characters are compared, so whatever follows the 90 does not matter.
    EXPECT_EQ(Value("sys.env.playtime.1").substr(0, 2), "90");
    // AUTOPLAY differs from the known name beyond its first letter, so its "open" value must not
    // reach the database, while "Playtime" above is found.
    EXPECT_NE(Value("sys.env.autoplay.1"), "1");
    EXPECT_TRUE(log.Contains("Not support sys command AUTOPLAY"));
    EXPECT_TRUE(log.Contains("LumSysSubjob(Render.Scenes.Jobs.SysJob.Subjobs.LumSysDefaultSubjob) not found."));
    EXPECT_EQ(Value("sys.env.resolutionType.1"), "2");
}

TEST_F(Story, PlayTimeCountsWholeMillisecondsOfEveryFrameAndStopsAtItsLargestCount) {
    Play(Game(R"({"uuid":"s1","type":"stay","seq":0})"));
    // Both counters start from zero here, so frames already run by Play do not count.
    Render::Models::Db::Set("sys.env.playtimeMs.1", 0);
    Render::Models::Db::Set("sys.env.playtime.1", 0);
    // Each frame adds 33 whole milliseconds and drops the 0.9 left over: 30 times 33 is 990, still
    // below a second, whereas the unrounded sum would be 1017.
    for (int i = 0; i < 30; ++i) app_->Update(0.0339);
    EXPECT_EQ(Value("sys.env.playtimeMs.1"), "990");
    EXPECT_EQ(Value("sys.env.playtime.1"), "0");
    // The 31st frame brings the count to 1023 ms, which gives the first whole second.
    app_->Update(0.0339);
    EXPECT_EQ(Value("sys.env.playtime.1"), "1");
    // Just 647 below the largest 32-bit signed value. Five more seconds would pass it, so the
    // count stays at 2147483647, and the seconds are that divided by 1000 and cut to 2147483.
    Render::Models::Db::Set("sys.env.playtimeMs.1", 2147483000);
    app_->Update(5);
    EXPECT_EQ(Value("sys.env.playtimeMs.1"), "2147483647");
    EXPECT_EQ(Value("sys.env.playtime.1"), "2147483");
}

TEST_F(Story, EscapeTogglesTheMenuAndPluginsStackAboveEachOther) {
    Play(Game(R"({"uuid":"s1","type":"stay","seq":0})",
              R"(,"plugins":[{"id":"menu","type":"stay"},{"id":"options","type":"stay"}])"));
    app_->OnKeypressEscape();
    Frames(2);
    ASSERT_EQ(app_->Plugins().size(), 1u);
    EXPECT_EQ(app_->Plugins()[0]->SortingOrder(), 11);
    Render::Structs::Game::Job open;
    open.action = "open";
    app_->PlayingScene()->Model().RunPluginJob("options", open, nullptr);
    // Opening a plugin that is already open adds no second one: the count below is 2, not 3.
    app_->PlayingScene()->Model().RunPluginJob("options", open, nullptr);
    Frames(2);
    ASSERT_EQ(app_->Plugins().size(), 2u);
    EXPECT_EQ(app_->Plugins()[1]->SortingOrder(), 12);
    // Escape closes the menu even though "options" is stacked above it, so "options" is the one
    // left.
    app_->OnKeypressEscape();
    Frames(3);
    ASSERT_EQ(app_->Plugins().size(), 1u);
    EXPECT_EQ(app_->Plugins()[0]->GetId(), "options");
}

TEST_F(Story, TheLanguagePluginOpensUntilALanguageIsChosenAndThenTheStoryStartsAgain) {
    Play(Game(R"({"uuid":"home","type":"stay","seq":0})",
              R"(,"plugins":[{"id":"language","type":"stay","mounted":[
                  {"type":"sys","command":"language","args":{"code":"fr"}}]}])"));
    // No job asks for the plugin. Within these frames it opens by itself, its mounted command
    // picks "fr", it closes, and the story is back at its first scene.
    Frames(6);
    EXPECT_EQ(Value("sys.env.selectLanguage.1"), "fr");
    EXPECT_EQ(Value("sys.env.language.1"), "fr");
    EXPECT_TRUE(app_->Plugins().empty());
    EXPECT_EQ(SceneNow(), "home");
}

TEST_F(Story, HoldingSpaceTurnsOnFastForwardWhichSendsTheArmedRequest) {
    Play(Game(R"({"uuid":"s1","type":"to","seq":0,"mounted":[{"type":"scene","for":"to","event":"click","to":"s2"}]},
                 {"uuid":"s2","type":"to","seq":1,"mounted":[{"type":"scene","for":"to","event":"click","to":"s3"}]},
                 {"uuid":"s3","type":"stay","seq":2})"));
    Frames(2);
    auto& input = Platform::Scene::Input::Main();
    input.Press(Qt::Key_Space);
    Wait(1.0);  // held, but the fast-forward has not begun
    EXPECT_EQ(SceneNow(), "s1");
    // Two seconds held in all. Both s1 and s2 wait for a click that is never made, so only the
    // fast-forward can have reached s3.
    Wait(1.0);
    EXPECT_EQ(SceneNow(), "s3");
    input.Release(Qt::Key_Space);
    Frames(2);
}

TEST_F(Story, ReleasingAShortHoldOfSpaceIsAClick) {
    Play(Game(R"({"uuid":"s1","type":"to","seq":0,"mounted":[{"type":"scene","for":"to","event":"click","to":"s2"}]},
                 {"uuid":"s2","type":"stay","seq":1})"));
    Frames(2);
    auto& input = Platform::Scene::Input::Main();
    input.Press(Qt::Key_Space);
    // Well short of the hold that starts the fast-forward, which the test above shows has not
    // begun after 1.0 s.
    Wait(0.4);
    input.Release(Qt::Key_Space);
    Frames(3);
    EXPECT_EQ(SceneNow(), "s2");
}

}  // namespace
