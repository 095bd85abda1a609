// A shopper's way through the Vel launcher: a trial, a purchase by donation, the full
// package, the owned list, a deletion and the logout.
#include "ShopFixture.h"

#include "Launcher/Vel/VelGamePanel.h"
#include "Launcher/Vel/VelUIManager.h"
#include "Storefront/CommonUtilities.h"
#include "Support/LogCapture.h"

namespace VelTests {
namespace {

using ::Launcher::Vel::UIManager;

TEST_F(VelShop, TheStorePageLeadsBackWhereItWasOpened) {
    SignedIn(100);
    ShowCard(1);
    Click("Button_Image", Card(1));
    Settle();
    ASSERT_TRUE(Seen(Find("StorePanel")));
    Click("Button_Back", "StorePanel");
    Settle();
    EXPECT_TRUE(Seen(Find("HomePanel")));
    EXPECT_FALSE(Seen(Find("StorePanel")));

    // Escape closes the pay dialog first, then leaves the page.
    ShowCard(1);
    Click("Button_Image", Card(1));
    Settle();
    Click("Button_Donate");
    ASSERT_TRUE(Seen(Find("PayBillPanel")));
    QTest::keyClick(window_.get(), Qt::Key_Escape);
    EXPECT_FALSE(Seen(Find("PayBillPanel")));
    EXPECT_TRUE(Seen(Find("StorePanel")));
    QTest::keyClick(window_.get(), Qt::Key_Escape);
    EXPECT_TRUE(Seen(Find("HomePanel")));
    EXPECT_FALSE(Seen(Find("StorePanel")));
}

TEST_F(VelShop, ThePayDialogHoldsStillAndEachOpeningOffersWhatTheFirstDid) {
    SignedIn(100);
    ShowCard(2);  // 90 credit
    Click("Button_Purchase", Card(2));
    ASSERT_TRUE(Seen(Find("PayBillPanel")));
    ASSERT_TRUE(Seen(Find("Button_Pay")));
    auto rect = [&](const QString& name) {
        QQuickItem* item = Find(name);
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    };
    const QRectF box = rect("PayBillBox");
    const QRectF pay = rect("Button_Pay");
    Type("InputField_DonateAmount", "abc");
    ASSERT_FALSE(TextOf("PayMessage").isEmpty());
    ASSERT_TRUE(Seen(Find("Button_Cancel")));
    EXPECT_EQ(rect("PayBillBox").top(), box.top()) << "the dialog moved as its message came";
    EXPECT_FALSE(rect("Button_Cancel").intersects(pay)) << "Cancel came up under the pointer that was on Pay";
    Snap("vel-paybill-message");
    Click("Button_Cancel");
    ASSERT_FALSE(Seen(Find("PayBillPanel")));

    Click("Button_Donate");
    EXPECT_TRUE(Seen(Find("Button_Pay"))) << "the second opening did not offer what the first did";
    EXPECT_FALSE(Seen(Find("Button_Cancel")));
    EXPECT_EQ(TextOf("PayMessage"), "");
}

TEST_F(VelShop, ADonationThatCannotReachTheStoreSaysSoInWords) {
    SignedIn(100);
    ShowCard(2);
    Click("Button_Purchase", Card(2));
    Type("InputField_DonateAmount", "95");
    server_->Fault({{"mode", "status"}, {"status", 503}, {"count", 1000}});
    Click("Button_Pay");
    Settle();
    server_->ClearFaults();
    EXPECT_TRUE(Seen(Find("PayBillPanel")));
    EXPECT_EQ(TextOf("PayMessage"), "The store cannot be reached. Try again in a moment.");
    EXPECT_FALSE(Page().IsPurchased());
}

TEST_F(VelShop, TrialThenDonationThenTheOwnedGameAndLogout) {
    SignedIn(100);
    // The trial of store 1 (120 credit): downloaded from its page, then played.
    ShowCard(1);
    Click("Button_Image", Card(1));
    EXPECT_TRUE(Seen(Find("StorePanel")));
    EXPECT_FALSE(Seen(Find("HomePanel")));
    EXPECT_EQ(TextOf("Text_Title", "StorePanel"), "The Ferry at Dusk");
    Snap("vel-store");
    // A package the server has made before may arrive within one look: the buttons the
    // page went through are kept.
    QStringList shown;
    QObject::connect(&Page(), &::Launcher::Vel::VelStorePanel::buttonsChanged, [&] { shown << Page().ActiveButton(); });
    Click("Button_DownloadTrial");
    Settle();
    EXPECT_TRUE(shown.contains("downloading")) << shown.join(", ").toStdString();
    AwaitDownloads(1);
    EXPECT_TRUE(std::filesystem::exists(Package("Trial_1.ab")));
    EXPECT_EQ(Page().ActiveButton(), "playTrial");
    EXPECT_EQ(Page().PlayOrDownloadLabel(), "Play the trial");
    Click("Button_PlayTrial");
    QCoreApplication::processEvents();
    ASSERT_TRUE(launched_.has_value());
    EXPECT_EQ(Stored("ActivePanelName"), "StorePanel");
    EXPECT_FALSE(Seen(Find("StorePanel")));
    EXPECT_FALSE(Seen(Find("VelHUD_Top")));
    // The engine host brings the same screen back.
    UIManager::Instance()->ShowPanel(Stored("ActivePanelName"));
    UIManager::Instance()->EnableHUD();
    EXPECT_TRUE(Seen(Find("StorePanel")));
    EXPECT_TRUE(Seen(Find("VelHUD_Bottom")));

    // Too little credit for store 1: the pay button never shows.
    Click("Button_Donate");
    EXPECT_TRUE(Seen(Find("PayBillPanel")));
    EXPECT_FALSE(Seen(Find("Button_Pay")));
    Type("InputField_DonateAmount", "110");
    EXPECT_FALSE(Seen(Find("Button_Pay")));
    EXPECT_TRUE(Seen(Find("Button_Cancel")));
    Snap("vel-paybill-refused");
    Click("Button_Cancel");

    // Store 2 (90 credit) bought with a donation of 95.
    Click("Bar_Home");
    Settle();
    ShowCard(2);
    Click("Button_Purchase", Card(2));
    EXPECT_TRUE(Seen(Find("PayBillPanel")));
    Type("InputField_DonateAmount", "95");
    EXPECT_EQ(TextOf("AfterDonationBalance"), "5");
    Snap("vel-paybill");
    Click("Button_Pay");
    Click("Button_Pay");  // a second tap while the order is in flight is ignored
    Settle();
    EXPECT_FALSE(Seen(Find("PayBillPanel")));
    EXPECT_TRUE(Page().IsPurchased());
    EXPECT_EQ(stores_->preferences.GetInt("GamePurchased_2"), 1);
    EXPECT_EQ(TextOf("UserBalance"), "5");
    EXPECT_EQ(Page().ActiveButton(), "download");
    Click("Button_DownloadFull");
    Settle();
    AwaitDownloads(2);
    EXPECT_EQ(Page().ActiveButton(), "playGame");

    // The owned list plays and deletes it.
    Click("Bar_Games");
    Settle();
    Snap("vel-games");
    Click("Button_Play", "ShopBox_2");
    QCoreApplication::processEvents();
    EXPECT_EQ(Stored("ActivePanelName"), "GamePanel");
    UIManager::Instance()->ShowPanel("GamePanel");
    UIManager::Instance()->EnableHUD();
    Settle();
    Click("Button_Delete", "ShopBox_2");
    Snap("vel-delete");
    Click("YesButton");
    EXPECT_FALSE(std::filesystem::exists(Package("2.ab")));
    EXPECT_TRUE(Seen(Find("Button_Download", "ShopBox_2")));

    Click("Button_Logout");
    EXPECT_EQ(Manager().CurrentPanel(), "LoginPanel");
    EXPECT_FALSE(Seen(Find("VelHUD_Top")));
    EXPECT_TRUE(Stored("token").empty());
    EXPECT_EQ(Stored("user").find("refreshToken"), std::string::npos);
}

TEST_F(VelShop, PicturesThatDoNotLoadAreLoggedAndKeepTheirPlaceholders) {
    SignedIn(0);
    const Json entry = {{"id", 90},
                        {"store_id", 9},
                        {"language", "en-US"},
                        {"name", "Lost Pictures"},
                        {"data", {{"cover", "/missing-cover.png"}, {"screenshots", {"/missing-shot.png"}}}},
                        {"created_at", "2026-03-14T09:00:00Z"},
                        {"updated_at", "2026-03-14T09:00:00Z"}};
    Testing::LogCapture log;
    ASSERT_TRUE(Page().InitializeStorePanel({{"id", 9}, {"store_info", {entry}}}, false));
    UIManager::Instance()->ShowPanel("StorePanel");
    const std::string cdn = Render::View::CommonUtilities::ENV.Vellum.cdnBaseUrl.Str();
    for (const char* path : {"/missing-cover.png", "/missing-shot.png"}) {
        EXPECT_TRUE(RunUntil([&] { return log.Contains("Failed to load image from URL: " + cdn + path + " Error: "); }))
            << path;
    }
    EXPECT_FALSE(FindAs<QQuickItem>("MainImage")->property("loaded").toBool());
}

TEST_F(VelShop, APurchaseMarkLeftOnTheDeviceDoesNotMakeTheNextAccountAnOwner) {
    // An earlier account bought store 2 on this device.
    stores_->preferences.SetInt("GamePurchased_2", 1);
    SignedIn(100);
    ShowCard(2);
    EXPECT_TRUE(Seen(Find("Button_Purchase", Card(2))));
    EXPECT_FALSE(Seen(Find("Button_Download", Card(2))));
    EXPECT_NE(TextOf("Text_PriceOrPlay", Card(2)), ::Launcher::Vel::HomeBox::kOwnedText);
}

}  // namespace
}  // namespace VelTests

