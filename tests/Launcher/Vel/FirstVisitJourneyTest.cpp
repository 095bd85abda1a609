// A newcomer's first visit to the Vel launcher, by clicks and typing only: sign-up, a
// trial, credit added on the pay page, a refused and an accepted donation, the full
// game played from the owned list, its deletion and the logout.
#include "Launcher/Shared/WebViewHost.h"
#include "Launcher/Vel/VelAddCreditPanel.h"
#include "Launcher/Vel/VelUIManager.h"
#include "ShopFixture.h"

namespace VelTests {
namespace {

using ::Launcher::Vel::UIManager;

TEST_F(VelShop, ANewcomerSignsUpTopsUpBuysPlaysDeletesAndLeaves) {
    Open();
    auto* web = FindAs<::Launcher::Shared::WebViewHost>("WebView");
    web->setProperty("loadPage", false);  // the browser engine is not needed to read the address
    DismissReminder();
    Click("Button_CreateNewAccount");
    ASSERT_EQ(Manager().CurrentPanel(), "SignUpPanel");
    const QString email = QString::fromStdString("first." + dir_.filename().string() + "@example.com").toLower();
    Type("InputField_Account", email);
    Type("InputField_Password", QString::fromStdString(password_));
    Type("InputField_RetypePassword", QString::fromStdString(password_));
    Click("Button_SignUp");
    Settle();
    ASSERT_EQ(Manager().CurrentPanel(), "HomePanel");
    EXPECT_EQ(TextOf("UserBalance"), "0");

    // The trial of store 1 (120 credit), its progress shown on the downloading button.
    ShowCard(1);
    Click("Button_Image", Card(1));
    ASSERT_EQ(Manager().CurrentPanel(), "StorePanel");
    QStringList progress;
    QObject::connect(&Page(), &::Launcher::Vel::VelStorePanel::progressChanged,
                     [&] { progress << Page().DownloadingText(); });
    Click("Button_DownloadTrial");
    Settle();
    AwaitDownloads(1);
    ASSERT_FALSE(progress.isEmpty()) << "the downloading button showed no share";
    int shown = 0;
    for (const QString& text : progress) {
        ASSERT_TRUE(QRegularExpression("^\\d{1,3}%$").match(text).hasMatch()) << text.toStdString();
        EXPECT_GE(text.chopped(1).toInt(), shown) << "the share went back";
        shown = text.chopped(1).toInt();
    }
    EXPECT_EQ(Page().ActiveButton(), "playTrial");
    Click("Button_PlayTrial");
    QCoreApplication::processEvents();
    ASSERT_TRUE(launched_.has_value());
    EXPECT_TRUE(launched_->bundle != nullptr);
    // The game returns to the screen it left.
    UIManager::Instance()->ShowPanel(Stored("ActivePanelName"));
    UIManager::Instance()->EnableHUD();
    Settle();
    EXPECT_EQ(Manager().CurrentPanel(), "StorePanel");
    EXPECT_TRUE(Seen(Find("Button_PlayTrial")));

    // No credit: the dialog says why and offers the top-up, which returns here.
    Click("Button_Donate");
    EXPECT_FALSE(Seen(Find("Button_Pay")));
    EXPECT_TRUE(TextOf("PayMessage").contains("120")) << TextOf("PayMessage").toStdString();
    Snap("vel-paybill-no-credit");
    Click("Button_TopUp");
    Settle();
    ASSERT_EQ(Manager().CurrentPanel(), "AddCreditPanel");
    Click("AddCreditBtn_3");  // 300
    Click("PaymentMethodBtn_0");
    Settle();
    ASSERT_TRUE(web->Open());
    PayOnThePage(web->Url());
    Core::Clock::Main().Step(10);
    Settle();
    EXPECT_FALSE(web->Open());
    EXPECT_EQ(TextOf("UserBalance"), "300");
    Click("InfoPopup_Button", "MessageBase");
    Click("Button_Back", "AddCreditPanel");
    ASSERT_EQ(Manager().CurrentPanel(), "StorePanel");

    // Below the price: refused, with the reason; then a donation of 150.
    Click("Button_Donate");
    Type("InputField_DonateAmount", "100");
    EXPECT_FALSE(Seen(Find("Button_Pay")));
    EXPECT_TRUE(Seen(Find("PayMessage")));
    EXPECT_TRUE(TextOf("PayMessage").contains("below")) << TextOf("PayMessage").toStdString();
    Type("InputField_DonateAmount", "150");
    EXPECT_FALSE(Seen(Find("PayMessage")));
    EXPECT_EQ(TextOf("AfterDonationBalance"), "150");
    QTest::keyClick(window_.get(), Qt::Key_Return);  // Enter in the amount pays
    Settle();
    EXPECT_FALSE(Seen(Find("PayBillPanel")));
    EXPECT_TRUE(Page().IsPurchased());
    EXPECT_EQ(TextOf("UserBalance"), "150");
    Click("Button_DownloadFull");
    Settle();
    AwaitDownloads(1);
    EXPECT_EQ(Page().ActiveButton(), "playGame");

    // The owned list plays it, and deletes it.
    Click("Bar_Games");
    Settle();
    launched_.reset();
    Click("Button_Play", "ShopBox_1");
    QCoreApplication::processEvents();
    ASSERT_TRUE(launched_.has_value());
    UIManager::Instance()->ShowPanel(Stored("ActivePanelName"));
    UIManager::Instance()->EnableHUD();
    Settle();
    EXPECT_EQ(Manager().CurrentPanel(), "GamePanel");
    Click("Button_Delete", "ShopBox_1");
    Click("YesButton");
    EXPECT_FALSE(std::filesystem::exists(Package("1.ab")));
    EXPECT_TRUE(Seen(Find("Button_Download", "ShopBox_1")));

    Click("Button_Logout");
    EXPECT_EQ(Manager().CurrentPanel(), "LoginPanel");
    EXPECT_TRUE(Stored("token").empty());
}

}  // namespace
}  // namespace VelTests
