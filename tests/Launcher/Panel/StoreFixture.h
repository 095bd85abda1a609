#pragma once
// The panel launcher signed in, with the packages kept in the test's data folder and the
// game hand-over caught instead of starting the engine.
#include <filesystem>
#include <optional>

#include "LauncherFixture.h"
#include "Launcher/Panel/HomePanel.h"
#include "Launcher/Panel/StorePanel.h"
#include "Launcher/Shared/Downloads.h"
#include "Launcher/Shared/GameLaunch.h"
#include "Platform/Device/Folders.h"

namespace LauncherTests {

class Shop : public Launcher {
protected:
    void SetUp() override {
        Launcher::SetUp();
        Platform::Device::SetDataFolder(dir_);
        ::Launcher::Shared::SetGameLauncher(
            [this](::Launcher::Shared::GameHandOver game) { launched_ = std::move(game); });
    }
    void TearDown() override {
        ::Launcher::Shared::CancelPackageDownloads();
        ::Launcher::Shared::SetGameLauncher({});
        launched_.reset();
        Launcher::TearDown();
    }

    /// Signs in with `balance` and waits for the home page and its sections.
    void SignedIn(int balance) {
        Open();
        SignInWith(balance);
        Settle();
    }

    ::Launcher::Panel::StorePanel& Page() { return *FindAs<::Launcher::Panel::StorePanel>("StorePanel"); }
    ::Launcher::Panel::HomePanel& Home() { return *FindAs<::Launcher::Panel::HomePanel>("HomePanel"); }

    /// Opens the page of a store by id, as the return from a game does.
    void OpenStore(int storeId) {
        Manager().ShowPanel(&Page());
        Page().ApplyStoreID(storeId);
        Settle();
    }

    /// Waits until the page has no download in flight.
    void AwaitDownload() {
        EXPECT_TRUE(RunUntil([&] { return !Page().Downloading(); }));
        Settle();
    }

    std::filesystem::path Package(const std::string& name) const { return dir_ / "AssetBundles" / name; }

    std::optional<::Launcher::Shared::GameHandOver> launched_;
};

}  // namespace LauncherTests
