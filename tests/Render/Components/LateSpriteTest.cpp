// A sprite from the network arrives frames after its object asked for it; by
// then the object may be gone and its view lent to someone else.
#include <unistd.h>

#include <filesystem>

#include "HttpServer.h"
#include "Platform/Device/Folders.h"
#include "Render/Components/LumPictures.h"
#include "StageObjects.h"

namespace Render::Components::GameObjects {
namespace {

using Core::Json;

class LateSpriteTest : public Testing::StageObjects {
protected:
    void SetUp() override {
        StageObjects::SetUp();
        dir_ = std::filesystem::temp_directory_path() / ("quillo-late-sprite-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        Platform::Device::SetDataFolder(dir_);
        Request::useBundle = false;
        Request::resourceBaseUrl = server_.Url("/");
        server_.Handle(
            [](const Testing::SeenRequest&) { return Testing::Answer::Status(200, Testing::Png(Qt::blue, 30, 20)); });
    }
    void TearDown() override {
        StageObjects::TearDown();
        Request::FinishCacheWrites();
        Platform::Device::SetDataFolder({});
        std::filesystem::remove_all(dir_);
    }

    std::filesystem::path dir_;
    Testing::HttpServer server_;
};

TEST_F(LateSpriteTest, ASpriteForAnObjectThatIsGoneIsDropped) {
    const Json image = {{"texture", "late.png"}, {"style", {{"width", "30"}, {"height", "20"}}}};
    Json kept = image;
    kept["_cid"] = "kept";
    Json gone = image;
    gone["_cid"] = "gone";
    auto keeper = Make<LumSprite>(Record("img", kept));
    auto leaver = std::make_shared<LumSprite>(scene_, Record("img", gone));
    auto* leaverImage = leaver->GetUIImage();
    ASSERT_TRUE(leaverImage->GetSprite().IsNull());
    leaver->Destroy();
    leaver.reset();  // nothing of it is left for the reply to reach

    ASSERT_TRUE(Testing::RunUntil([&] { return !keeper->GetUIImage()->GetSprite().IsNull(); }));
    EXPECT_EQ(keeper->GetUIImage()->GetSprite().Size(), QSizeF(30, 20));
    EXPECT_EQ(keeper->GetRectTransform().SizeDelta(), (Platform::Scene::Vec2{30, 20}));
    // The returned view stays as its pool reset it.
    EXPECT_TRUE(leaverImage->GetSprite().IsNull());
}

}  // namespace
}  // namespace Render::Components::GameObjects
