// Package downloads from the local storefront, with its injected faults: whatever
// goes wrong, the package that was already there still opens and plays.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Core/Clock.h"
#include "DownloadFixture.h"
#include "LocalStorefront.h"
#include "Platform/Storage/Package.h"
#include "Render/Utils/Json.h"

namespace StorefrontTests {
namespace {

class StorefrontDownloads : public PackageFolderTest {
protected:
    static void SetUpTestSuite() { server_ = new Server(); }
    static void TearDownTestSuite() {
        delete server_;
        server_ = nullptr;
    }
    void SetUp() override {
        PackageFolderTest::SetUp();
        server_->ClearFaults();
    }
    void TearDown() override {
        server_->ClearFaults();
        PackageFolderTest::TearDown();
    }

    static void ExpectPlayable(const std::string& name) {
        auto package = Platform::Storage::Package::OpenFile(Folder() / name);
        EXPECT_TRUE(package->Contains("Assets/AssetBundleResources/game.json"));
    }

    static Server* server_;
};

Server* StorefrontDownloads::server_ = nullptr;

TEST_F(StorefrontDownloads, AFaultyDownloadLeavesTheInstalledTrialPlayable) {
    const std::string url = server_->Base() + "/cdn/packages/Trial_1.ab";
    auto first = PackageDownloads::DownloadPackage(1, url, true, true);
    ASSERT_TRUE(Testing::RunUntil([&] { return first.Done(); }));
    first.Result();
    ExpectPlayable("Trial_1.ab");
    const std::string installed = Read("Trial_1.ab");

    const std::vector<Json> faults = {
        {{"mode", "cut"}, {"path", "/cdn/packages/"}},
        // The HTTP client sends a GET again once when the connection closes before a reply.
        {{"mode", "drop"}, {"count", 2}, {"path", "/cdn/packages/"}},
        {{"mode", "status"}, {"status", 503}, {"path", "/cdn/packages/"}},
        // A busy host's error page, answered as if it were the package.
        {{"mode", "status"},
         {"status", 200},
         {"body", "<!doctype html><title>Busy</title>"},
         {"path", "/cdn/packages/"}},
        {{"mode", "stall"}, {"path", "/cdn/packages/"}},
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.dump());
        server_->Fault(fault);
        const int stalled = server_->Stalled();
        auto task = PackageDownloads::DownloadPackage(1, url, true, true);
        if (fault["mode"] == "stall") {
            ASSERT_TRUE(Testing::RunUntil([&] { return server_->Stalled() > stalled; }));
            Core::Clock::Main().Step(PackageDownloads::kStallSeconds + 1);
        }
        ASSERT_TRUE(Testing::RunUntil([&] { return task.Done(); }));
        EXPECT_THROW(task.Result(), Render::View::DownloadError);
        EXPECT_EQ(Read("Trial_1.ab"), installed);
        ExpectPlayable("Trial_1.ab");
        EXPECT_EQ(Names(), (std::vector<std::string>{"ABDatas.json", "Trial_1.ab"}));
        EXPECT_TRUE(PackageDownloads::CheckTrialInstalled(1));
    }
    const auto entry = PackageDownloads::GetDownloadABDataByStoreID("Trial_1");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->size, static_cast<int64_t>(installed.size()));
    EXPECT_EQ(entry->boughtUserID.size(), 1u);
}

// The address lookup gives each package's SHA-256, and a download of that address installs
// only the package it named: here the content host serves another, sound package under the
// same address once the lookup is made.
class LookedUpDownloads : public StorefrontTest {
protected:
    void SetUp() override {
        StorefrontTest::SetUp();
        Platform::Device::SetDataFolder(dir_ / "data");
    }
    void TearDown() override {
        Platform::Device::SetDataFolder({});
        StorefrontTest::TearDown();
    }
};

TEST_F(LookedUpDownloads, OnlyThePackageTheLookupNamedIsInstalled) {
    const Json reply = Await(Render::Apis::MobileRequest::FindStoreAssetBundleUrl(1, "android"));
    const Json* address = Render::Utils::JSON::Get(reply, "data.findStoreAssetBundleUrl[0].trial_app.url");
    ASSERT_TRUE(address && address->is_string());
    const std::string url = address->get<std::string>();
    Await(PackageDownloads::DownloadPackage(1, url, true, true));
    const fs::path installed = PackageDownloads::PackageFolder() / "Trial_1.ab";
    const std::string package = Core::ReadFile(installed).value_or("");

    const fs::path served = server_->Data() / "packages" / "Trial_1.ab";
    const std::string original = Core::ReadFile(served).value_or("");
    ASSERT_FALSE(original.empty());
    Core::WriteFileAtomic(served, PackageOf("{}"));
    auto other = PackageDownloads::DownloadPackage(1, url, true, true);
    const bool finished = RunUntil([&] { return other.Done(); });
    Core::WriteFileAtomic(served, original);
    ASSERT_TRUE(finished);
    EXPECT_THROW(other.Result(), Render::View::DownloadError);
    EXPECT_EQ(Core::ReadFile(installed).value_or(""), package);
}

}  // namespace
}  // namespace StorefrontTests
