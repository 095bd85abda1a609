/*
 * Follows store entries through the cart, the collection of bought games, the search results and
 * the store page, checking what each row offers at every stage. A row's Action() is the main
 * witness: "cart" when it can be added, "gotoCart" once it is in the cart, "save" when owned
 * without its package, and "play" when the package is on the device. The panels share the
 * signed-in user, the store's cart and the package files on disk, so a step on one panel shows up
 * on another. Requests finish later than the call that starts them, so most results are read after
 * Settle or RunUntil.
 */
#include <functional>

#include "Core/File.h"
#include "Platform/Storage/Package.h"
#include "Launcher/Panel/CartPanel.h"
#include "Launcher/Panel/SearchContent.h"
#include "Launcher/Panel/SearchPanel.h"
#include "StoreFixture.h"
#include "Storefront/MobileRequest.h"

namespace LauncherTests {
namespace {

using ::Launcher::Panel::SearchContent;
using Render::Apis::MobileRequest;

class Lists : public Shop {
protected:
    // Returns null when no row shows the store. One test relies on that to prove that a store is
    // not listed.
    SearchContent* RowOf(const std::vector<SearchContent*>& rows, int storeId) {
        for (SearchContent* row : rows) {
            if (row->Store().StoreId() == storeId) return row;
        }
        return nullptr;
    }
};

TEST_F(Lists, TheCartBillsTheSelectedRowsAndAPurchaseRereadsTheBalance) {
    SignedIn(200);
    Put(2);
    Put(4);
    Click("Bar_Cart");
    Settle();
    ASSERT_FALSE(Cart().GetState());
    ASSERT_EQ(Cart().CartResult().size(), 2u);
    EXPECT_FALSE(Cart().BillShown());

    // The bill appears with the selection, not with the cart's contents: it was hidden above with
    // two rows in the cart. Stores 2 and 4 cost 150 together, which the balance of 200 covers.
    for (SearchContent* row : Cart().CartResult()) row->ToggleSelected();
    EXPECT_TRUE(Cart().BillShown());
    EXPECT_EQ(Cart().SelectedCount(), QStringLiteral("2 selected"));
    EXPECT_EQ(Cart().TotalPrice(), "150");
    EXPECT_TRUE(Cart().CanPurchase());
    Snap("cart");

    // The second call comes before the first has settled, like a double tap. The balance then goes
    // from 200 to 50, so the 150 is taken once.
    Cart().AddCartCheckOut();
    Cart().AddCartCheckOut();
    Settle();
    EXPECT_TRUE(Cart().CartResult().empty());
    EXPECT_EQ(Render::View::SignedInUser::quilloUser->Balance, 50);

    // Both are owned now, neither is on the device.
    Cart().SetShowBought(true);
    Settle();
    EXPECT_EQ(Cart().InstallableRows().size(), 2);
    EXPECT_TRUE(Cart().InstalledRows().isEmpty());
    // An owned game without its package offers the download instead of play.
    for (SearchContent* row : Cart().CartResult()) EXPECT_EQ(row->Action(), "save");
}

TEST_F(Lists, TheCartsActionsThatCannotReachTheStoreSaySo) {
    SignedIn(200);
    Put(2);
    Click("Bar_Cart");
    Settle();
    ASSERT_EQ(Cart().CartResult().size(), 1u);
    // Selected once for both controls: the failed removal must leave the row in the cart for the
    // purchase that follows.
    Cart().CartResult().front()->ToggleSelected();
    for (const char* control : {"Button_DelFromCart", "Button_Purchase"}) {
        SCOPED_TRACE(control);
        server_->Fault({{"mode", "status"}, {"status", 503}, {"count", 1000}});
        Click(control, "CartPanel");
        Settle();
        server_->ClearFaults();
        EXPECT_TRUE(Seen(Find("Cart_InfoPopup")));
        EXPECT_EQ(Cart().InfoMessage(), "The store cannot be reached. Try again in a moment.");
        // The popup is closed on every pass; left open, it would satisfy the next control's check
        // without that control having failed.
        Click("InfoPopup_Button", "Cart_InfoPopup");
    }
    // The failed purchase must not have changed the balance.
    EXPECT_EQ(Render::View::SignedInUser::quilloUser->Balance, 200);

    // A search row says it on the row, and clears it when the next try goes through.
    Click("Bar_Search");
    Type("InputField_SearchKeyword", "lanterns");
    Search().OnSubmit();
    Settle();
    ASSERT_EQ(Search().Rows().size(), 1u);
    SearchContent* row = Search().Rows().front();
    ASSERT_EQ(row->Action(), "cart");
    server_->Fault({{"mode", "status"}, {"status", 503}, {"count", 1000}});
    Click("Button_Row_cart", "SearchPanel");
    // The fault stays up until the row reports its failure. Clearing it sooner could let the
    // request through and leave nothing to report.
    ASSERT_TRUE(RunUntil([&] { return !row->Failure().isEmpty(); }));
    server_->ClearFaults();
    EXPECT_TRUE(Seen(Find("Row_Failure", "SearchPanel")));
    EXPECT_EQ(TextOf("Row_Failure", "SearchPanel"), "The store cannot be reached. Try again in a moment.");
    EXPECT_EQ(row->Action(), "cart");
    Click("Button_Row_cart", "SearchPanel");
    ASSERT_TRUE(RunUntil([&] { return row->Action() == "gotoCart"; }));
    EXPECT_EQ(row->Failure(), "");
}

TEST_F(Lists, ACartRowCanBeTakenOutOfTheCartAndItsTrialPlayed) {
    SignedIn(0);
    OpenStore(1);
    // The trial package is fetched before the cart is shown, so the cart row has a trial to start.
    Page().DownloadAssetBundle();
    AwaitDownload();
    ASSERT_TRUE(std::filesystem::exists(Package("Trial_1.ab")));
    Put(1);
    Manager().ShowPanel(&Cart());
    Settle();
    SearchContent* row = RowOf(Cart().CartResult(), 1);
    ASSERT_NE(row, nullptr);
    QQuickItem* shown = nullptr;
    // Finds the visual item that displays this row by walking the item tree and comparing the
    // "entry" property. It is a std::function because a plain lambda cannot call itself by name.
    // If several items match, the last one visited is kept.
    std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
        // An item without an "entry" property casts to null. The row was asserted to be non-null
        // above, so such items never match.
        if (qvariant_cast<SearchContent*>(item->property("entry")) == row) shown = item;
        for (QQuickItem* child : item->childItems()) visit(child);
    };
    visit(Find("CartPanel"));
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(Seen(FindItem(shown, "Button_Row_trial")));
    Click("Button_Row_trial", "CartPanel");
    ASSERT_TRUE(RunUntil([&] { return launched_.has_value(); })) << "the trial did not start";
    EXPECT_EQ(launched_->bundle->Name(), "Trial_1.ab");

