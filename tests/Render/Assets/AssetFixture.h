#pragma once
// The loader's world in a test: a data folder of its own (for the file cache), a
// game package made in memory, and a loopback server standing in for the content host.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <filesystem>
#include <map>
#include <string>

#include "HttpServer.h"
#include "Support/Png.h"
#include "Support/Zip.h"
#include "Platform/Device/Folders.h"
#include "Platform/Storage/Package.h"
#include "Render/Assets/Request.h"
#include "Support/TestFolder.h"

namespace AssetTests {

namespace fs = std::filesystem;
using Render::Request;
using Sprite = Render::Request::Sprite;

using Testing::Png;

class AssetFixture : public testing::Test {
protected:
    void SetUp() override {
        dir_ = Testing::TestFolder("quillo-assets-");
        fs::remove_all(dir_);
        Platform::Device::SetDataFolder(dir_);
        Request::resourceBaseUrl = server_.Url("/");
        Request::useBundle = false;
        Request::assetBundle.reset();
        server_.Handle([this](const Testing::SeenRequest& request) {
            auto found = content_.find(request.path);
            return found == content_.end() ? Testing::Answer::Status(404) : found->second;
        });
    }
    void TearDown() override {
        owner_.reset();
        Request::FinishCacheWrites();
        Request::assetBundle.reset();
        Request::useBundle = false;
        Platform::Device::SetDataFolder({});
        fs::remove_all(dir_);
    }

    /// Bundle mode over a package of these entries (paths below the asset folder).
    void OpenPackage(const std::map<std::string, std::string>& assets) {
        std::map<std::string, std::string> entries{{"Assets/AssetBundleResources/game.json", "{}"}};
        for (const auto& [path, data] : assets) entries["Assets/AssetBundleResources/" + path] = data;
        Request::assetBundle = Platform::Storage::Package::OpenBytes(Testing::ZipArchive(entries), "game.ab");
        Request::useBundle = true;
    }

    /// What one LoadSpriteCallback delivers, and whether it came before the call returned.
    struct Delivery {
        int calls = 0;
        bool returned = false;
        bool atOnce = false;
        Sprite sprite;
    };
    std::shared_ptr<Delivery> Load(std::string_view url, QSize shown = {}) {
        auto delivery = std::make_shared<Delivery>();
        Request::LoadSpriteCallback(
            url,
            [delivery](Sprite sprite) {
                ++delivery->calls;
                delivery->atOnce = !delivery->returned;
                delivery->sprite = std::move(sprite);
            },
            *owner_, shown);
        delivery->returned = true;
        return delivery;
    }
    /// Runs the event loop until the load has delivered or no transfer is pending.
    void Settle(const Delivery& delivery) {
        EXPECT_TRUE(Testing::RunUntil([&] { return delivery.calls > 0 || owner_->Pending() == 0; }));
    }

    static bool IsEmptySprite(const Sprite& sprite) {
        return !sprite.IsNull() && sprite.Size() == QSizeF(1, 1) && qAlpha(sprite.Image().pixel(0, 0)) == 0;
    }
    static QColor ColorOf(const Sprite& sprite) { return sprite.Image().pixelColor(sprite.Rect().topLeft().toPoint()); }

    fs::path dir_;
    Testing::HttpServer server_;
    std::map<std::string, Testing::Answer> content_;  // by request path
    std::unique_ptr<Core::Owner> owner_ = std::make_unique<Core::Owner>();
};

}  // namespace AssetTests
