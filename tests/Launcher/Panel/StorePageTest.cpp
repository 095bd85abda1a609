/*
 * Takes the store page through purchase, cart, wish list, comments, download and launch in a real
 * window against a test server, then checks the text helpers on their own. A test signs in with a
 * given credit, opens a store by id and acts through clicks or direct calls. Server work finishes
 * in the background, so Settle has to run before a result is read, and a download needs its own
 * wait. Packages appear as files in the test's folder and a started game is caught in launched_,
 * so both can be inspected directly.
 */
#include <algorithm>
#include <functional>

#include "Core/Json.h"
#include "Launcher/Panel/StoreLaunch.h"
#include "Platform/Storage/Package.h"
#include "StoreFixture.h"
#include "Support/LogCapture.h"
#include "Storefront/CommonUtilities.h"

namespace LauncherTests {
namespace {

using StorePage = Shop;

TEST_F(StorePage, BuyingDownloadingAndPlayingTheFullGame) {
    SignedIn(500);
    OpenStore(5);
    EXPECT_EQ(Page().Title(), "Salt Road");
    EXPECT_FALSE(Page().Bought());
    EXPECT_TRUE(Page().CanAfford());
    Snap("store-page");

    // The first click opens the buying sheet and the second one confirms, so the purchase starts
    // only with the second.
    Click("Button_Buy");
    Click("Button_ConfirmBuy");
    // A second tap while the purchase is under way buys nothing more.
    Page().AddCartAndCheckOut();
    Settle();
    EXPECT_TRUE(Page().Bought());
    EXPECT_EQ(Page().InfoMessage(), "Purchase Success");
    // The balance is read again: 500 less the price of 110.
    EXPECT_EQ(Page().PlayerCoin(), "390");
    // The success message lies over the page and is put away so that the clicks below reach the
    // page's own buttons.
    Page().HideBlockBase();
    Settle();

    // Not yet on the device: download, then play.
    EXPECT_FALSE(Page().Installed());
    Click("Button_Download");
    AwaitDownload();
    // The full game is kept under its bare id, while a trial has the prefix Trial_, so the two
    // packages of one store never share a file.
    EXPECT_TRUE(std::filesystem::exists(Package("5.ab")));
    EXPECT_TRUE(Page().Installed());
    Snap("store-page-owned");

    Click("Button_Play");
    Settle();
    // The hand-over may still be queued when the page has settled, so the event loop turns once
    // more before launched_ is read.
    QCoreApplication::processEvents();
    ASSERT_TRUE(launched_.has_value());
    EXPECT_TRUE(launched_->bundle && launched_->bundle->Loaded());
    EXPECT_EQ(launched_->options["width"], 1920);
    EXPECT_EQ(launched_->options["height"], 1080);
    EXPECT_EQ(launched_->options["resourceBaseUrl"], Render::View::CommonUtilities::ENV.Platform.cdnBaseUrl.Str());
    // The page outlasts the game: its launch message must not wait there for the return.
    EXPECT_FALSE(Page().InfoPopup()) << Page().InfoMessage().toStdString();
    // Before the game takes over, the page stores its id and the trail; the return needs both to
    // come back to store 5.
    EXPECT_EQ(stores_->preferences.GetInt("PanelManager.lastPanel.StoreDetail"), 5);
    EXPECT_FALSE(stores_->checked.GetStringList("FootSteps").empty());
}

TEST_F(StorePage, APurchaseIsSentOnceAndChargedOnce) {
    SignedIn(500);
    OpenStore(4);
    Page().AddCartAndCheckOut();
    // The second call comes before the event loop has run, so no reply to the first can have
    // arrived. One charge takes 500 to 440, and a second would leave 380.
    Page().AddCartAndCheckOut();
    Settle();
    EXPECT_TRUE(Page().Bought());
    EXPECT_EQ(Page().PlayerCoin(), "440");
}

TEST_F(StorePage, APurchaseClosesItsSheetAndLeavesTheKeysWithThePage) {
    SignedIn(500);
    OpenStore(5);
    // Gives the page a panel to go back to, which the Escape at the end depends on.
    Page().SetLastPanel(&Home());
    Click("Button_Buy");
    Click("Button_ConfirmBuy");
    Settle();
    ASSERT_TRUE(Page().Bought());
    EXPECT_EQ(Page().InfoMessage(), "Purchase Success");
    EXPECT_FALSE(Seen(Find("Store_BuyingSheet"))) << "the sheet still offers a purchase that is done";
    EXPECT_TRUE(Seen(Find("Button_Download")));
    EXPECT_FALSE(Seen(Find("Button_Buy")));
    Click("InfoPopup_Button", "Store_InfoPopup");
    EXPECT_FALSE(Page().BlockBase());
    // The key goes to whatever holds the focus, so it leads back to HomePanel only if the closed
    // sheet and message have returned the focus to the page.
    QTest::keyClick(window_.get(), Qt::Key_Escape);
    EXPECT_EQ(Manager().CurrentPanel(), "HomePanel") << "Escape went nowhere once the message had closed";
}

TEST_F(StorePage, AnActionThatCannotReachTheStoreSaysSoAndChangesNothing) {
    SignedIn(500);
    OpenStore(4);
    struct Action {
        const char* what;
        std::function<void()> act;
    };
    // The purchase takes two clicks, so its sheet is still open under the message when it fails;
    // the other two actions open no sheet.
    const Action actions[] = {
        {"wish list", [&] { Click("Button_WishList"); }},
        {"cart", [&] { Click("Button_Cart"); }},
        {"buy",
         [&] {
             Click("Button_Buy");
             Click("Button_ConfirmBuy");
         }},
    };
    for (const Action& action : actions) {
        SCOPED_TRACE(action.what);
        server_->Fault({{"mode", "status"}, {"status", 503}, {"count", 1000}});
        action.act();
        Settle();
        // The fault is lifted only after Settle, when the action has had its failed replies;
        // lifted earlier, a request could still succeed.
        server_->ClearFaults();
        EXPECT_TRUE(Seen(Find("Store_InfoPopup")));
        EXPECT_EQ(Page().InfoMessage(), "The store cannot be reached. Try again in a moment.");
        // All three states are checked after each action, so a failure that changes a neighbouring
        // state is caught too.
        EXPECT_FALSE(Page().InWishList());
        EXPECT_FALSE(Page().InCart());
        EXPECT_FALSE(Page().Bought());
        Click("InfoPopup_Button", "Store_InfoPopup");
        // What was open under the message is still there, and Escape closes it.
        QTest::keyClick(window_.get(), Qt::Key_Escape);
        EXPECT_FALSE(Page().BlockBase());
    }
}

TEST_F(StorePage, AGameNotOwnedOffersItsTrialAndTheCartButRefusesCartChangesOnceOwned) {
    SignedIn(0);
    OpenStore(1);
    EXPECT_FALSE(Page().CanAfford());
    // A false InCart says something only once the cart has been read, so CartKnown is checked
    // before it.
    EXPECT_TRUE(Page().CartKnown());
    EXPECT_FALSE(Page().InCart());

    Click("Button_Cart");
    Settle();
    EXPECT_TRUE(Page().InCart());
    EXPECT_EQ(Page().InfoMessage(), "Add into Cart");
    Page().HideBlockBase();
    // The same button takes the game out again, because the page now knows that it is in the cart.
    Click("Button_Cart");
    Settle();
    EXPECT_FALSE(Page().InCart());
    Page().HideInfoPopUp();
    {
        // Saving puts the game into the cart with only a line in the log: the page keeps its look.
        Testing::LogCapture log;
        Page().SaveGame();
        Settle();
        const auto lines = log.Texts(Core::LogLevel::Info);
        // Only the start and end of the line are compared, which leaves the text between them free
        // to change.
        EXPECT_TRUE(std::ranges::any_of(lines, [](const std::string& line) {
            return line.starts_with("AddCartStore ") && line.ends_with(" Success");
        })) << "the game was not saved into the cart";
        EXPECT_FALSE(Page().InCart());
    }

    Click("Button_DownloadTrial");
    AwaitDownload();
    EXPECT_TRUE(std::filesystem::exists(Package("Trial_1.ab")));
    EXPECT_TRUE(Page().TrialInstalled());
    Click("Button_PlayTrial");
    Settle();
    QCoreApplication::processEvents();
    ASSERT_TRUE(launched_.has_value());
    EXPECT_EQ(launched_->bundle->Name(), "Trial_1.ab");

    // Back from the game the page shows as it was left, and the next tap plays again.
    EXPECT_FALSE(Seen(Find("Store_InfoPopup"))) << "the launch message is still open over the page";
    // Cleared so that the last check cannot be met by the first launch.
    launched_.reset();
    Click("Button_PlayTrial");
    Settle();
    QCoreApplication::processEvents();
    EXPECT_TRUE(launched_.has_value()) << "the second tap on Play trial did not play";
}

TEST_F(StorePage, APackageThatCannotBeOpenedIsNotHandedOver) {
    SignedIn(0);
    OpenStore(1);
    // An empty name gives the package folder itself. This test downloads nothing, so the folder
    // may not exist yet.
    std::filesystem::create_directories(Package(""));
    Core::WriteFileAtomic(Package("Trial_1.ab"), "not an archive");
    // Shown again, the page sees the file.
    Page().Hide();
    Page().Show();
    Settle();
    // The broken file counts as installed: the page goes by its presence, and the content matters
    // only when the game is launched.
    ASSERT_TRUE(Page().TrialInstalled());
    Page().LaunchGame(true);
    Settle();
    QCoreApplication::processEvents();
    EXPECT_FALSE(launched_.has_value());
    EXPECT_TRUE(Page().InfoPopup());
    EXPECT_NE(Page().InfoMessage().indexOf("cannot be opened"), -1);
    EXPECT_EQ(Manager().CurrentPanel(), "StorePanel");
    // The fallback of -1 shows that the key is absent: a launch that fails leaves no store id
    // behind for a return.
    EXPECT_EQ(stores_->preferences.GetInt("PanelManager.lastPanel.StoreDetail", -1), -1);
}

TEST_F(StorePage, ALateReplyForTheGameShownBeforeIsDropped) {
    SignedIn(0);
    OpenStore(1);
    // The page of store 2 is asked for, then store 3 is opened before any reply came.
    Page().ApplyStoreID(2);
    // Two requests are now under way, and the page must keep to the id asked for last, whichever
    // reply comes in first.
    Page().ApplyStoreID(3);
    Settle();
    EXPECT_EQ(Page().StoreId(), 3);
    EXPECT_EQ(Page().Title(), "The Clockmaker's Apprentice");
}

TEST_F(StorePage, ADownloadBelongsToItsOwnGame) {
    SignedIn(0);
    OpenStore(1);
    Page().DownloadAssetBundle();
    ASSERT_TRUE(Page().Downloading());
    // Another game is opened while the first one's trial downloads.
    Page().ApplyStoreID(2);
    Settle();
    EXPECT_EQ(Page().StoreId(), 2);
    // The download state is that of the store shown, so store 2 reads as idle while the package of
    // store 1 is still on its way.
    EXPECT_FALSE(Page().Downloading());
    EXPECT_FALSE(Page().TrialInstalled());
    EXPECT_EQ(Page().DownloadText(), QStringLiteral("下載"));
    // The page no longer reports on this download, so the wait is for the file itself.
    ASSERT_TRUE(RunUntil([&] { return std::filesystem::exists(Package("Trial_1.ab")); }));
    OpenStore(1);
    EXPECT_TRUE(Page().TrialInstalled());
}

TEST_F(StorePage, TheWishListHasAControlAndIsRememberedOnTheDevice) {
    SignedIn(0);
    OpenStore(2);
    EXPECT_FALSE(Page().InWishList());
    Click("Button_WishList");
    Settle();
    EXPECT_TRUE(Page().InWishList());
    // The list is kept in the checked store as well as on the page, which lets the mark return
    // when store 2 is opened again.
    EXPECT_EQ(stores_->checked.GetStringList("SavedWishList").size(), 1u);

    OpenStore(3);
    EXPECT_FALSE(Page().InWishList());
    OpenStore(2);
    EXPECT_TRUE(Page().InWishList());
    Page().HideBlockBase();
    Click("Button_WishList");
    Settle();
    EXPECT_FALSE(Page().InWishList());
    EXPECT_TRUE(stores_->checked.GetStringList("SavedWishList").empty());
}

TEST_F(StorePage, TheSentCommentBecomesTheUsersOwnAndASecondSendChangesIt) {
    SignedIn(500);
    OpenStore(7);  // free
    Page().AddCartAndCheckOut();
    Settle();
    ASSERT_TRUE(Page().Bought());
    const auto before = Page().Comments().size();

    // Thumb up and thumb down together are refused at once, so no Settle is needed before the
    // message is read. The count below also shows that this text was never added.
    Page().LeaveComment(true, true, "both");
    EXPECT_EQ(Page().InfoMessage(), "Please give a thumb up or thumb down.");
    Page().LeaveComment(true, false, "A lovely evening.");
    Settle();
    EXPECT_TRUE(Page().HasOwnComment());
    Page().LeaveComment(false, true, "On second thoughts, too short.");
    Settle();
    // Two comments were sent but only one row was added, so the second send replaced the text and
    // vote of the first.
    ASSERT_EQ(Page().Comments().size(), before + 1);
    int own = 0;
    for (const QVariant& row : Page().Comments()) {
        auto* comment = row.value<QObject*>();
        if (!comment->property("own").toBool()) continue;
        ++own;
        EXPECT_EQ(comment->property("text").toString(), "On second thoughts, too short.");
        // A thumb down is stored as -1; the first send was a thumb up, so the vote has changed
        // along with the text.
        EXPECT_EQ(comment->property("vote").toInt(), -1);
    }
    EXPECT_EQ(own, 1);
}

TEST(StoreTexts, RatingsAndLanguagesReadAsTheyShould) {
    struct Rating {
        int comments, up;
        const char* text;
        const char* level;
    };
    // Up to 50 comments give no rating, even if all of them are thumbs up. Above that the share is
    // cut down, not rounded: 36 of 51 is 70.58 and reads 70%, and 34 of 51 is 66.67 and reads 66%.
    // The rows around 70 and 40 percent pin where the level changes.
    for (const Rating& row : std::initializer_list<Rating>{{50, 50, "-", "normal"},
                                                           {51, 36, "70%", "good"},
                                                           {51, 34, "66%", "normal"},
                                                           {51, 21, "41%", "normal"},
                                                           {51, 20, "39%", "bad"}}) {
        ::Launcher::Panel::StoreStats stats;
        stats.comment_count = row.comments;
        stats.vote1_count = row.up;
        const auto [text, level] = ::Launcher::Panel::RatingOf(stats);
        EXPECT_EQ(text, row.text) << row.comments << "/" << row.up;
        EXPECT_EQ(level, row.level) << row.comments << "/" << row.up;
    }

    auto infos = [](std::initializer_list<const char*> languages) {
        std::vector<StoreInfo> list;
        for (const char* language : languages) list.push_back(StoreInfo{.language = language});
        return list;
    };
    // From three languages on, the first is named and the rest are counted, so A, B and C give 2
    // others. Two are joined by a comma without a space.
    EXPECT_EQ(::Launcher::Panel::LanguageSummaryOf(infos({"A", "B", "C"})), "A and other 2 languages");
    EXPECT_EQ(::Launcher::Panel::LanguageSummaryOf(infos({"A", "B"})), "A,B");
    EXPECT_EQ(::Launcher::Panel::LanguageSummaryOf(infos({"A"})), "A");
    EXPECT_EQ(::Launcher::Panel::LanguageSummaryOf(infos({})), "");

    // The share is a fraction of one, written as a percentage with one decimal and no zero before
    // the point: 0.005 becomes 0.5 percent and reads .5, while 0.42 reads 42.0.
    for (const auto& [share, text] : std::initializer_list<std::pair<double, const char*>>{
             {0, ".0"}, {0.005, ".5"}, {0.42, "42.0"}, {1, "100.0"}}) {
        EXPECT_EQ(::Launcher::Panel::PercentText(share), text) << share;
    }
}

}  // namespace
}  // namespace LauncherTests
