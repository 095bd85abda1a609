#pragma once
// The panel launcher signed in, with the packages kept in the test's data folder and the
// game hand-over caught instead of starting the engine.
#include "LauncherFixture.h"
#include "Launcher/Panel/HomePanel.h"
#include "Launcher/Panel/StorePanel.h"
#include "Support/ShopFixture.h"

namespace LauncherTests {

class Shop : public LauncherSupport::ShopWindow<Launcher, ::Launcher::Panel::StorePanel, ::Launcher::Panel::HomePanel> {
protected:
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
};

}  // namespace LauncherTests
