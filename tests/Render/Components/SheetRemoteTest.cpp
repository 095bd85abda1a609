// Sprite sheets from the network: cut when they arrive, kept in the cache as they
// came and read from it next time; a failed transfer gives no frames; an animation
// whose sheet arrives late waits for a play command.
#include <unistd.h>

#include <QPainter>

#include <filesystem>

#include "HttpServer.h"
#include "Platform/Device/Folders.h"
#include "Render/Components/LumAnimation.h"
#include "StageObjects.h"
#include "Support/LogCapture.h"

namespace Render::Components::GameObjects {
namespace {

using Core::Json;

/// A sheet of two 10 x 10 frames side by side, red then blue.
std::string TwoFrames() {
    QImage image(20, 10, QImage::Format_ARGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, 10, 10, Qt::red);
    painter.fillRect(10, 0, 10, 10, Qt::blue);
    // Painting is finished before the image is encoded below.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

// The two cuts must fit the picture from TwoFrames(): "a" covers x 0 to 9, the red half, and "b"
// covers x 10 to 19, the blue half.
Structs::Game::Animation Table() {
    return Structs::FromJson<Structs::Game::Animation>(Json::parse(R"({"frames":{
        "a":{"frame":{"x":0,"y":0,"w":10,"h":10}},"b":{"frame":{"x":10,"y":0,"w":10,"h":10}}}})"));
}

class SheetRemote : public Testing::StageObjects {
protected:
    void SetUp() override {
        StageObjects::SetUp();
        // The process id in the name keeps test processes that run side by side out of each
        // other's cache.
        dir_ = std::filesystem::temp_directory_path() / ("quillo-sheet-remote-" + std::to_string(::getpid()));
        // Files left under the same name would answer the first load from the cache, and the
        // request counts below would be wrong.
        std::filesystem::remove_all(dir_);
        Platform::Device::SetDataFolder(dir_);
        Request::useBundle = false;
        Request::resourceBaseUrl = server_.Url("/");
        // The handler reads ok_ at each request, so a test can change the answer between two
        // loads.
        server_.Handle([this](const Testing::SeenRequest&) {
            return ok_ ? Testing::Answer::Status(200, TwoFrames()) : Testing::Answer::Status(404, "gone");
        });
    }
    void TearDown() override {
        // The stage goes first and the data folder setting is cleared next, so the directory is
        // deleted after both have let go of it.
        StageObjects::TearDown();
        Platform::Device::SetDataFolder({});
        std::filesystem::remove_all(dir_);
    }

    std::vector<Request::Sprite> Load(const std::string& url) {
        auto load = Request::LoadAnimationSpritesheetAsync(url, Table());
        // A load that never ends is reported here and gives an empty list, so Result() is not
        // asked of an unfinished task. EXPECT is used because ASSERT cannot return from a function
        // with a value.
        EXPECT_TRUE(Testing::RunUntil([&] { return load.Done(); }));
        return load.Done() ? load.Result() : std::vector<Request::Sprite>{};
    }

    bool ok_ = true;
    std::filesystem::path dir_;
    Testing::HttpServer server_;
};

TEST_F(SheetRemote, ASheetIsCutWhenItArrivesAndReadFromTheCacheNextTime) {
    const auto frames = Load("sheets/two.png");
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].Rect(), QRectF(0, 0, 10, 10));
    EXPECT_EQ(frames[1].Rect(), QRectF(10, 0, 10, 10));
    // The point (15, 5) is counted across the whole sheet: a frame keeps the full picture and its
    // Rect() says which part to show.
    EXPECT_EQ(frames[1].Image().pixelColor(15, 5), QColor(Qt::blue));
    ASSERT_EQ(server_.Requests().size(), 1u);

    // The loader is called directly because Load() would wait, and a second transfer could then
    // pass for a cache hit.
    auto again = Request::LoadAnimationSpritesheetAsync("sheets/two.png", Table());
    ASSERT_TRUE(again.Done());  // from the cache, at once
    EXPECT_EQ(again.Result().size(), 2u);
    EXPECT_EQ(server_.Requests().size(), 1u);
}

TEST_F(SheetRemote, AFailedTransferGivesNoFramesAndCachesNothing) {
    ok_ = false;
    Testing::LogCapture log;
    EXPECT_TRUE(Load("sheets/two.png").empty());
    EXPECT_TRUE(log.Contains(", URL:" + server_.Url("/sheets/two.png")));
    ok_ = true;
    EXPECT_EQ(Load("sheets/two.png").size(), 2u);  // tried again, not read from a cache
    // One request got the 404 and the other the sheet.
    EXPECT_EQ(server_.Requests().size(), 2u);
}

TEST_F(SheetRemote, AnAnimationWhoseSheetArrivesLateWaitsForAPlayCommand) {
    Json record = {{"_cid", "late"}, {"texture", "sheets/two.png"}, {"animation", {{"interval", "100"}}}};
    record["config"] = Json::parse(R"({"frames":{"a":{"frame":{"x":0,"y":0,"w":10,"h":10}},
                                                  "b":{"frame":{"x":10,"y":0,"w":10,"h":10}}}})");
    auto anim = Make<LumAnimation>(Record("animation", record));
    // The reply needs the event loop, which has not run since the object was made, so there is
    // nothing to show yet.
    EXPECT_EQ(anim->FrameCount(), 0);
    ASSERT_TRUE(Testing::RunUntil([&] { return anim->FrameCount() == 2; }));
    // The record gives no size, so the object takes that of the first frame, 10 x 10.
    EXPECT_EQ(anim->GetRectTransform().SizeDelta(), (Platform::Scene::Vec2{10, 10}));
    EXPECT_FALSE(anim->AnimPlaying());
    anim->Invoke("play", {});
    EXPECT_TRUE(anim->AnimPlaying());
}

}  // namespace
}  // namespace Render::Components::GameObjects