namespace VelTests {
namespace {

TEST_F(VelShop, AFailedDownloadReturnsToTheDownloadButton) {
    SignedIn(0);
    ShowCard(1);
    Click("Button_Image", Card(1));
    server_->Fault({{"mode", "status"}, {"status", 503}, {"count", 5}, {"path", "/cdn/packages"}});
    Click("Button_DownloadTrial");
    Settle();
    AwaitDownloads(1);
    EXPECT_FALSE(std::filesystem::exists(Package("Trial_1.ab")));
    EXPECT_EQ(Page().ActiveButton(), "downloadTrial");
    // And the button works again, once the message of the failure is closed.
    server_->ClearFaults();
    Click("InfoPopup_Button", "Store_InfoPopup");
    Click("Button_DownloadTrial");
    Settle();
    AwaitDownloads(1);
    EXPECT_EQ(Page().ActiveButton(), "playTrial");
}

TEST_F(VelShop, ADownloadThatCannotStartOrComeSaysSoOnThePage) {
    SignedIn(0);
    ShowCard(1);
    Click("Button_Image", Card(1));
    // The package's address cannot be asked for; then the package itself does not come.
    for (const char* path : {"/edge", "/cdn/packages"}) {
        SCOPED_TRACE(path);
        server_->Fault({{"mode", "status"}, {"status", 503}, {"count", 1000}, {"path", path}});
        Click("Button_DownloadTrial");
        Settle();
        AwaitDownloads(1);
        server_->ClearFaults();
        ASSERT_TRUE(Seen(Find("Store_InfoPopup")));
        EXPECT_EQ(TextOf("InfoPopup_Message", "Store_InfoPopup"),
                  "The store cannot be reached. Try again in a moment.");
        Click("InfoPopup_Button", "Store_InfoPopup");
        EXPECT_FALSE(Seen(Find("Store_InfoPopup")));
        EXPECT_EQ(Page().ActiveButton(), "downloadTrial");
    }
}

TEST_F(VelShop, OwnedGamesThatCannotBeListedSayWhyInPlaceOfTheCards) {
    SignedIn(0);
    server_->Fault({{"mode", "status"}, {"status", 503}, {"count", 1000}, {"path", "/edge"}});
    Click("Bar_Games");
    Settle();
    server_->ClearFaults();
    ASSERT_TRUE(Seen(Find("Games_Empty")));
    EXPECT_EQ(TextOf("Games_Empty"), "The store cannot be reached. Try again in a moment.");
    Click("Bar_Home");
    Settle();
    Click("Bar_Games");
    Settle();
    EXPECT_EQ(TextOf("Games_Empty"), "No games yet: the games you buy are listed here.");
}

TEST_F(VelShop, AHomeListThatCannotBeFetchedSaysWhyInPlaceOfTheCards) {
    SignedIn(0);
    server_->Fault({{"mode", "status"}, {"status", 503}, {"count", 1000}, {"path", "/edge"}});
    Home().RefreshHomePanel();
    Settle();
    EXPECT_TRUE(Home().Pool().empty());
    ASSERT_TRUE(Seen(Find("Home_Empty")));
    EXPECT_EQ(TextOf("Home_Empty"), "The store cannot be reached. Try again in a moment.");
    // Once the store answers, the cards come and the words go.
    server_->ClearFaults();
    Home().RefreshHomePanel();
    Settle();
    EXPECT_FALSE(Home().Pool().empty());
    EXPECT_EQ(Home().Failure(), "");
}

}  // namespace
}  // namespace VelTests

namespace VelTests {
namespace {

TEST_F(VelShop, TenLaunchesAndReturnsKeepOneManagerAndOneStorePage) {
    SignedIn(0);
    ShowCard(1);
    Click("Button_Image", Card(1));
    Click("Button_DownloadTrial");
    Settle();
    AwaitDownloads(1);
    auto* manager = &Manager();
    auto* page = &Page();
    for (int i = 0; i < 10; ++i) {
        launched_.reset();
        Click("Button_PlayTrial");
        QCoreApplication::processEvents();
        ASSERT_TRUE(launched_.has_value()) << "launch " << i;
        EXPECT_FALSE(Seen(Find("StorePanel")));
        UIManager::Instance()->ShowPanel(Stored("ActivePanelName"));
        UIManager::Instance()->EnableHUD();
        Settle();
    }
    EXPECT_EQ(&Manager(), manager);
    EXPECT_EQ(::Launcher::Vel::VelStorePanel::Instance(), page);
    EXPECT_EQ(view_->Root()->findChildren<::Launcher::Vel::VelStorePanel*>().size(), 1);
    EXPECT_TRUE(Seen(Find("StorePanel")));
}

}  // namespace
}  // namespace VelTests
