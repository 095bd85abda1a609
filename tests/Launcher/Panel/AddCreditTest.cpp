/*
 * Drives the add-credit screen by clicks, key presses and stepped time, and checks what the panel,
 * the payment page and the request envelope hold afterwards. The window tests share one fixture
 * that opens the screen through the profile; from there StartPaying, PayOnThePage and Step carry a
 * payment from the chosen plan to its outcome. Charging() and Message() show where that payment
 * stands, while Text_Coin shows the balance. The last two tests need no window and hand JSON
 * straight to the readers of the payment records.
 */
#include "LauncherFixture.h"
#include "Launcher/Panel/AddCreditPanel.h"
#include "Support/TopUpFixture.h"

namespace LauncherTests {
namespace {

using ::Launcher::Panel::AddCreditPanel;

// The base template does the shared work of a top-up test; this class adds only the way to the
// screen, with AddCreditPanel as the panel type.
class TopUp : public LauncherSupport::TopUpWindow<Launcher, AddCreditPanel> {
protected:
    // Goes by way of the profile, which is why the profile lies beneath the screen in these tests.
    // It can be called again once the screen has been left by its back button.
    void OpenTopUp() override {
        Click("Bar_Profile");
        Click("Button_AddCredit");
        Settle();
    }
};

// The profile stays beneath the top-up screen: Tab walks the screen that is seen, never the
// controls it covers.
TEST_F(TopUp, TheKeysWalkTheTopUpScreenAndNotTheProfileItCovers) {
    ASSERT_TRUE(Seen(panel_));
    QQuickItem* profile = Find("ProfilePanel");
    // Focus is checked after each press, because a single stop on a covered control would go
    // unnoticed if only the last position were read.
    for (int press = 1; press <= 8; ++press) {
        Key(Qt::Key_Tab);
        QQuickItem* focused = window_->activeFocusItem();
        ASSERT_NE(focused, nullptr);
        EXPECT_FALSE(profile->isAncestorOf(focused))
            << "Tab " << press << " is on " << focused->objectName().toStdString() << " of the profile beneath";
    }
}

TEST_F(TopUp, ThePublishedPlansAndEveryMethodCurrencyGetAButton) {
    ASSERT_TRUE(Seen(panel_));
    EXPECT_EQ(TextOf("Text_Coin"), "20");
    ASSERT_EQ(panel_->CreditOptions().size(), 4u) << "the disabled plan is left out";
    EXPECT_EQ(panel_->Plans()[0].toMap()["credit"].toString(), "10.00");
    EXPECT_EQ(panel_->Plans()[0].toMap()["price"].toString(), "10.00");
    std::vector<std::string> labels;
    // Name and currency are joined because a method has one button for each of its currencies:
    // Local Card gives a USD and a TWD button. Local Wallet JPY is expected twice, so equal labels
    // are not merged.
    for (const auto& button : panel_->PaymentButtons()) labels.push_back(button.name + " " + button.currency);
    EXPECT_EQ(labels, (std::vector<std::string>{"Local Card USD", "Local Card TWD", "Local Wallet TWD",
                                                "Local Wallet JPY", "Local Wallet JPY"}));
    Snap("add-credit");
}

TEST_F(TopUp, OpeningWhileTheStoreCannotBeReachedSaysSo) {
    // The screen is already open when the test begins, so it is left first; the second opening is
    // the one that meets the fault.
    Click("Button_Back", "AddCreditPanel");
    ASSERT_FALSE(Seen(panel_));
    // The high count keeps the fault standing through repeated requests until ClearFaults lifts
    // it.
    server_->Fault({{"mode", "status"}, {"status", 503}, {"count", 1000}});
    OpenTopUp();
    server_->ClearFaults();
    EXPECT_TRUE(Seen(panel_)) << "the tap on Add credit did nothing";
    EXPECT_TRUE(Seen(Find("MessageBase")));
    EXPECT_EQ(panel_->property("message").toString(), "The store cannot be reached. Try again in a moment.");
}

TEST_F(TopUp, AMethodDoesNothingUntilAPlanIsChosen) {
    // Index 0 is a method that exists, so the missing plan is all that holds the payment back.
    panel_->SelectPaymentMethod(0);
    Settle();
    EXPECT_FALSE(panel_->Charging());
    EXPECT_FALSE(web_->Open());
}

TEST_F(TopUp, TheWaitAndTheOutcomeAreSaidInThePickedLanguage) {
    // The language is set before paying, so both the waiting text and the outcome are produced
    // under it.
    ASSERT_TRUE(Render::View::LanguageTerms::Main().SetCurrentLanguage("German"));
    StartPaying();
    Step(0.05);
    EXPECT_EQ(panel_->LoadingMessage(), QString::fromUtf8("Warte auf das Ergebnis der Aufladung …"));
    PayOnThePage();
    Step(10);
    ASSERT_FALSE(panel_->Charging());
    EXPECT_EQ(panel_->Message(), QStringLiteral("Guthaben aufgeladen!"));
}

TEST_F(TopUp, APaidTopUpIsSeenAtTheNextCheckAndClosesThePage) {
    StartPaying();
    const Json envelope = Envelope();
    EXPECT_EQ(envelope["credential"]["token"], stores_->preferences.GetString("token"));
    EXPECT_EQ(envelope["action"], "rechargeAccount");
    const Json& payload = envelope["payload"];
    std::vector<std::string> keys;
    for (const auto& [key, value] : payload.items()) keys.push_back(key);
    // Order counts as well as names. The expected list is not alphabetical, so it holds only while
    // the Json type keeps keys in the order they were written.
    EXPECT_EQ(keys, (std::vector<std::string>{"provider_key", "payment_provider_id", "method", "currency_id",
                                              "pay_amount", "amount", "return_url"}));
    EXPECT_EQ(payload["provider_key"], "localcard");
    EXPECT_EQ(payload["currency_id"], "USD");
    EXPECT_EQ(payload["amount"], 10.0);
    // An integer 10 compares equal to 10.0, so the line above cannot tell them apart; the number's
    // type is checked separately.
    EXPECT_TRUE(payload["amount"].is_number_float());

    Step(0.05);  // the first check at once: nothing paid yet
    EXPECT_TRUE(panel_->Charging());
    EXPECT_TRUE(Seen(Find("LoadingBase")));
    PayOnThePage();
    // The payment is made just after the first check at 0.05 s. At 5.05 s the panel has not looked
    // again; the next step reaches 10.05 s, ten seconds after the first check, and the payment is
    // seen.
    Step(5);
    EXPECT_TRUE(panel_->Charging()) << "checked before its interval";
    Step(5);
    EXPECT_FALSE(panel_->Charging());
    EXPECT_FALSE(web_->Open());
    EXPECT_EQ(panel_->Message(), QCoreApplication::translate("AddCredit", AddCreditPanel::kSucceeded));
    // The balance of 20 plus the plan's credit of 10.
    EXPECT_EQ(TextOf("Text_Coin"), "30");
    Snap("add-credit-done");
}

TEST_F(TopUp, AFallingBalanceIsNoTopUpAndAnUnpaidPageTimesOut) {
    StartPaying();
    Step(0.05);
    // The balance drops from 20 to 8 while the wait is on. The panel must show the new figure
    // without taking the change for a payment.
    server_->Control("user", Json{{"email", email_}, {"balance", 8}});
    Step(10);
    EXPECT_TRUE(panel_->Charging()) << "a fall was announced as a top-up";
    EXPECT_EQ(TextOf("Text_Coin"), "8");
    // The loop takes 289 steps of one second, so with the 10.05 s before it the wait stands at
    // 299.05 s and is still on. One more second passes the 300 s mark and ends it.
    for (int second = 10; second < 299; ++second) Step(1);
    EXPECT_TRUE(panel_->Charging());
    Step(1);
    EXPECT_FALSE(panel_->Charging());
    EXPECT_FALSE(web_->Open());
    EXPECT_EQ(panel_->Message(), QCoreApplication::translate("AddCredit", AddCreditPanel::kNotCompleted));
}

TEST_F(TopUp, ChargingWaitsWhileTheScreenIsHiddenAndCanBeCancelled) {
    StartPaying();
    panel_->Hide();
    // Far longer than the 300 s after which an unpaid page times out, yet the charge is still on:
    // time spent hidden does not use up the wait.
    Step(1000);
    EXPECT_TRUE(panel_->Charging());
    panel_->Show();
    Step(0.05);
    Click("Button_Back", "WebView");  // the pay page's own way back, then the waiting overlay's cancel
    EXPECT_FALSE(web_->Open());
    // Closing the payment page does not end the charge; that takes the cancel on the waiting
    // overlay.
    EXPECT_TRUE(panel_->Charging());
    Click("InfoPopup_Button", "LoadingBase");  // the waiting overlay's cancel
    EXPECT_FALSE(panel_->Charging());
    EXPECT_FALSE(Seen(Find("LoadingBase")));
}

TEST_F(TopUp, TheWaitGoesOnByItselfWhileTheWindowIsIdle) {
    ExpectTheWaitToGoOnWhileTheWindowIsIdle(AddCreditPanel::kNotCompleted);
}

TEST_F(TopUp, ReopeningTheScreenForgetsTheChosenPlan) {
    Click("AddCreditBtn_1");
    EXPECT_EQ(panel_->SelectedPlan(), 1);
    // Opened again without being closed first, so it is the opening itself that must reset the
    // choice. A selection of -1 means no plan.
    panel_->OpenPanel();
    Settle();
    EXPECT_EQ(panel_->SelectedPlan(), -1);
}

TEST(AddCreditRecords, PlansAndMethodsReadAsPublished) {
    EXPECT_EQ(AddCreditPanel::PriceText(25), "25.00");
    // Amounts below one lose their leading zero, while the two decimals stay.
    EXPECT_EQ(AddCreditPanel::PriceText(0.5), ".50");
    const auto method =
        ::Launcher::Panel::PaymentProviderMethod::FromJson(Json{{"method", "card"}, {"support_currency", "USD, TWD,"}});
    // The text is cut at commas alone: the space after a comma stays in its piece, and a trailing
    // comma yields an empty last piece.
    EXPECT_EQ(method.support_currencies, (std::vector<std::string>{"USD", " TWD", ""}));
    EXPECT_THROW(::Launcher::Panel::PaymentProviderMethod::FromJson(Json{{"method", "card"}}), std::runtime_error);

    // A method without its currencies fails the provider after the methods before it were handed on.
    const Json provider{{"name", "Local Card"},
                        {"payment_provider_method", Json::array({Json{{"method", "card"}, {"support_currency", "USD"}},
                                                                 Json{{"method", "wallet"}}})}};
    std::vector<std::string> read;
    EXPECT_THROW(
        ::Launcher::Panel::PaymentProvider::FromJson(
            provider, [&](const auto& from, const auto& each) { read.push_back(from.name + " " + each.method); }),
        std::runtime_error);
    EXPECT_EQ(read, std::vector<std::string>{"Local Card card"});
}

TEST(AddCreditRecords, AnIdThatIsNoWholeNumberOf64BitsIsAbsent) {
    // An id counts when its value is whole and fits a signed 64-bit integer, otherwise it reads as
    // 0. So 7.0 gives 7 and 2.5 gives 0; 9223372036854775808 is one above the largest value and
    // gives 0, while its negative is exactly the smallest value and is kept. A quoted number is
    // text and gives 0.
    const struct {
        const char* id;
        int64_t read;
    } rows[] = {{"7", 7},
                {"7.0", 7},
                {"-3", -3},
                {"2.5", 0},
                {"4e44", 0},
                {"-4e44", 0},
                {"9223372036854775808", 0},
                {"9.3e18", 0},
                {"-9223372036854775808", std::numeric_limits<int64_t>::min()},
                {"\"7\"", 0}};
    for (const auto& row : rows) {
        // The id is spliced in as raw JSON text, so the parser sees each number exactly as the row
        // spells it, including the forms too large for an integer.
        const Json reply =
            Json::parse(std::string(R"({"method":"card","support_currency":"USD","id":)") + row.id + "}");
        EXPECT_EQ(::Launcher::Panel::PaymentProviderMethod::FromJson(reply).id, row.read) << row.id;
    }
}

}  // namespace
}  // namespace LauncherTests
