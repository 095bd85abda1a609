// A language picked in the pop-up shows the screens' own texts in it at once, and the
// stores' texts in it where the store has them.
#include "StoreFixture.h"

namespace LauncherTests {
namespace {

using Languages = Launcher;

struct Shown {
    const char* iso;
    const char* home;     // the bottom bar's label of the home screen
    const char* history;  // a row of the profile screen
    const char* ferry;    // a store's name on the home screen, from the store's texts in that language
};

TEST_F(Languages, APickedLanguageRetitlesTheOpenScreenAndTheBar) {
    Open();
    SignInWith();
    Settle();
    ASSERT_TRUE(Shows("The Ferry at Dusk"));
    Click("Bar_Profile");
    Settle();
    const Shown rows[] = {
        {"de-DE", "Start", "Aufladeverlauf", "Die Fähre in der Dämmerung"},
        {"ja-JP", "ホーム", "チャージ履歴", "黄昏のフェリー"},
        {"th-TH", "หน้าแรก", "ประวัติการเติมเงิน", "The Ferry at Dusk"},  // the store has no Thai texts
        {"en-US", "Home", "Deposit history", "The Ferry at Dusk"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.iso);
        Click("Button_Language");
        // The list is longer than its sheet: the keyboard reaches every row.
        TabTo(QStringLiteral("Option_") + row.iso);
        Key(Qt::Key_Return);
        Settle();
        EXPECT_EQ(stores_->checked.GetString("PlayerLanguage"), row.iso);
        EXPECT_EQ(Find("Bar_Home")->property("label").toString(), QString::fromUtf8(row.home));
        EXPECT_EQ(Find("Button_DepositHistory")->property("title").toString(), QString::fromUtf8(row.history));
        // The home screen, made in the language before, names its stores in this one.
        Click("Bar_Home");
        Settle();
        EXPECT_TRUE(Shows(QString::fromUtf8(row.ferry))) << "the home screen does not name " << row.ferry;
        Click("Bar_Profile");
        Settle();
    }
}

TEST_F(Languages, SearchResultsKeptFromBeforeNameTheirStoresInTheNewLanguage) {
    Open();
    SignInWith();
    Click("Bar_Search");
    Type("InputField_SearchKeyword", "Ferry");
    Key(Qt::Key_Return);
    Settle();
    ASSERT_TRUE(Shows("The Ferry at Dusk"));
    Click("Bar_Profile");
    Click("Button_Language");
    TabTo("Option_de-DE");
    Key(Qt::Key_Return);
    Click("Bar_Search");
    Settle();
    EXPECT_TRUE(Shows("Die Fähre in der Dämmerung"));
}

class ShopLanguages : public Shop {
protected:
    // The fixtures of other screens keep the language they find.
    void TearDown() override {
        Render::View::LanguageTerms::Main().SetCurrentLanguage("English");
        Shop::TearDown();
    }
};

// The store page's and the profile's messages are the screens' own texts, so they speak the
// language that was picked, not English.
TEST_F(ShopLanguages, TheMessagesOfTheStorePageAndTheProfileSpeakThePickedLanguage) {
    SignedIn(500);
    Click("Bar_Profile");
    Click("Button_Language");
    TabTo("Option_de-DE");
    Key(Qt::Key_Return);
    Settle();
    Type("Input_Nickname", "Leserin");
    Click("Button_SaveProfile");
    Settle();
    EXPECT_EQ(TextOf("InfoPopup_Message", "ProfilePanel"), QStringLiteral("Gespeichert."));

    OpenStore(1);
    Click("Button_Cart");
    Settle();
    EXPECT_EQ(TextOf("InfoPopup_Message", "Store_InfoPopup"), QString::fromUtf8("Zum Warenkorb hinzugefügt."));
    Page().HideInfoPopUp();
    Page().AddCartAndCheckOut();
    Settle();
    ASSERT_TRUE(Page().Bought());
    EXPECT_EQ(TextOf("InfoPopup_Message", "Store_InfoPopup"), QStringLiteral("Kauf abgeschlossen."));
    Page().HideInfoPopUp();
    Page().AddCartStore();
    EXPECT_EQ(Page().InfoMessage(), QString::fromUtf8("Kauf nicht möglich, das Spiel ist schon in deiner Sammlung."));
}

}  // namespace
}  // namespace LauncherTests
