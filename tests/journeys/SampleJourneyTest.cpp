// The harbour sample played as a player plays it: clicks and keys on the window.
#include <filesystem>

#include "journeys/StoryFixture.h"
#include "Platform/Scene/Input.h"
#include "Render/Components/LumGameLog.h"
#include "Render/Components/LumText.h"
#include "Render/Scenes/LumScene.h"

namespace {

class Harbour : public Testing::Story {
protected:
    void Start() {
        package_ = Platform::Storage::Package::OpenFile(QUILLO_SAMPLE_HARBOUR);
        ASSERT_TRUE(package_);
        app_ = std::make_unique<Render::App>(Render::Structs::App::Config(1920, 1080, ""), package_);
        app_->Init();
        Frame();
    }
    /// The object of the playing scene, or of one of its components, with this id.
    Render::Components::GameObjects::LumGameObject* Find(const std::string& id) const {
        auto scene = app_ ? app_->PlayingScene() : nullptr;
        if (!scene) return nullptr;
        if (auto object = scene->GetElements().GetElementIncludeGroup(id)) return object.get();
        for (const auto& object : scene->GetElements().Objects()) {
            const auto* children = object->GetChildren();
            if (auto child = children ? children->GetElement(id) : nullptr) return child.get();
        }
        return nullptr;
    }
    bool IsOpen(const std::string& plugin) const { return app_->FindPluginByUuid(plugin) != nullptr; }
    /// The text an object of an open plugin shows; "<none>" when there is none.
    std::string TextIn(const std::string& plugin, const std::string& id) const {
        auto open = app_->FindPluginByUuid(plugin);
        auto object = open ? open->GetElements().GetElement(id) : nullptr;
        return object ? object->parsedText : "<none>";
    }
    /// A key pressed and let go; Escape reaches the engine as the host hands it on.
    void Key(Qt::Key key) {
        QTest::keyClick(window_.get(), key);
        if (Platform::Scene::Input::Main().EscapePressed()) app_->OnKeypressEscape();
        Frames(3);
    }
    /// Clicks on the stage until the scene is `uuid`, at most `clicks` times.
    bool ClickUntil(const std::string& uuid, int clicks = 30) {
        for (int i = 0; i < clicks && SceneNow() != uuid; ++i) {
            ClickStage();
            Wait(0.5);
        }
        return SceneNow() == uuid;
    }
    /// The texts the story log of the open log plugin shows.
    std::vector<std::string> LogRows() const {
        std::vector<std::string> rows;
        auto open = app_->FindPluginByUuid("log");
        auto story = open ? open->GetElements().GetElement("story-log") : nullptr;
        if (auto* log = dynamic_cast<Render::Components::GameObjects::LumGameLog*>(story.get())) {
            for (const auto& row : log->Rows()) rows.push_back(row->parsedText);
        }
        return rows;
    }
    bool SaveFileExists() const {
        for (const auto& entry : std::filesystem::directory_iterator(data_.path().toStdString())) {
            if (entry.path().filename().string().ends_with("-sys") && entry.file_size() > 0) return true;
        }
        return false;
    }
};

TEST_F(Harbour, APlayerChoosesSavesSwitchesLanguageLoadsSkipsAndReplaysAnEnding) {
    Testing::LogCapture log;
    Start();
    Wait(1);
    ASSERT_TRUE(IsOpen("language"));  // asked at the first start
    ClickAt(960, 466);                // English
    Wait(1);
    if (IsOpen("language")) ClickAt(960, 730);
    Wait(1);
    EXPECT_FALSE(IsOpen("language"));

    ClickAt(960, 516);  // begin
    Wait(1);
    ASSERT_EQ(SceneNow(), "dock-at-dusk");
    ClickStage();  // completes the typing
    EXPECT_EQ(TextOf("line"),
              "Last crossing tonight. After this one the harbour closes, and the lamps go out one by one.");
    Wait(1.5);
    auto* place = Find("card-place");
    ASSERT_TRUE(place);
    EXPECT_EQ(place->parsedText, "The Last Pier");
    EXPECT_DOUBLE_EQ(place->GetGameObject().Alpha(), 1.0);

    ASSERT_TRUE(ClickUntil("the-choice"));
    Wait(1);
    ClickAt(960, 410);  // take the ferry
    Wait(1.5);
    ASSERT_EQ(SceneNow(), "on-the-water");
    EXPECT_EQ(Value("story.road"), "ferry");

    Key(Qt::Key_Escape);
    ASSERT_TRUE(IsOpen("menu"));
    ClickAt(960, 294);  // save
    Wait(1);
    ASSERT_TRUE(IsOpen("save"));
    ClickAt(575, 622);  // into the first slot
    Wait(1.5);
    EXPECT_TRUE(SaveFileExists());
    EXPECT_NE(Value("sys.save.snapshot.1"), "<none>");
    ClickAt(960, 862);  // close
    Wait(1);
    EXPECT_FALSE(IsOpen("save"));

    ClickAt(960, 624);  // options
    Wait(1);
    ASSERT_TRUE(IsOpen("options"));
    ClickAt(1290, 470);  // the second language
    Wait(1);
    EXPECT_EQ(Value("sys.env.language.1"), "zh-TW");
    ClickAt(960, 862);  // close
    Wait(1);
    EXPECT_EQ(TextIn("menu", "heading"), "選單");

    ClickAt(960, 404);  // load
    Wait(1);
    ASSERT_TRUE(IsOpen("load"));
    ClickAt(575, 622);  // the first slot
    Wait(2);
    EXPECT_EQ(SceneNow(), "on-the-water");
    EXPECT_FALSE(IsOpen("menu"));
    EXPECT_EQ(TextOf("line"), "渡輪緩緩駛離碼頭。她把信塞進你的手裡，望著港口的燈火在身後漸漸變小。");

    // Holding the key fast-forwards through the rest of the crossing.
    QTest::keyPress(window_.get(), Qt::Key_Control);
    Wait(6);
    QTest::keyRelease(window_.get(), Qt::Key_Control);
    Frames(3);
    EXPECT_EQ(SceneNow(), "crossing-end");

    Key(Qt::Key_Escape);
    ClickAt(960, 514);  // the story so far
    Wait(1);
    ASSERT_TRUE(IsOpen("log"));
    const auto rows = LogRows();
    EXPECT_NE(
        std::find(rows.begin(), rows.end(), "Wait! I have no ticket, only this letter. Look: it has your name on it."),
        rows.end());
    EXPECT_NE(std::find(rows.begin(), rows.end(), "黎明時分，渡輪靠上了彼岸。碼頭上還亮著一盞燈，燈下有人在等著。"),
              rows.end());
    ClickAt(960, 934);  // close
    Wait(1);
    ClickAt(960, 894);  // close the menu
    Wait(1);
    EXPECT_FALSE(IsOpen("menu"));

    ClickAt(1170, 746);  // the gallery
    Wait(1);
    ASSERT_TRUE(IsOpen("gallery"));
    EXPECT_EQ(TextIn("gallery", "cg-1-name"), "彼岸");
    ClickAt(680, 455);  // the ending just reached
    Wait(2);
    EXPECT_EQ(SceneNow(), "far-shore");
    EXPECT_FALSE(IsOpen("gallery"));
    EXPECT_TRUE(ClickUntil("title", 6));  // the replay ends, and with it the game

    EXPECT_FALSE(log.Contains("Cannot recycle view object"));
    EXPECT_EQ(log.Errors(), 0u) << log.Texts(Core::LogLevel::Error).front();

    // A second start in the same data folder finds the save.
    app_.reset();
    Frame();
    Start();
    Wait(1.5);
    EXPECT_FALSE(IsOpen("language"));
    ClickAt(960, 626);  // continue
    Wait(1);
    ASSERT_TRUE(IsOpen("load"));
    ClickAt(575, 622);
    Wait(2);
    EXPECT_EQ(SceneNow(), "on-the-water");
    EXPECT_EQ(Value("story.road"), "ferry");
}

}  // namespace

