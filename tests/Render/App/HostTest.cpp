/*
 * Plays small zipped game packages through the engine's host in a real window and checks what the
 * player, the disk and the launcher are left with. A test writes a package into a temporary data
 * folder, starts it stand-alone or hands it over as a launcher would, then steps frames by hand,
 * clicks or presses a key and reads the outcome. Much of the host's state is static and outlives a
 * single test, so the fixture puts it back at the end. The later tests cover the loading text, the
 * freeing of cached assets and the system information overlay.
 */
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "Core/File.h"
#include "Platform/Device/Folders.h"
#include "Platform/Scene/FrameLoop.h"
#include "Platform/Scene/Input.h"
#include "Platform/Scene/SceneManager.h"
#include "Platform/Scene/Stage.h"
#include "Platform/Storage/Package.h"
#include "Platform/Storage/Stores.h"
#include "Platform/Ui/Image.h"
#include "Render/App/RenderScene.h"
#include "Render/App/UIManager.h"
#include "Render/Assets/Request.h"
#include "Render/Database/LocalDb.h"
#include "Support/LogCapture.h"
#include "Support/Png.h"
#include "Support/Zip.h"

namespace {

// Two scenes: the first waits for a click, the second exits the game at once.
const char* kStory = R"({"app":{"uuid":"host-story","name":"Host","default_lang":"en"},"scenes":[
  {"uuid":"first","type":"to","seq":0,"mounted":[{"type":"scene","for":"to","event":"click","to":"last"}]},
  {"uuid":"last","type":"stay","seq":1,"mounted":[{"type":"sys","command":"exit"}]}]})";

// Stands in for the launcher's panels and joins the calls into one string, so that a single
// comparison checks both which calls came and in what order.
class FakeSwitcher : public UIManager {
public:
    void ShowPanel(const std::string& name) override { shown += name + ";"; }
    void EnableHUD() override { shown += "HUD;"; }
    std::string shown;
};

