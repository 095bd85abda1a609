#pragma once
// The panel launcher signed in, with the packages kept in the test's data folder and the
// game hand-over caught instead of starting the engine.
#include "LauncherFixture.h"
#include "Launcher/Panel/CartPanel.h"
#include "Launcher/Panel/HomePanel.h"
#include "Launcher/Panel/SearchPanel.h"
#include "Launcher/Panel/StorePanel.h"
#include "Storefront/MobileRequest.h"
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

    ::Launcher::Panel::CartPanel& Cart() { return *FindAs<::Launcher::Panel::CartPanel>("CartPanel"); }
    ::Launcher::Panel::SearchPanel& Search() { return *FindAs<::Launcher::Panel::SearchPanel>("SearchPanel"); }

    /// Puts a store into the signed-in user's cart on the server.
    void Put(int storeId) {
        auto task = Render::Apis::MobileRequest::AddCartStore(storeId);
        ASSERT_TRUE(RunUntil([&] { return task.Done(); }));
        task.Result();
    }

    /// Buys a store through its page, as the signed-in user.
    void Buy(int storeId) {
        OpenStore(storeId);
        Page().AddCartAndCheckOut();
        Settle();
        ASSERT_TRUE(Page().Bought());
    }
    /// Shows the search panel and searches the catalogue for `keywords`.
    void SearchFor(const QString& keywords) {
        Manager().ShowPanel(&Search());
        Type("InputField_SearchKeyword", keywords);
        Search().OnSubmit();
        Settle();
    }

    /// Waits until the page has no download in flight.
    void AwaitDownload() {
        EXPECT_TRUE(RunUntil([&] { return !Page().Downloading(); }));
        Settle();
    }
};

}  // namespace LauncherTests
