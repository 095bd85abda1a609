#pragma once
// A launcher of either family, with the packages kept in the test's data folder and the
// game hand-over caught instead of starting the engine. `Family` is the family's
// launcher fixture, which signs in with SignInWith; `StorePage` and `HomePage` are its
// store page and home page screens.
#include <filesystem>
#include <optional>

#include "Launcher/Shared/Downloads.h"
#include "Launcher/Shared/GameLaunch.h"
#include "Platform/Device/Folders.h"

namespace LauncherSupport {

template <class Family, class StorePage, class HomePage>
class ShopWindow : public Family {
protected:
    void SetUp() override {
        Family::SetUp();
        Platform::Device::SetDataFolder(this->dir_);
        ::Launcher::Shared::SetGameLauncher(
            [this](::Launcher::Shared::GameHandOver game) { launched_ = std::move(game); });
    }
    void TearDown() override {
        ::Launcher::Shared::CancelPackageDownloads();
        ::Launcher::Shared::SetGameLauncher({});
        launched_.reset();
        Family::TearDown();
    }

    /// Signs in with `balance` and waits for the home page and its sections.
    void SignedIn(int balance) {
        this->Open();
        this->SignInWith(balance);
        this->Settle();
    }

    StorePage& Page() { return *this->template FindAs<StorePage>("StorePanel"); }
    HomePage& Home() { return *this->template FindAs<HomePage>("HomePanel"); }

    std::filesystem::path Package(const std::string& name) const { return this->dir_ / "AssetBundles" / name; }

    std::optional<::Launcher::Shared::GameHandOver> launched_;
};

}  // namespace LauncherSupport