// Gives each test a fresh data folder, window, stage and stores. Since RenderScene and UIManager
// keep static state, a test that changes more of it must see that TearDown undoes the change.
class Host : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(data_.isValid());
        folder_ = data_.path().toStdString();
        // Both data folders are set before the stores are built and before a game runs, so that
        // files such as the system file land in the temporary folder.
        Platform::Device::SetDataFolder(folder_);
        Render::Database::LocalDb::SetDataFolder(folder_);
        Core::WriteFileAtomic(folder_ / "story.ab",
                              Testing::ZipArchive({{"Assets/AssetBundleResources/game.json", kStory}}));
        window_ = std::make_unique<QQuickWindow>();
        // The window starts upright, 320 wide and 480 high, so a test can tell that starting a
        // game has turned it to landscape.
        window_->resize(320, 480);
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        stage_ = std::make_unique<Platform::Scene::Stage>(*window_);
        stores_ = std::make_unique<Platform::Storage::Stores>(folder_);
    }
    // The order matters. The quit handler goes back first because the one from CatchQuit captures
    // this fixture. Two frames then run while the stage still stands, and only after the static
    // state is reset do the stores, the stage and the window go, the reverse of how they were
    // built. The stage was built on the window, so it must go before it.
    void TearDown() override {
        RenderScene::quitApplication = quitApplication_;
        Frames(2);
        RenderScene::Reset();
        UIManager::Instance = nullptr;
        stores_.reset();
        stage_.reset();
        window_.reset();
    }
    // Game time advances only here, by a thirtieth of a second a frame, whatever the real time:
    // Frames(85) is about 2.83 s.
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Platform::Scene::FrameLoop::Main().Tick(1.0 / 30);
    }
    // Can be null when no such component is on stage, so tests assert it before they look at the
    // loading screen.
    RenderScene* HostComponent() const { return stage_->Scenes().FindComponent<RenderScene>(); }
    // The key goes through the window's event handling, and the frame after it lets the game react
    // before the test looks.
    void PressKey(Qt::Key key) {
        QTest::keyClick(window_.get(), key);
        Frames(1);
    }
    /// Quitting the application is noted instead.
    void CatchQuit() {
        // The lambda holds `this`, so it must not outlive the fixture; TearDown replaces it.
        RenderScene::quitApplication = [this](int status) { quitStatus_ = status; };
    }
    // The document is stored exactly as given and is not checked, which lets a test pack broken
    // JSON.
    void WritePackage(const std::string& name, const std::string& document) {
        Core::WriteFileAtomic(folder_ / name,
                              Testing::ZipArchive({{"Assets/AssetBundleResources/game.json", document}}));
    }

    /// The launcher's scene `name`, which hands games over, and the engine scene it hands them to.
    void RegisterLauncher(const std::string& name) {
        // An exit goes back to the scene named by this preference. A test that leaves it unset
        // ends up in "Mobile" instead.
        stores_->preferences.SetString("PreviousSceneForRender", name);
        stage_->Scenes().Register(name, [](Platform::Scene::Scene&) {});
        // The scene's content is built when the scene is loaded, not here. With isPlatform set, an
        // exit returns to the launcher rather than quitting the application.
        stage_->Scenes().Register("Render", [](Platform::Scene::Scene&) {
            Platform::Scene::Object::Create("RenderScene").AddComponent<RenderScene>()->isPlatform = true;
        });
    }
    /// The launcher hands the package `file` over and activates the engine scene.
    void HandOver(const std::string& file) {
        // Init comes before the load because the component that plays the package is created only
        // when "Render" is loaded.
        RenderScene::Init(Core::Json::object(), std::nullopt, Platform::Storage::Package::OpenFile(folder_ / file));
        stage_->Scenes().Load("Render");
    }

    void ClickStage() {
        // The middle is worked out from the current size, since a start can turn the window: at
        // 480 x 320 the click lands on (240, 160).
        QTest::mouseClick(window_.get(), Qt::LeftButton, {}, QPoint(window_->width() / 2, window_->height() / 2));
        Frames(1);
    }

    // Declared first and so destroyed last: the folder on disk outlasts the members below it.
    QTemporaryDir data_;
    std::filesystem::path folder_;
    std::unique_ptr<QQuickWindow> window_;
    std::unique_ptr<Platform::Scene::Stage> stage_;
    std::unique_ptr<Platform::Storage::Stores> stores_;
    // Copied when the fixture is constructed, before a test can call CatchQuit, so this is the
    // handler that was in place before the test.
    std::function<void(int)> quitApplication_ = RenderScene::quitApplication;
    // Empty until a quit is noted, which keeps "has not quit" apart from "quit with status 0".
    std::optional<int> quitStatus_;
};

TEST_F(Host, AStandAlonePackageShowsItsFirstSceneInLandscapeAndAClickMovesOnToTheExit) {
    Testing::LogCapture log;
    CatchQuit();
    ASSERT_TRUE(Render::PlayPackageStandalone(folder_ / "story.ab"));
    Frames(4);
    EXPECT_GT(window_->width(), window_->height());
    EXPECT_TRUE(RenderScene::Playing());
    EXPECT_EQ(Render::App::currentSceneUuid, "first");
    EXPECT_EQ(RenderScene::loadingText, "100%");
    EXPECT_FALSE(RenderScene::loadingShown);
    // The loading screen went when the first scene began mounting, its bar full.
    ASSERT_TRUE(HostComponent());
    EXPECT_TRUE(HostComponent()->Loading().Built());
    EXPECT_FALSE(HostComponent()->Loading().Shown());
    EXPECT_EQ(HostComponent()->Loading().BarValue(), 1);
    EXPECT_EQ(HostComponent()->Loading().Text(), "100%");
    ClickStage();
    Frames(4);
    EXPECT_EQ(Render::App::currentSceneUuid, "last");
    // Stand-alone, the exit saves the system file and quits instead of going back.
    EXPECT_FALSE(RenderScene::Playing());
    EXPECT_TRUE(log.Contains("Quit, is not platform"));
    // An empty optional does not equal 0, so this fails as well if the quit never came.
    EXPECT_EQ(quitStatus_, 0);
    EXPECT_TRUE(std::filesystem::exists(folder_ / "host-story-sys"));
}

