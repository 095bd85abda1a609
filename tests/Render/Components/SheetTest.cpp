// Sprite-sheet animations in small stories: frames in turn at their interval,
// repeats, a long frame that catches up, pause and resume, the size of the
// first frame, the document's own frame table, and the hand-over to the next
// scene.
#include <QPainter>

#include "Render/Components/LumAnimation.h"
#include "journeys/StoryFixture.h"

namespace {

using Render::Components::GameObjects::LumAnimation;

constexpr int kFrames = 10;
constexpr int kColumns = 5;
constexpr int kFrameWidth = 40;
constexpr int kFrameHeight = 30;

QColor FrameColour(int index) { return QColor::fromHsv(index * 36, 255, 255); }

/// A sheet of ten frames in two rows of five, each frame one colour.
std::string Sheet() {
    QImage image(kColumns * kFrameWidth, 2 * kFrameHeight, QImage::Format_ARGB32);
    QPainter painter(&image);
    for (int i = 0; i < kFrames; ++i) {
        painter.fillRect((i % kColumns) * kFrameWidth, (i / kColumns) * kFrameHeight, kFrameWidth, kFrameHeight,
                         FrameColour(i));
    }
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

/// The frame table of the sheet, in frame order.
std::string Table() {
    std::string frames;
    for (int i = 0; i < kFrames; ++i) {
        if (i) frames += ",";
        frames += "\"f" + std::to_string(i) + "\":{\"frame\":{\"x\":" + std::to_string((i % kColumns) * kFrameWidth) +
                  ",\"y\":" + std::to_string((i / kColumns) * kFrameHeight) + ",\"w\":" + std::to_string(kFrameWidth) +
                  ",\"h\":" + std::to_string(kFrameHeight) + "}}";
    }
    return "{\"frames\":{" + frames + "}}";
}

/// The frame whose colour is nearest to `pixel`, or -1 when none is near.
int FrameOf(const QColor& pixel) {
    for (int i = 0; i < kFrames; ++i) {
        const QColor want = FrameColour(i);
        if (std::abs(want.red() - pixel.red()) + std::abs(want.green() - pixel.green()) +
                std::abs(want.blue() - pixel.blue()) <
            60)
            return i;
    }
    return -1;
}

class Sheets : public Testing::Story {
protected:
    /// Scene "one" holds the animation "anim" with `animation` settings and extra element
    /// fields `fields`, and a "next" button that leads to scene "two", which holds `second`.
    void PlaySheet(const std::string& animation, const std::string& fields = R"(,"config":)" + Table(),
                   const std::string& second = "", const std::string& materials = "[]") {
        const std::string document = R"({"app":{"uuid":"sheets","name":"Sheets","default_lang":"en"},
          "appMaterials":)" + materials +
                                     R"(,
          "scenes":[
            {"uuid":"one","type":"to","seq":0,"elements":[
               {"_cid":"anim","type":"animation","url":"sheet.png","animation":)" +
                                     animation + fields + R"(},
               {"_cid":"next","type":"btn","style":{"left":"1720","top":"0","width":"200","height":"200"}}],
             "created_bind":[{"element":"next","event":"click","jobs":[
                {"type":"scene","for":"to","event":"auto","to":"two"}]}]},
            {"uuid":"two","type":"stay","seq":1,"elements":[)" +
                                     second + R"(]}]})";
        Play(document, {{"Assets/AssetBundleResources/sheet.png", Sheet()}});
    }

    std::shared_ptr<LumAnimation> Anim() const {
        auto scene = app_ ? app_->PlayingScene() : nullptr;
        auto object = scene ? scene->GetElements().GetElement("anim") : nullptr;
        return std::dynamic_pointer_cast<LumAnimation>(object);
    }

    /// The frame on show at the stage's centre, for a sheet stretched over the stage.
    int FrameOnStage() { return FrameOf(Pixel(960, 540)); }

    static constexpr const char* kWholeStage =
        R"(,"config":CONFIG,"style":{"left":"0","top":"0","width":"1920","height":"1080"})";
    static std::string WholeStage() {
        std::string fields = kWholeStage;
        fields.replace(fields.find("CONFIG"), 6, Table());
        return fields;
    }
};

TEST_F(Sheets, FramesShowInTurnAtTheIntervalAndTheLastStays) {
    PlaySheet(R"({"interval":"100","repeat":"0"})", WholeStage());
    auto anim = Anim();
    ASSERT_TRUE(anim);
    ASSERT_EQ(anim->FrameCount(), kFrames);
    EXPECT_EQ(FrameOnStage(), 0);
    std::vector<int> shown, expected;
    for (int step = 1; step <= 12; ++step) {
        Frame(0.1);
        shown.push_back(FrameOnStage());
        expected.push_back(std::min(step, kFrames - 1));
    }
    EXPECT_EQ(shown, expected);
    EXPECT_TRUE(anim->IsCompleted());
    EXPECT_EQ(anim->PlayCount(), 1);
}

TEST_F(Sheets, RepeatCountsExtraPlaysAndAnIntervalOf0Is100Milliseconds) {
    struct Row {
        const char* animation;
        int plays;
        bool completed;
    } rows[] = {
        {R"({"repeat":"0"})", 1, true},
        {R"({"repeat":"1","interval":"0"})", 2, true},
        {R"({"repeat":"2","interval":"100","repeatDelay":"300"})", 3, true},
        {R"({"interval":"100"})", 4, false},  // no repeat: round and round until stopped
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.animation);
        PlaySheet(row.animation);
        auto anim = Anim();
        ASSERT_TRUE(anim);
        EXPECT_DOUBLE_EQ(anim->FrameRate(), 0.1);
        for (int i = 0; i < 45; ++i) Frame(0.1);
        EXPECT_EQ(anim->IsCompleted(), row.completed);
        if (row.completed) {
            EXPECT_EQ(anim->PlayCount(), row.plays);
            EXPECT_EQ(anim->FrameIndex(), kFrames - 1);
        } else {
            EXPECT_GE(anim->PlayCount(), row.plays);
        }
        app_.reset();
        Frame();
    }
}

TEST_F(Sheets, ALongFrameMovesOneFrameAndTheRestCatchesUpAfterwards) {
    PlaySheet(R"({"interval":"100","repeat":"0"})");
    auto anim = Anim();
    ASSERT_TRUE(anim);
    Frame(0.35);
    EXPECT_EQ(anim->FrameIndex(), 1);
    Frame(0);
    EXPECT_EQ(anim->FrameIndex(), 2);
    Frame(0);
    EXPECT_EQ(anim->FrameIndex(), 3);
    Frame(0);
    EXPECT_EQ(anim->FrameIndex(), 3);
}

TEST_F(Sheets, PauseKeepsTheFrameAndResumeGoesOnFromIt) {
    PlaySheet(R"({"interval":"100","repeat":"0"})", WholeStage());
    auto anim = Anim();
    ASSERT_TRUE(anim);
    for (int i = 0; i < 4; ++i) Frame(0.1);
    anim->Invoke("pause", {});
    for (int i = 0; i < 5; ++i) Frame(0.1);
    EXPECT_EQ(FrameOnStage(), 4);
    anim->Invoke("resume", {});
    Frame(0.1);
    EXPECT_EQ(FrameOnStage(), 5);
    anim->Invoke("stop", {});
    Frame(0.1);
    EXPECT_EQ(FrameOnStage(), 5);  // a stop leaves the frame on show
    EXPECT_TRUE(anim->IsCompleted());
}

TEST_F(Sheets, WithoutASizeItTakesTheFirstFramesSize) {
    PlaySheet(R"({"repeat":"0"})", R"(,"config":)" + Table() + R"(,"style":{"left":"100","top":"100"})");
    auto anim = Anim();
    ASSERT_TRUE(anim);
    const auto size = anim->GetRectTransform().SizeDelta();
    EXPECT_EQ(size.x, kFrameWidth);
    EXPECT_EQ(size.y, kFrameHeight);
    // Its top-left corner at (100, 100), one window pixel per four design units.
    EXPECT_EQ(FrameOf(Pixel(104, 104)), 0);
    EXPECT_EQ(FrameOf(Pixel(136, 126)), 0);
    EXPECT_EQ(FrameOf(Pixel(148, 140)), -1);
}

TEST_F(Sheets, FrameTablesFromTheSheetItselfOrTheDocumentsUploads) {
    // Without a table the whole sheet is one frame.
    PlaySheet(R"({"repeat":"0"})", "");
    ASSERT_TRUE(Anim());
    EXPECT_EQ(Anim()->FrameCount(), 1);
    EXPECT_EQ(Anim()->GetRectTransform().SizeDelta().x, kColumns * kFrameWidth);
    app_.reset();
    Frame();
    // An upload of the same path brings its own table, in place of the element's.
    PlaySheet(R"({"repeat":"0"})", "", "", R"([{"upload":{"path":"sheet.png","meta":{"config":)" + Table() + "}}}]");
    ASSERT_TRUE(Anim());
    EXPECT_EQ(Anim()->FrameCount(), kFrames);
}

TEST_F(Sheets, ASheetInAGroupPlaysAsOneOnTheStageDoes) {
    Play(R"({"app":{"uuid":"sheets","name":"Sheets","default_lang":"en"},
      "scenes":[{"uuid":"one","type":"stay","seq":0,"elements":[
        {"_cid":"flock","type":"group","style":{"left":"0","top":"0"}},
        {"_cid":"anim","type":"animation","groupId":"flock","url":"sheet.png","animation":{"interval":"100"},
         "config":)" +
             Table() + R"(,"style":{"left":"0","top":"0","width":"1920","height":"1080"}}]}]})",
         {{"Assets/AssetBundleResources/sheet.png", Sheet()}});
    auto scene = app_->PlayingScene();
    ASSERT_TRUE(scene);
    auto anim = std::dynamic_pointer_cast<LumAnimation>(scene->GetElements().GetElementIncludeGroup("anim"));
    ASSERT_TRUE(anim);
    const int at = anim->FrameIndex();
    for (int i = 0; i < 3; ++i) Frame(0.1);
    EXPECT_EQ(anim->FrameIndex(), at + 3);
    EXPECT_EQ(FrameOnStage(), at + 3);
}

TEST_F(Sheets, ASheetWithAHandoffKeyRunsOnInTheNextSceneWithoutLoadingAgain) {
    const std::string fields = WholeStage() + R"(,"handoffKey":"gulls")";
    PlaySheet(R"({"interval":"100"})", fields,
              R"({"_cid":"anim","type":"animation","url":"sheet.png",
        "handoffKey":"gulls","animation":{"interval":"100"},"config":)" +
                  Table() + R"(,"style":{"left":"0","top":"0","width":"1920","height":"1080"}})");
    auto first = Anim();
    ASSERT_TRUE(first);
    for (int i = 0; i < 5; ++i) Frame(0.1);
    ClickAt(1820, 100);
    ASSERT_EQ(SceneNow(), "two");
    auto second = Anim();
    EXPECT_EQ(second, first);
    const int at = second->FrameIndex();
    EXPECT_GE(at, 5);
    EXPECT_EQ(FrameOnStage(), at);  // a sheet cut again would show its first frame
    Frame(0.1);
    EXPECT_EQ(second->FrameIndex(), at + 1);
}

}  // namespace
