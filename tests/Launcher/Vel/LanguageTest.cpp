// The Vel family's language pop-up, opened from the sign-in screen and from the top bar,
// shows the screens' own texts in the language picked.
#include "ShopFixture.h"

namespace VelTests {
namespace {

using Languages = VelLauncher;

TEST_F(Languages, AStartWithoutTheStoreSpeaksTheChosenLanguageOrOffersTheDevicesOwn) {
    Platform::Device::SetSystemLanguage("de-DE");
    server_->Fault({{"mode", "status"}, {"status", 503}, {"count", 50}});
    Open();
    ASSERT_TRUE(Seen(Find("Reminder_Label"))) << "no language is offered";
    Click("Reminder_Confirm");
    Render::View::LauncherLanguages::SetLang(Core::Text("en-US"));
    Open();
    server_->ClearFaults();
    EXPECT_FALSE(Seen(Find("Reminder_Label")));
    EXPECT_EQ(TextOf("Button_ForgotPassword"), "Passwort vergessen?");
}

TEST_F(Languages, TheLanguageButtonsOpenThePopUpAndAPickRetitlesTheScreens) {
    Open();
    DismissReminder();
    auto pick = [&](const QString& within, const QString& iso) {
        Click("Button_Language", within);
        ASSERT_TRUE(Seen(Find("ToolTipLanguagePopUp")));
        // The list is longer than its sheet: the keyboard reaches every row.
        TabTo("Option_" + iso);
        Key(Qt::Key_Return);
        Settle();
        EXPECT_FALSE(Seen(Find("ToolTipLanguagePopUp")));
        EXPECT_EQ(stores_->checked.GetString("PlayerLanguage"), iso.toStdString());
    };

    pick("LoginPanel", "de-DE");
    EXPECT_EQ(TextOf("Button_ForgotPassword"), "Passwort vergessen?");
    EXPECT_EQ(Manager().CurrentPanel(), "LoginPanel");

    SignInWith();
    struct Row {
        const char* iso;
        const char* games;  // the bottom bar's label of the owned games
        const char* store;  // the bottom bar's label of the store
        const char* ferry;  // a store's name on the home list, from the store's texts in that language
    };
    const Row rows[] = {
        {"ja-JP", "マイゲーム", "ストア", "黄昏のフェリー"},
        {"th-TH", "เกมของฉัน", "ร้านค้า", "The Ferry at Dusk"},  // the store has no Thai texts
        {"ru-RU", "Мои игры", "Магазин", "The Ferry at Dusk"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.iso);
        pick("VelHUD_Top", row.iso);
        EXPECT_EQ(Find("Bar_Games")->property("label").toString(), QString::fromUtf8(row.games));
        EXPECT_EQ(Find("Bar_Home")->property("label").toString(), QString::fromUtf8(row.store));
        EXPECT_TRUE(Shows(QString::fromUtf8(row.ferry))) << "the home list does not name " << row.ferry;
    }
}

class ShopLanguages : public VelShop {
protected:
    // The fixtures of other screens keep the language they find.
    void TearDown() override {
        Render::View::LanguageTerms::Main().SetCurrentLanguage("English");
        VelShop::TearDown();
    }
};

// The note under the price, the languages line and the space on the device are the
// screens' own texts too.
TEST_F(ShopLanguages, TheStorePagesNoteAndTheSpaceOnTheDeviceSpeakThePickedLanguage) {
    SignedIn(100);
    Click("Button_Language", "VelHUD_Top");
    TabTo("Option_de-DE");
    Key(Qt::Key_Return);
    Settle();
    ShowCard(1);
    Click("Button_Image", Card(1));
    Settle();
    EXPECT_EQ(TextOf("Text_PriceInfo", "StorePanel"),
              QString::fromUtf8("*Unterstütze oder kaufe dieses Werk, um die Vollversion zu spielen."));
    EXPECT_EQ(TextOf("Text_Languages", "StorePanel"), QStringLiteral("English und 6 weitere"));
    Click("Button_DownloadTrial");
    AwaitDownloads(1);
    ASSERT_TRUE(RunUntil([&] { return Page().PlayOrDownloadShown(); }));
    EXPECT_EQ(TextOf("Button_PlayOrDownload", "StorePanel"), QStringLiteral("Demo spielen"));
    Click("Button_Back", "StorePanel");
    // The bar comes back once the page has slid away.
    ASSERT_TRUE(RunUntil([&] { return Seen(Find("Bar_Games")); }));
    Click("Bar_Games");
    Settle();
    EXPECT_EQ(TextOf("Text_SpaceSufficiency", "GamePanel"), QStringLiteral("Genug Speicher"));
}

}  // namespace
}  // namespace VelTests