/// Whether this process holds the file at `path` open.
bool HeldOpen(const std::filesystem::path& path) {
    // Errors are collected rather than thrown: if the folder cannot be opened the loop has no
    // rounds, and a link that cannot be read gives an empty path that matches nothing.
    std::error_code error;
    // On Linux each entry here is a link to what the descriptor has open. The link gives the
    // resolved path, so `path` must be canonical to match.
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        if (std::filesystem::read_symlink(entry.path(), error) == path) return true;
    }
    return false;
}

/// Opens the package `file` ahead and removes the file once the package is open: what a start
/// then plays can only be what was opened ahead. Its path, for the start.
std::filesystem::path OpenAheadThenRemove(const std::filesystem::path& file) {
    // Resolved while the file still exists, as canonical fails on a missing one, and in the form
    // HeldOpen compares with.
    const auto package = std::filesystem::canonical(file);
    Render::OpenPackageAhead(package);
    // The opening runs on another thread, so the file must be seen open before it is removed;
    // otherwise the removal could win and there would be nothing to play. The wait ends after ten
    // seconds at the latest.
    EXPECT_TRUE(QTest::qWaitFor([&] { return HeldOpen(package); }, 10000));
    // On Linux a removed file stays readable through a descriptor that is already open.
    std::filesystem::remove(package);
    return package;
}

TEST_F(Host, AStandAlonePackageOpenedAheadPlaysAsOneOpenedAtTheStart) {
    CatchQuit();
    // What the start plays is what was opened ahead: the file itself may be gone by then.
    const auto package = OpenAheadThenRemove(folder_ / "story.ab");
    // The start gets the same canonical path that was opened ahead, though no file is there any
    // more.
    ASSERT_TRUE(Render::PlayPackageStandalone(package));
    Frames(4);
    EXPECT_TRUE(RenderScene::Playing());
    EXPECT_EQ(Render::App::currentSceneUuid, "first");
    EXPECT_FALSE(RenderScene::loadingShown);
    ClickStage();
    Frames(4);
    EXPECT_EQ(Render::App::currentSceneUuid, "last");
    EXPECT_EQ(quitStatus_, 0);
}

/// The image items of `root` that show a picture.
std::vector<const Platform::Ui::Image*> ShownImages(QQuickItem* root) {
    // The search goes through all descendants. An item counts only if it and its ancestors are
    // visible and it has a sprite, so empty or hidden images do not disturb the count. The
    // pointers still belong to the scene and are good only while it lasts.
    std::vector<const Platform::Ui::Image*> shown;
    for (auto* image : root->findChildren<Platform::Ui::Image*>()) {
        if (image->isVisible() && !image->ActiveSprite().IsNull()) shown.push_back(image);
    }
    return shown;
}