    ASSERT_TRUE(Seen(FindItem(shown, "Button_Row_remove")));
    Click("Button_Row_remove", "CartPanel");
    // The row object is still read after the removal: it stays in place and goes back to offering
    // "cart".
    ASSERT_TRUE(RunUntil([&] { return row->Action() == "cart"; })) << "the row still shows the game in the cart";
    EXPECT_FALSE(Seen(FindItem(shown, "Button_Row_remove")));
    // The row shows only the launcher's own view, so the store is asked for its cart as well. The
    // reply must be Done before Result is read.
    auto cart = MobileRequest::FindCartStore(Render::View::SignedInUser::quilloUser->UUID.Str());
    ASSERT_TRUE(RunUntil([&] { return cart.Done(); }));
    for (const auto& entry : cart.Result()["data"]["findCartStore"]["list"]) {
        EXPECT_NE(entry["store_id"], 1) << "the store is still in the cart";
    }
}

TEST_F(Lists, TheCleanUpKeepsTheCollectionsPackagesAndWaitsForItToLoad) {
    SignedIn(200);
    OpenStore(4);
    Page().AddCartAndCheckOut();
    Settle();
    ASSERT_TRUE(Page().Bought());
    Page().HideBlockBase();
    Page().DownloadAssetBundle();
    AwaitDownload();
    ASSERT_TRUE(std::filesystem::exists(Package("4.ab")));
    // Neither file is a real package; their names alone set them apart from 4.ab, which this
    // player owns. 99 stands for a game outside the collection, and the Trial_ prefix marks a
    // trial.
    Core::WriteFileAtomic(Package("99.ab"), "another player's game");
    Core::WriteFileAtomic(Package("Trial_1.ab"), "a trial");

    // In the cart view the collection is not known: nothing is deleted.
    Manager().ShowPanel(&Cart());
    Settle();
    Cart().SetShowBought(false);
    Settle();
    Cart().UnistallTrialAndContentsNotUnderThisPlayer();
    Settle();
    // 4.ab and 99.ab must both survive: without the collection's list, an owned package cannot be
    // told from a foreign one, and deleting on a guess would cost the player a download.
    EXPECT_TRUE(std::filesystem::exists(Package("4.ab")));
    EXPECT_TRUE(std::filesystem::exists(Package("99.ab")));

    Cart().SetShowBought(true);
    Settle();
    // Proves that the collection has loaded and recognises 4.ab before the clean-up runs again,
    // this time with something to compare the files against.
    ASSERT_EQ(Cart().InstalledRows().size(), 1);
    // True while packages outside the collection lie on the device, and false below once the
    // clean-up has removed them.
    EXPECT_TRUE(Cart().OtherShown());
    Cart().UnistallTrialAndContentsNotUnderThisPlayer();
    Settle();
    EXPECT_TRUE(std::filesystem::exists(Package("4.ab")));
    EXPECT_FALSE(std::filesystem::exists(Package("99.ab")));
    EXPECT_FALSE(std::filesystem::exists(Package("Trial_1.ab")));
    EXPECT_FALSE(Cart().OtherShown());
}

// The collection's buttons for the selected rows are off while no row is selected: a tap on
// them would do nothing.
TEST_F(Lists, TheCollectionsButtonsForTheSelectedRowsWaitForARowToBeSelected) {
    SignedIn(200);
    Click("Bar_Cart");
    Cart().SetShowBought(true);
    Settle();
    ASSERT_TRUE(Cart().CartResult().empty());
    EXPECT_FALSE(Seen(Find("Button_InstallSelected"))) << "an empty collection offers to install";

    Buy(4);
    Page().HideBlockBase();
    Manager().ShowPanel(&Cart());
    Cart().SetShowBought(true);
    Settle();
    ASSERT_EQ(Cart().InstallableRows().size(), 1);
    // A listed row is not enough: the game can be installed, but nothing is selected, so both
    // buttons stay off.
    EXPECT_FALSE(Find("Button_InstallSelected")->isEnabled());
    EXPECT_FALSE(Find("Button_Uninstall")->isEnabled());

    SearchContent* row = RowOf(Cart().CartResult(), 4);
    // The row can download only once it has its package's address, so the test waits for that
    // before it selects the row and installs.
    ASSERT_TRUE(RunUntil([&] { return row->CanDownload(); }));
    row->ToggleSelected();
    // The buttons follow the selection at once; no Settle is needed between the two.
    EXPECT_TRUE(Find("Button_InstallSelected")->isEnabled());
    EXPECT_TRUE(Find("Button_Uninstall")->isEnabled());
    Click("Button_InstallSelected");
    EXPECT_TRUE(RunUntil([&] { return std::filesystem::exists(Package("4.ab")); }));
}

TEST_F(Lists, AReplayedTrailShowsTheCollectionThatTheGameWasLaunchedFrom) {
    SignedIn(500);
    OpenStore(4);
    Page().AddCartAndCheckOut();
    Settle();
    ASSERT_TRUE(Page().Bought());
    // Store 4 is owned and store 2 is only in the cart, so the rows found at the end tell which of
    // the two lists is on show.
    Put(2);
    // The panel has to start in the cart view; otherwise the collection would appear even if the
    // replay never switched to it.
    ASSERT_FALSE(Cart().GetState());

    // Selecting the cart's bar entry shows the panel in the view it had, the cart; the
    // replay then switches it to the collection, which is what must be listed.
    stores_->checked.SetStringList("FootSteps", {"CartPanel"});
    stores_->checked.SetInt("PanelManager.lastPanel.CartDetail.ShowBought", 1);
    ASSERT_TRUE(Manager().RestoreToLastPanel());
    Settle();
    EXPECT_EQ(Manager().CurrentPanel(), "CartPanel");
    EXPECT_TRUE(Cart().GetState());
    EXPECT_NE(RowOf(Cart().CartResult(), 4), nullptr);
    EXPECT_EQ(RowOf(Cart().CartResult(), 2), nullptr) << "a cart row is listed in the collection";
    EXPECT_EQ(Cart().InstallableRows().size(), 1);
    Snap("collection-replayed");
}

TEST_F(Lists, ASearchRowOffersPlayOnlyOnceThePackageIsThere) {
    SignedIn(500);
    // A failed ASSERT inside a helper leaves only that helper. The wrapper ends this test too, so
    // it does not go on without the purchase.
    ASSERT_NO_FATAL_FAILURE(Buy(6));
    Put(2);

    SearchFor("a");
    Snap("search");
    SearchContent* owned = RowOf(Search().Rows(), 6);
    SearchContent* inCart = RowOf(Search().Rows(), 2);
    ASSERT_NE(owned, nullptr);
    ASSERT_NE(inCart, nullptr);
    EXPECT_EQ(inCart->Action(), "gotoCart");
    // Owned, but not on the device: its button downloads, once the row has the package's
    // address (until then the button is disabled).
    EXPECT_EQ(owned->Action(), "save");
    ASSERT_TRUE(RunUntil([&] { return owned->CanDownload(); }));
    owned->SaveGame();
    // Downloading is already true when SaveGame returns, so the wait on the next line cannot pass
    // before the download has begun.
    EXPECT_TRUE(owned->Downloading());
    ASSERT_TRUE(RunUntil([&] { return !owned->Downloading(); }));
    Settle();
    EXPECT_TRUE(std::filesystem::exists(Package("6.ab")));
    EXPECT_EQ(owned->Action(), "play");

    owned->LaunchGame(false);
    ASSERT_TRUE(RunUntil([&] { return launched_.has_value(); }));
    // The searched text is kept in the preferences, where it outlasts the launch.
    EXPECT_EQ(stores_->preferences.GetString("PanelManager.lastPanel.SearchDetail"), "a");
}

TEST_F(Lists, ATrialDownloadedOnTheStorePageIsOfferedOnTheSearchRowLeftForIt) {
    SignedIn(0);
    SearchFor("ferry");
    ASSERT_EQ(Search().Rows().size(), 1u);
    // With no package on the device there is no trial to offer. This makes the button found at the
    // end a result of the download in between.
    EXPECT_FALSE(Seen(Find("Button_Row_trial")));
    Search().Rows().front()->GotoStorePanel();
    Settle();
    ASSERT_EQ(Manager().CurrentPanel(), "StorePanel");
    Page().DownloadAssetBundle();
    AwaitDownload();
    ASSERT_TRUE(Page().TrialInstalled());

    Click("Button_Back", "StorePanel");
    Settle();
    ASSERT_EQ(Manager().CurrentPanel(), "SearchPanel");
    // No new search is made after coming back: the rows left behind must have picked up the new
    // package by themselves.
    Click("Button_Row_trial");
    ASSERT_TRUE(RunUntil([&] { return launched_.has_value(); }));
    EXPECT_EQ(launched_->bundle->Name(), "Trial_1.ab");
}

TEST_F(Lists, AFailedDownloadSaysWhyOnTheRowUntilTheNextOneGoesThrough) {
    SignedIn(500);
    ASSERT_NO_FATAL_FAILURE(Buy(6));
    SearchFor("a");
    SearchContent* owned = RowOf(Search().Rows(), 6);
    ASSERT_NE(owned, nullptr);
    ASSERT_EQ(owned->Action(), "save");
    ASSERT_TRUE(RunUntil([&] { return owned->CanDownload(); }));  // the button is enabled
    // The path limits the fault to package downloads, so other requests are still answered while
    // it stands.
    server_->Fault({{"mode", "status"}, {"status", 503}, {"count", 1000}, {"path", "/cdn/packages"}});
    owned->SaveGame();
    ASSERT_TRUE(RunUntil([&] { return !owned->Failure().isEmpty(); }));
    server_->ClearFaults();
    EXPECT_EQ(owned->Failure(), "The store cannot be reached. Try again in a moment.");
    EXPECT_EQ(owned->Action(), "save");

    owned->SaveGame();
    // The old message goes as soon as the next attempt starts, before its outcome is known; it
    // must still be empty once the row offers play.
    EXPECT_EQ(owned->Failure(), "");
    ASSERT_TRUE(RunUntil([&] { return owned->Action() == "play"; }));
    EXPECT_EQ(owned->Failure(), "");
}

TEST_F(Lists, InCartOnASearchRowOpensTheCartWhereverTheBarPutsIt) {
    SignedIn(0);
    Put(2);
    SearchFor("a");
    SearchContent* inCart = RowOf(Search().Rows(), 2);
    ASSERT_NE(inCart, nullptr);
    ASSERT_EQ(inCart->Action(), "gotoCart");
    inCart->GotoCartPanel();
    Settle();
    EXPECT_EQ(Manager().CurrentPanel().toStdString(), "CartPanel");
    // The mark on the bar must follow the jump, although the panel was opened from a row and not
    // by tapping the bar.
    EXPECT_TRUE(Find("Bar_Cart")->property("selected").toBool());
    EXPECT_FALSE(Find("Bar_News")->property("selected").toBool());
}

TEST_F(Lists, ALateReplyOfAnEarlierSearchIsDropped) {
    SignedIn(0);
    Click("Bar_Search");
    Type("InputField_SearchKeyword", "ferry");
    // Nothing settles between the two submits, so the first search can still be under way when the
    // second one starts.
    Search().OnSubmit();
    Type("InputField_SearchKeyword", "lanterns");
    Search().OnSubmit();
    Settle();
    // One row with the later title rules out both mistakes: results of the two searches added
    // together, and the earlier reply replacing the later one.
    ASSERT_EQ(Search().Rows().size(), 1u);
    EXPECT_EQ(Search().Rows().front()->Title(), "Paper Lanterns");
}

}  // namespace
}  // namespace LauncherTests
