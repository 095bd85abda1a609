#pragma once
// The Vel launcher signed in, with the packages kept in the test's data folder and the
// game hand-over caught instead of starting the engine.
#include <filesystem>
#include <optional>

#include "Launcher/Shared/Downloads.h"
#include "Launcher/Shared/GameLaunch.h"
#include "Launcher/Vel/VelHomePanel.h"
#include "Launcher/Vel/VelStorePanel.h"
#include "Platform/Device/Folders.h"
#include "VelFixture.h"

namespace VelTests {

class VelShop : public VelLauncher {
protected:
    void SetUp() override {
        VelLauncher::SetUp();
        Platform::Device::SetDataFolder(dir_);
        ::Launcher::Shared::SetGameLauncher(
            [this](::Launcher::Shared::GameHandOver game) { launched_ = std::move(game); });
    }
    void TearDown() override {
        ::Launcher::Shared::CancelPackageDownloads();
        ::Launcher::Shared::SetGameLauncher({});
        launched_.reset();
        VelLauncher::TearDown();
    }

    void SignedIn(int balance) {
        Open();
        SignInWith(balance);
        Settle();
    }

    ::Launcher::Vel::VelStorePanel& Page() { return *FindAs<::Launcher::Vel::VelStorePanel>("StorePanel"); }
    ::Launcher::Vel::VelHomePanel& Home() { return *FindAs<::Launcher::Vel::VelHomePanel>("HomePanel"); }
    QString Card(int storeId) { return "HomeBox_" + QString::number(storeId); }

    /// Scrolls the home list to the card of `storeId`, so that it can be clicked.
    void ShowCard(int storeId) {
        auto* list = Find("HomeList");
        const auto& pool = Home().Pool();
        for (size_t i = 0; i < pool.size(); ++i) {
            if (pool[i]->StoreId() == storeId)
                QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, int(i)), Q_ARG(int, 0));
        }
        QCoreApplication::processEvents();
    }

    /// Waits until no package is downloading, then lets the clock run a frame.
    void AwaitDownloads(int storeId) {
        EXPECT_TRUE(RunUntil([&] {
            return !::Launcher::Shared::PackageDownloading(storeId, true) &&
                   !::Launcher::Shared::PackageDownloading(storeId, false);
        }));
        Settle();
    }

    std::filesystem::path Package(const std::string& name) const { return dir_ / "AssetBundles" / name; }
    std::string Stored(const std::string& key) { return stores_->preferences.GetString(key); }

    std::optional<::Launcher::Shared::GameHandOver> launched_;
};

}  // namespace VelTests