// The first scene's pictures are decoded while the window comes up. One that the window shows
// smaller than the design is held at the window pixels it covers, as the scene asks for it, and
// drawn from them.
TEST_F(Host, AnOpeningPictureTheWindowShowsSmallerIsHeldAtTheWindowsPixels) {
    CatchQuit();
    const char* story = R"({"app":{"uuid":"host-sky","name":"Sky","default_lang":"en"},"scenes":[
      {"uuid":"first","type":"to","seq":0,"elements":[{"_cid":"sky","type":"bg","url":"sky.png"}],
       "mounted":[{"type":"scene","for":"to","event":"click","to":"last"}]},
      {"uuid":"last","type":"stay","seq":1,"mounted":[{"type":"sys","command":"exit"}]}]})";
    Core::WriteFileAtomic(
        folder_ / "sky.ab",
        Testing::ZipArchive({{"Assets/AssetBundleResources/game.json", story},
                             {"Assets/AssetBundleResources/sky.png", Testing::Png(Qt::red, 960, 540)}}));
    // Played from what was opened ahead, pictures included.
    ASSERT_TRUE(Render::PlayPackageStandalone(OpenAheadThenRemove(folder_ / "sky.ab")));
    Frames(4);
    ASSERT_EQ(Render::App::currentSceneUuid, "first");
    const auto shown = ShownImages(window_->contentItem());
    ASSERT_EQ(shown.size(), 1u);
    const Platform::Ui::Sprite& sky = shown.front()->ActiveSprite();
    // 480 x 320 fits the design's height: 1080 units to 320 pixels.
    EXPECT_TRUE(sky.IsFitted());
    // The 960 x 540 picture at 320 pixels high is 960 * 320 / 540 = 568.9 wide, hence 569. That is
    // wider than the 480 pixel window, so the picture overhangs at the sides.
    EXPECT_EQ(sky.Size(), QSizeF(Render::Assets::DecodedSize({960, 540}, {569, 320})));
    // The picture is one flat colour, so scaling it down leaves this pixel red.
    EXPECT_EQ(sky.Image().pixelColor(10, 10), QColor(Qt::red));
    ClickStage();
    Frames(4);
    EXPECT_EQ(quitStatus_, 0);
}

TEST_F(Host, AStandAloneGameThatCannotStartSaysWhyAndQuitsWithStatusOneAtTheNextKey) {
    // A sound archive that lacks the game document, as opposed to the next package, whose document
    // is there but breaks off in the middle.
    Core::WriteFileAtomic(folder_ / "no-document.ab", Testing::ZipArchive({{"Assets/other.txt", "x"}}));
    WritePackage("not-json.ab", "{\"app\":");
    const struct {
        const char* file;
        // Only the beginning of the message; what follows, such as a path or the parser's own
        // words, is left open.
        const char* reason;
        bool ahead;  // opened, and its document read, on a thread of its own before the start
    } cases[] = {
        {"absent.ab", "Failed to load AssetBundle: ", false},
        {"no-document.ab", "The game cannot start: the package has no Assets/AssetBundleResources/game.json", false},
        {"not-json.ab", "The game cannot start: Assets/AssetBundleResources/game.json: ", false},
        {"absent.ab", "Failed to load AssetBundle: ", true},
        {"no-document.ab", "The game cannot start: the package has no Assets/AssetBundleResources/game.json", true},
        {"not-json.ab", "The game cannot start: Assets/AssetBundleResources/game.json: ", true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.file) + (row.ahead ? ", opened ahead" : ""));
        // The round before left a 1 here, which would make the check for no quit fail.
        quitStatus_.reset();
        CatchQuit();
        Testing::LogCapture log;
        // Unlike OpenAheadThenRemove, nothing waits here, so the start may come while the other
        // thread is still reading. The outcome has to be the same either way.
        if (row.ahead) Render::OpenPackageAhead(folder_ / row.file);
        Render::PlayPackageStandalone(folder_ / row.file);
        Frames(3);
        EXPECT_FALSE(RenderScene::Playing());
        EXPECT_TRUE(log.Contains(row.reason));
        ASSERT_TRUE(HostComponent());
        EXPECT_TRUE(HostComponent()->Loading().Shown());
        EXPECT_TRUE(HostComponent()->Loading().Text().starts_with(row.reason)) << HostComponent()->Loading().Text();
        EXPECT_TRUE(HostComponent()->Loading().Text().ends_with("Press any key or click to close."));
        // With no input the message stays up and the application keeps running; only the key below
        // ends it.
        Frames(3);
        EXPECT_FALSE(quitStatus_);
        PressKey(Qt::Key_Space);
        EXPECT_EQ(quitStatus_, 1);
        // Clears the failed start from the static state, so the next round begins afresh.
        RenderScene::Reset();
    }
}

