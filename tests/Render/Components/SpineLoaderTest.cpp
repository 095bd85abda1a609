// Which files of a skeleton's description the loader reads: the skeleton file by
// kind, the atlas pages by name, and what a short or incomplete description gives.
#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include "Render/Assets/Request.h"
#include "Render/Models/Game.h"
#include "StageObjects.h"
#include "Support/LogCapture.h"

namespace {

using Core::Json;
using Render::Request;

const char* kAtlas = "hero.png\nsize: 16, 16\nbody\nbounds: 0, 0, 16, 16\n";
const char* kSkeleton = R"({"skeleton":{"spine":"4.1.0"},"bones":[{"name":"root"}],
  "slots":[{"name":"body","bone":"root","attachment":"body"}],
  "skins":[{"name":"default","attachments":{"body":{"body":{"width":16,"height":16}}}}]})";

class SpineLoader : public ::testing::Test {
protected:
    void SetUp() override {
        Request::useBundle = true;
        Request::assetBundle = Platform::Storage::Package::OpenBytes(
            Testing::ZipArchive({{"Assets/AssetBundleResources/hero/hero.png", Testing::Png(Qt::red, 16, 16)},
                                 {"Assets/AssetBundleResources/hero/other.png", Testing::Png(Qt::blue, 16, 16)},
                                 {"Assets/AssetBundleResources/hero/hero.atlas.txt", kAtlas},
                                 {"Assets/AssetBundleResources/hero/hero.json", kSkeleton},
                                 {"Assets/AssetBundleResources/hero/hero.skel.bytes", "not a skeleton"}}),
            "hero.ab");
    }
    void TearDown() override {
        if (game_) game_->Destroy();
        Request::assetBundle.reset();
        Request::useBundle = false;
    }
    /// Describes "hero" by these files, then loads it.
    std::shared_ptr<Render::Assets::SkeletonData> Load(const std::vector<std::string>& files) {
        Json list = Json::array();
        for (const auto& file : files) list.push_back({{"path", file}});
        game_ = std::make_unique<Render::Models::Game>(Render::Structs::FromJson<Render::Structs::Game::Root>(
            Json{{"appMaterials", {{{"upload", {{"path", "hero"}, {"meta", {{"files", list}}}}}}}}}));
        auto task = Request::LoadSpineFromAssetBundleAsync("hero");
        EXPECT_TRUE(task.Done());
        return task.Result();
    }

    std::unique_ptr<Render::Models::Game> game_;
};

TEST_F(SpineLoader, TheBinaryFileIsTheSkeletonWhereverItIsListed) {
    const std::vector<std::vector<std::string>> orders = {
        {"/hero/hero.png", "/hero/hero.atlas.txt", "/hero/hero.json", "/hero/hero.skel.bytes"},
        {"/hero/hero.skel.bytes", "/hero/hero.json", "/hero/hero.atlas.txt", "/hero/hero.png"},
    };
    for (const auto& files : orders) {
        Testing::LogCapture log;
        // The binary file here holds no skeleton: choosing it shows as an error naming it.
        EXPECT_EQ(Load(files), nullptr) << files.front();
        EXPECT_TRUE(log.Contains("hero.skel.bytes")) << files.front();
    }
}

TEST_F(SpineLoader, TooFewFilesOrNoAtlasGiveNone) {
    for (const auto& files : std::vector<std::vector<std::string>>{
             {"/hero/hero.atlas.txt", "/hero/hero.json"},
             {"/hero/hero.png", "/hero/other.png", "/hero/hero.json"},
             {"/hero/hero.png", "/hero/hero.atlas.txt", "/hero/missing.json"},
         }) {
        Testing::LogCapture log;
        EXPECT_EQ(Load(files), nullptr) << files.back();
        EXPECT_GE(log.Errors(), 1u) << files.back();
    }
}

TEST_F(SpineLoader, EachAtlasPageTakesThePictureOfItsName) {
    // The atlas names hero.png; the other picture comes first in the list.
    auto loaded = Load({"/hero/other.png", "/hero/hero.png", "/hero/hero.atlas.txt", "/hero/hero.json"});
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->pages.size(), 1u);
    EXPECT_EQ(loaded->pages[0].pixelColor(8, 8), QColor(Qt::red));
    // The skeleton is read in the file's own units.
    EXPECT_EQ(loaded->data->slotData.size(), 1u);
    EXPECT_FLOAT_EQ(loaded->data->attachments.front()->width, 16);
}

}  // namespace