// The message plugin asks the question a game's own button gives it, and shows the
// notice the engine hands over (the sign-up popup's success text) when it gets no question.
TEST_F(Harbour, TheMessagePluginShowsTheQuestionOrTheNoticeItIsGiven) {
    Start();
    Wait(1);
    // Opened the way the engine's own popups open it: through the playing scene.
    auto scene = app_->PlayingScene();
    ASSERT_TRUE(scene && scene->Model().RunPluginJob);
    const auto& open = scene->Model().RunPluginJob;
    const struct {
        const char* name;
        Render::Structs::JsonMap::element_type parameters;
        std::string shown;
    } cases[] = {
        {"a question", {{"text", "Return to the title?"}}, "Return to the title?"},
        {"an engine notice", {{"message", "Your account is ready."}}, "Your account is ready."},
        {"a question after a notice", {{"text", "Leave the harbour?"}}, "Leave the harbour?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Render::Structs::Game::Job job;
        job.action = "open";
        open("message", job, std::make_shared<Render::Structs::JsonMap::element_type>(c.parameters));
        Wait(0.5);
        ASSERT_TRUE(IsOpen("message"));
        EXPECT_EQ(TextIn("message", "question"), c.shown);
        job.action = "close";
        open("message", job, nullptr);
        Wait(0.5);
    }
}