TEST_F(Host, AHandedOverGameThatCannotStartSaysWhyAndAClickGoesBackSoTheNextGamePlays) {
    // This is valid JSON but an array instead of an object, so it fails at a later point than a
    // document that cannot be parsed.
    WritePackage("broken.ab", "[]");
    RegisterLauncher("Launcher");
    HandOver("broken.ab");
    Frames(4);
    EXPECT_FALSE(RenderScene::Playing());
    ASSERT_TRUE(HostComponent());
    EXPECT_TRUE(HostComponent()->Loading().Text().starts_with("The game cannot start: "))
        << HostComponent()->Loading().Text();
    // In the launcher the message offers to go back, where a stand-alone game offers to close.
    EXPECT_TRUE(HostComponent()->Loading().Text().ends_with("Press any key or click to go back."));
    ClickStage();
    Frames(3);
    EXPECT_EQ(stage_->Scenes().Active().Name(), "Launcher");

    // The same registered scenes are used again, which shows that the failed game left nothing
    // behind that blocks the next one.
    HandOver("story.ab");
    Frames(4);
    EXPECT_TRUE(RenderScene::Playing());
    EXPECT_EQ(Render::App::currentSceneUuid, "first");
    ClickStage();
    Frames(6);
    EXPECT_FALSE(RenderScene::Playing());
}

TEST_F(Host, AGameHandedOverByTheLauncherPlaysAndReturnsToTheScreenItCameFrom) {
    FakeSwitcher switcher;
    // The engine reaches the switcher through this raw static pointer, which does not own it.
    UIManager::Instance = &switcher;
    stores_->preferences.SetString("PreviousSceneForRender", "Launcher");
    stage_->Scenes().Register("Launcher", [](Platform::Scene::Scene&) {});
    stage_->Scenes().Register("Render", [](Platform::Scene::Scene&) {
        auto host = Platform::Scene::Object::Create("RenderScene").AddComponent<RenderScene>();
        host->isPlatform = true;
    });
    RenderScene::Init(Core::Json::object(), std::nullopt, Platform::Storage::Package::OpenFile(folder_ / "story.ab"));
    stage_->Scenes().Load("Render");
    Frames(4);
    ASSERT_TRUE(RenderScene::Playing());
    ClickStage();
    Frames(6);
    EXPECT_FALSE(RenderScene::Playing());
    EXPECT_EQ(RenderScene::CurrentApp(), nullptr);
    EXPECT_EQ(stage_->Scenes().Active().Name(), "Launcher");
    // The home panel is asked for before the HUD, once each.
    EXPECT_EQ(switcher.shown, "HomePanel;HUD;");
    EXPECT_EQ(stores_->preferences.GetInt("Platform.restore-view"), 1);
}

TEST_F(Host, AGameLeftByAButtonOnItsStageReturnsAndTheNextGamePlays) {
    // What a player sees when leaving: a scene with a picture, a line and the button that exits.
    WritePackage("button.ab", R"({"app":{"uuid":"button-story","name":"Button","default_lang":"en"},"scenes":[
      {"uuid":"only","type":"stay","seq":0,"elements":[
        {"_cid":"bg","type":"bg","style":{"backgroundColor":"#203040"}},
        {"_cid":"line","type":"text","text":"The last lamp goes out.","style":{"left":"100","top":"100","width":"800"}},
        {"_cid":"leave","type":"btn","text":"Leave","style":{"left":"0","top":"0","width":"1920","height":"1080"}}],
       "created_bind":[{"type":"bind","element":"leave","event":"click","jobs":[{"type":"sys","command":"exit"}]}]}]})");
    Testing::LogCapture log;
    RegisterLauncher("Launcher");
    // The second round plays the same package again to show that leaving by the button lets a new
    // game start.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        HandOver("button.ab");
        Frames(6);
        ASSERT_TRUE(RenderScene::Playing());
        // The button covers the whole 1920 x 1080 area, so a click in the middle hits it.
        ClickStage();
        Frames(6);
        EXPECT_FALSE(RenderScene::Playing());
        EXPECT_EQ(RenderScene::CurrentApp(), nullptr);
        EXPECT_EQ(stage_->Scenes().Active().Name(), "Launcher");
    }
    // The capture began before the first round, so this covers both games and both ways out.
    EXPECT_FALSE(log.Contains("SceneCanvas"));
}

