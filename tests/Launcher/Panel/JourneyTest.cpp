// One user's whole visit, by clicks and typing on the real screens: sign up, sign in, find a
// game, try it, top up, buy it through the cart, play it, comment, uninstall it, change the
// language and log out. It runs once in English and once in Traditional Chinese.
#include <QQuickWindow>
#include <QUrlQuery>

#include "Launcher/Panel/AddCreditPanel.h"
#include "Launcher/Panel/CartPanel.h"
#include "Launcher/Panel/SearchContent.h"
#include "Launcher/Shared/WebViewHost.h"
#include "StoreFixture.h"

namespace LauncherTests {
namespace {

using ::Launcher::Panel::AddCreditPanel;
using ::Launcher::Panel::CartPanel;
using ::Launcher::Panel::SearchContent;
using ::Launcher::Shared::WebViewHost;

constexpr int kSaltRoad = 5;

class Journey : public Shop, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        Shop::SetUp();
        Render::View::LauncherLanguages::ApplyLanguage(GetParam());
    }

    /// Snapshots carry the language, so both tours can be kept side by side.
    void Look(const char* screen) { Snap(QString("panel-%1-%2").arg(screen, GetParam())); }

    /// The row of a list on the screen that shows that store; null when there is none.
    QQuickItem* RowOf(int storeId) {
        QQuickItem* found = nullptr;
        std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
            if (!item->isVisible() || found) return;
            auto* entry = qvariant_cast<SearchContent*>(item->property("entry"));
            if (entry && entry->StoreIdOf() == storeId) {
                found = item;
                return;
            }
            for (QQuickItem* child : item->childItems()) visit(child);
        };
        visit(Find(Manager().CurrentPanel()));
        return found;
    }

    /// The control of that name in the row of that store, once the row shows it enabled.
    QQuickItem* InRow(int storeId, const QString& name) {
        QQuickItem* item = nullptr;
        RunUntil([&] {
            QQuickItem* row = RowOf(storeId);
            item = row ? FindItem(row, name) : nullptr;
            return item && item->isVisible() && item->isEnabled();
        });
        EXPECT_NE(item, nullptr) << "no row of store " << storeId << " shows " << name.toStdString();
        return item;
    }

    /// Waits until the window has drawn a frame, so that every layout has placed its items.
    void NextFrame() {
        bool drawn = false;
        auto connection = QObject::connect(window_.get(), &QQuickWindow::frameSwapped, [&] { drawn = true; });
        window_->update();
        EXPECT_TRUE(RunUntil([&] { return drawn; }));
        QObject::disconnect(connection);
    }

    /// Clicks the middle of a control, which must be on the screen.
    void ClickIn(QQuickItem* item) {
        ASSERT_TRUE(item && item->isVisible());
        NextFrame();  // columns place their rows when the frame is made
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        ASSERT_TRUE(QRectF(QPointF(0, 0), window_->size()).contains(centre)) << "the control is off the screen";
        QTest::mouseClick(window_.get(), Qt::LeftButton, {}, centre.toPoint());
        QCoreApplication::processEvents();
    }

    /// What the pay page does once the user has paid there: it confirms the envelope it
    /// was opened with.
    void PayOnThePage(WebViewHost& web) {
        const QUrl url(web.Url());
        Platform::Net::Request request;
        request.method = "POST";
        request.url = Render::View::CommonUtilities::ENV.Pay.baseUrl.Str() + "/confirm";
        request.headers.Set("Content-Type", "application/json");
        request.body = Json{{"data", QUrlQuery(url).queryItemValue("data").toStdString()}}.dump();
        auto sent = http_.Send(std::move(request));
        ASSERT_TRUE(RunUntil([&] { return sent.Done(); }));
        ASSERT_EQ(sent.Result().status, 200) << sent.Result().body;
    }

    void Step(double seconds) {
        Core::Clock::Main().Step(seconds);
        Settle();
    }

    /// The game goes back to the launcher: the engine marks the return and the launcher
    /// scene is made afresh.
    void ReturnFromTheGame() {
        ASSERT_TRUE(RunUntil([&] { return launched_.has_value(); })) << "no game was handed over";
        launched_.reset();
        stores_->preferences.SetInt("Platform.restore-view", 1);
        Open();
    }

    void SearchFor(const QString& words) {
        Click("Bar_Search");
        Type("InputField_SearchKeyword", words);
        Key(Qt::Key_Return);
        Settle();
    }
};