TEST_F(Host, QuittingDuringAGameSavesItAndEndsItWhileTheStageStands) {
    for (bool inLauncher : {true, false}) {
        SCOPED_TRACE(inLauncher ? "handed over by the launcher" : "stand-alone");
        // The system file and the flag are cleared first, or the second round could pass on what
        // the first one left.
        std::filesystem::remove(folder_ / "host-story-sys");
        stores_->preferences.DeleteKey("Platform.restore-view");
        if (inLauncher) {
            RegisterLauncher("Launcher");
            HandOver("story.ab");
        } else {
            CatchQuit();
            Render::PlayPackageStandalone(folder_ / "story.ab");
        }
        Frames(4);
        ASSERT_TRUE(RenderScene::Playing());
        // Called straight from the first scene, without a click or an exit command, so the saving
        // checked below is the work of the shutdown itself.
        RenderScene::Shutdown();
        EXPECT_FALSE(RenderScene::Playing());
        EXPECT_EQ(RenderScene::CurrentApp(), nullptr);
        EXPECT_TRUE(std::filesystem::exists(folder_ / "host-story-sys"));
        // Inside the launcher the game ended as at its exit: the next start shows where the player was.
        EXPECT_EQ(stores_->preferences.GetInt("Platform.restore-view"), inLauncher ? 1 : 0);
        Frames(2);
    }
}

TEST_F(Host, AnExitWhoseSystemFileCannotBeWrittenIsLoggedAndStillReturns) {
    Testing::LogCapture log;
    // A folder stands where the system file should go, so the file cannot be written. Having a
    // child, it cannot be removed as an empty folder either.
    std::filesystem::create_directories(folder_ / "host-story-sys" / "in-the-way");
    // No previous scene is stored in this test, so the way back leads to "Mobile".
    stage_->Scenes().Register("Mobile", [](Platform::Scene::Scene&) {});
    stage_->Scenes().Register("Render", [](Platform::Scene::Scene&) {
        Platform::Scene::Object::Create("RenderScene").AddComponent<RenderScene>()->isPlatform = true;
    });
    RenderScene::Init(Core::Json::object(), std::nullopt, Platform::Storage::Package::OpenFile(folder_ / "story.ab"));
    stage_->Scenes().Load("Render");
    Frames(4);
    ClickStage();
    Frames(6);
    EXPECT_TRUE(log.Contains("Saving the system file failed"));
    EXPECT_FALSE(RenderScene::Playing());
    EXPECT_EQ(stage_->Scenes().Active().Name(), "Mobile");
}

TEST_F(Host, TheLoadingTextIsAPercentageWithAtMostTwoDecimals) {
    EXPECT_EQ(RenderScene::ProgressText(0.5f), "50%");
    EXPECT_EQ(RenderScene::ProgressText(1), "100%");
    // 12.345 is rounded to two decimals, while the whole numbers above show no decimal point at
    // all.
    EXPECT_EQ(RenderScene::ProgressText(0.12345f), "12.35%");
}

TEST_F(Host, ATransitSceneFreesUnheldAssetsOnEveryFrameOnceThreeSecondsHavePassed) {
    auto package = Platform::Storage::Package::OpenFile(folder_ / "story.ab");
    // The loaded asset is dropped at once, so afterwards only the package's cache keeps it.
    auto load = [&] { package->Load<Platform::Storage::TextAsset>("Assets/AssetBundleResources/game.json"); };
    load();
    ASSERT_GT(package->CachedBytes(), 0u);
    auto* transit = Platform::Scene::Object::Create("Transit").AddComponent<EmptyScene>();
    Frames(85);  // at most 2.83 s
    EXPECT_GT(package->CachedBytes(), 0u);
    // Now 95 frames have passed, about 3.17 s, which is beyond the three seconds.
    Frames(10);
    // Despite its name, this adds up the time over all frames rather than holding that of the last
    // one.
    EXPECT_GT(transit->deltaTime, 3);
    EXPECT_EQ(package->CachedBytes(), 0u);
    // Loaded again after the limit, the asset is gone one frame later: the freeing repeats and is
    // not done just once.
    load();
    Frames(1);
    EXPECT_EQ(package->CachedBytes(), 0u);
}

TEST_F(Host, AnyOtherKeyBreaksTheWordThatOpensTheOverlay) {
    Render::SystemInfo info;
    // Feeds one key press to the overlay without the window. The step must come between press and
    // release, and EndFrame closes the frame so that the press is not seen again with the next
    // key.
    auto type = [&](Qt::Key key) {
        auto& input = Platform::Scene::Input::Main();
        input.Press(key);
        info.Step(0.01, {});
        input.Release(key);
        input.EndFrame();
    };
    // The space falls after D, E, B, so the U and G that follow do not complete the word.
    for (Qt::Key key : {Qt::Key_D, Qt::Key_E, Qt::Key_B, Qt::Key_Space, Qt::Key_U, Qt::Key_G}) type(key);
    EXPECT_FALSE(info.Shown());
    for (Qt::Key key : {Qt::Key_D, Qt::Key_E, Qt::Key_B, Qt::Key_U, Qt::Key_G}) type(key);
    EXPECT_TRUE(info.Shown());
    // Closed by another key, the overlay does not come back with one of the five letters.
    type(Qt::Key_1);
    type(Qt::Key_D);
    EXPECT_FALSE(info.Shown());
}

}  // namespace

namespace {

TEST(SystemInfoOverlay, OpensOnDebugAndOnFourCornerPressesAndAFifthAnywhere) {
    Render::SystemInfo info;
    for (const char* key : {"D", "E", "B", "U"}) info.KeyPressed(key);
    EXPECT_FALSE(info.Shown());
    info.KeyPressed("G");
    EXPECT_TRUE(info.Shown());
    info.KeyPressed("D");  // one of the five keeps it open
    EXPECT_TRUE(info.Shown());
    info.KeyPressed("X");
    EXPECT_FALSE(info.Shown());
    // The doubled D must not spoil the word: the second one counts as a new beginning.
    for (const char* key : {"D", "D", "E", "B", "U", "G"}) info.KeyPressed(key);
    EXPECT_TRUE(info.Shown());

    // A new overlay, so that the keys typed above have no part in the count of presses.
    Render::SystemInfo corner;
    for (int i = 0; i < 4; ++i) corner.Pressed(true);
    EXPECT_FALSE(corner.Shown());
    corner.Pressed(false);
    EXPECT_TRUE(corner.Shown());
    corner.Pressed(false);
    EXPECT_TRUE(corner.Shown());  // the count stays at four while the cooler runs
}

TEST(SystemInfoOverlay, NamesTheEngineAndTheGame) {
    // The values are given by position, so changing the order of the fields would put them behind
    // the wrong labels.
    const auto text = Render::SystemInfo::TextOf({"1.2.3", "steam", "today", "now", "yesterday", "Harbour"});
    EXPECT_EQ(text,
              "SYSTEM INFO\n\nCoreVersion: 1.2.3 (Platform: steam)\nCoreUpdateTime: today\nBuildTime: now\n"
              "AppUpdateTime: yesterday\nAppName: Harbour\n");
}

}  // namespace