TEST_P(Journey, FromSignUpToLogOut) {
    Open();
    ASSERT_EQ(Manager().CurrentPanel(), "LoginPanel");
    const bool chinese = std::string(GetParam()) == "zh-TW";
    EXPECT_EQ(TextOf("Button_ForgotPassword"), chinese ? "忘記密碼？" : "Forgot password?");
    Look("sign-in");

    // Sign up, with a country picked from the list by keyboard.
    Click("Button_CreateNewAccount");
    ASSERT_EQ(Manager().CurrentPanel(), "SignUpPanel");
    const QString email = QString::fromStdString("journey." + dir_.filename().string() + "@example.com").toLower();
    Type("InputField_Account", email);
    Type("InputField_Password", QString::fromStdString(password_));
    Type("InputField_RetypePassword", QString::fromStdString(password_));
    Click("Dropdown");
    Key(Qt::Key_Down);
    Key(Qt::Key_Return);
    EXPECT_GE(Find("Dropdown")->property("currentIndex").toInt(), 0);
    Look("sign-up");
    Click("Button_SignUp");
    Settle();
    ASSERT_EQ(Manager().CurrentPanel(), "LoginPanel");

    // Sign in with the new account: Enter in the password field submits.
    Type("InputField_Account", email);
    Type("InputField_Password", QString::fromStdString(password_));
    Key(Qt::Key_Return);
    Settle();
    ASSERT_EQ(Manager().CurrentPanel(), "HomePanel");
    EXPECT_EQ(TextOf("Text_UserBalance"), "0");
    Look("home");

    // Search, and open the game's page from its row.
    SearchFor("Salt");
    Look("search");
    ClickIn(InRow(kSaltRoad, "Row_Cover"));
    Settle();
    ASSERT_EQ(Manager().CurrentPanel(), "StorePanel");
    EXPECT_EQ(Page().StoreId(), kSaltRoad);
    Look("store");

    // The trial: download, play, and come back to the same page.
    Click("Button_DownloadTrial");
    AwaitDownload();
    ASSERT_TRUE(std::filesystem::exists(Package("Trial_5.ab")));
    Click("Button_PlayTrial");
    Settle();
    ReturnFromTheGame();
    ASSERT_EQ(Manager().CurrentPanel(), "StorePanel");
    EXPECT_EQ(Page().StoreId(), kSaltRoad);
    EXPECT_TRUE(Seen(Find("Button_PlayTrial")));

    // Too little credit to buy: the sheet offers a top-up, paid on the pay page.
    Click("Button_Buy");
    Look("buy-sheet");
    Click("Button_Charge");
    Settle();
    ASSERT_TRUE(Seen(Find("AddCreditPanel"))) << "the top-up did not open over the page";
    auto* web = FindAs<WebViewHost>("WebView");
    web->setProperty("loadPage", false);  // the page's own part is played below
    const QVariantList plans = FindAs<AddCreditPanel>("AddCreditPanel")->Plans();
    ASSERT_FALSE(plans.isEmpty());
    const int last = static_cast<int>(plans.size()) - 1;
    ASSERT_GE(plans[last].toMap()["credit"].toDouble(), 110) << "no plan pays for the game";
    Click(QString("AddCreditBtn_%1").arg(last));
    Look("add-credit");
    Click("PaymentMethodBtn_0");
    Settle();
    ASSERT_TRUE(web->Open());
    PayOnThePage(*web);
    Step(0.05);
    Step(10);
    EXPECT_FALSE(web->Open());
    EXPECT_NE(TextOf("Text_Coin"), "0");
    ASSERT_TRUE(Seen(Find("MessageBase")));
    Look("add-credit-done");
    Click("InfoPopup_Button", "MessageBase");
    Click("Button_Back", "AddCreditPanel");
    Settle();

    // Back on the page: into the cart, then bought from the cart.
    ASSERT_FALSE(Seen(Find("AddCreditPanel")));
    ASSERT_EQ(Manager().CurrentPanel(), "StorePanel");
    EXPECT_FALSE(Seen(Find("Store_BuyingSheet"))) << "the sheet still shows the balance before the top-up";
    const QString balance = TextOf("Text_Coin");
    Click("Button_Buy");
    EXPECT_EQ(TextOf("Number_PlayerCoin"), balance);
    EXPECT_TRUE(Seen(Find("Button_ConfirmBuy")));
    // A tap above the sheet closes it.
    QTest::mouseClick(window_.get(), Qt::LeftButton, {}, QPoint(window_->width() / 2, window_->height() / 5));
    EXPECT_FALSE(Seen(Find("Store_BuyingSheet")));
    Click("Button_Cart");
    Settle();
    ASSERT_TRUE(Page().InCart());
    ASSERT_TRUE(Seen(Find("Store_InfoPopup")));
    Click("InfoPopup_Button", "Store_InfoPopup");
    Click("Button_Back", "StorePanel");
    ASSERT_EQ(Manager().CurrentPanel().toStdString(), "SearchPanel") << "the page did not go back where it came from";
    Click("Bar_Cart");
    Settle();
    ClickIn(InRow(kSaltRoad, "Toggle_Selected"));
    EXPECT_EQ(TextOf("Text_TotalPrice"), "110");
    Look("cart");
    Click("Button_Purchase");
    Settle();
    EXPECT_TRUE(FindAs<CartPanel>("CartPanel")->Rows().isEmpty()) << "the bought game is still in the cart";
    EXPECT_FALSE(Seen(Find("Cart_InfoPopup"))) << TextOf("InfoPopup_Message", "Cart_InfoPopup").toStdString();

    // The collection downloads the game and plays it.
    Click("Button_CollectionView");
    Settle();
    Look("collection-to-install");
    ClickIn(InRow(kSaltRoad, "Button_Row_save"));
    ASSERT_TRUE(RunUntil([&] { return std::filesystem::exists(Package("5.ab")); }));
    Settle();
    ASSERT_NE(InRow(kSaltRoad, "Button_Row_play"), nullptr) << "the downloaded game offers no play";
    Look("collection");
    ClickIn(InRow(kSaltRoad, "Button_Row_play"));
    Settle();
    ReturnFromTheGame();

    // A comment on the game's page.
    SearchFor("Salt");
    ClickIn(InRow(kSaltRoad, "Row_Cover"));
    Settle();
    Click("Button_Comment");
    Click("Toggle_Good");
    Type("LeaveCommentInput", "A quiet, salty evening.");
    Look("comment");
    Click("Button_SendComment");
    Settle();
    EXPECT_TRUE(Page().HasOwnComment());
    Key(Qt::Key_Escape);
    Look("store-owned");

    // Uninstall from the collection.
    Click("Button_Back", "StorePanel");
    Click("Bar_Cart");
    Settle();
    Click("Button_CollectionView");
    Settle();
    ClickIn(InRow(kSaltRoad, "Toggle_Selected"));
    Click("Button_Uninstall");
    Settle();
    EXPECT_FALSE(std::filesystem::exists(Package("5.ab")));
    EXPECT_NE(InRow(kSaltRoad, "Button_Row_save"), nullptr) << "the row does not offer the download again";

    // The other language, from the profile.
    const std::string other = std::string(GetParam()) == "zh-TW" ? "en-US" : "zh-TW";
    Click("Bar_Profile");
    Settle();
    Look("profile");
    Click("Button_Language");
    Look("language");
    // The list is longer than the sheet: the keyboard reaches the rows below its edge.
    TabTo(QString::fromStdString("Option_" + other));
    Key(Qt::Key_Return);
    EXPECT_EQ(stores_->checked.GetString("PlayerLanguage"), other);
    // The scene's own labels follow at once.
    EXPECT_EQ(Find("Bar_Home")->property("label").toString(), chinese ? "Home" : "首頁");

    // Log out from the home menu.
    Click("Bar_Home");
    Click("Button_HomeMenu");
    Click("Button_HomeLogout");
    Settle();
    EXPECT_EQ(Manager().CurrentPanel(), "LoginPanel");
    EXPECT_FALSE(stores_->preferences.HasKey("token"));
    EXPECT_TRUE(Find("Button_Login")->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Languages, Journey, testing::Values("en-US", "zh-TW"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param) == "en-US" ? "English" : "TraditionalChinese";
                         });

}  // namespace
}  // namespace LauncherTests
