// The Vel top-up: plans, the "wap" pay methods, the pay page and the balance that ends it.
#include "Launcher/Vel/VelAddCreditPanel.h"
#include "Support/TopUpFixture.h"
#include "VelFixture.h"

namespace VelTests {
namespace {

using ::Launcher::Vel::VelAddCreditPanel;

class VelTopUp : public LauncherSupport::TopUpWindow<VelLauncher, VelAddCreditPanel> {
protected:
    // The top-up is reached through the profile, so the first Settle lets that screen arrive
    // before its button is clicked.
    void OpenTopUp() override {
        Click("Bar_Profile");
        Settle();
        Click("Button_AddCredit", "ProfilePanel");
        Settle();
    }
};

TEST_F(VelTopUp, PlansArePlainNumbersAndEachWapMethodListsItsProviders) {
    ASSERT_EQ(Manager().CurrentPanel(), "AddCreditPanel");
    EXPECT_EQ(TextOf("Text_Coin", "AddCreditPanel"), "20");
    ASSERT_EQ(panel_->Plans().size(), 4) << "the disabled plan is left out";
    EXPECT_EQ(TextOf("Text_CreditAmount", "AddCreditBtn_2"), "100");
    EXPECT_EQ(TextOf("Text_Price", "AddCreditBtn_2"), "100");
    EXPECT_EQ(TextOf("Text_CurrencySymbol", "AddCreditBtn_2"), "USD");
    // "card" first, then "wallet"; each provider method shows its first currency only.
    std::vector<std::string> labels;
    for (const auto& button : panel_->TopUp().Buttons()) labels.push_back(button.name + " " + button.currency);
    EXPECT_EQ(labels, (std::vector<std::string>{"Local Card USD", "Local Wallet JPY", "Local Wallet TWD"}));
    EXPECT_FALSE(Find("PaymentMethodBtn_0")->isEnabled()) << "a method is offered before an amount is chosen";
    Click("AddCreditBtn_1");
    EXPECT_EQ(TextOf("addedCoin"), "+50");
    EXPECT_TRUE(Find("PaymentMethodBtn_0")->isEnabled());
    Snap("vel-add-credit");
    // Reopening forgets the plan but keeps its credit line.
    Click("Button_Back", "AddCreditPanel");
    EXPECT_EQ(Manager().CurrentPanel(), "ProfilePanel");
    Click("Button_AddCredit", "ProfilePanel");
    Settle();
    // A plan of -1 means none is chosen, though the line below still reads the +50 of the earlier
    // click.
    EXPECT_EQ(panel_->SelectedPlan(), -1);
    EXPECT_EQ(TextOf("addedCoin"), "+50");
}

TEST_F(VelTopUp, APaidTopUpShowsTheNewBalanceOnTheScreenAndTheTopBar) {
    StartPaying();
    const Json envelope = Envelope();
    // A sorted object would begin with another key, such as "currency_id", so this holds the
    // payload to the order it was written in.
    EXPECT_EQ(envelope["payload"].begin().key(), "platform_key");
    EXPECT_EQ(envelope["payload"]["platform_key"], "vellum");
    EXPECT_EQ(envelope["payload"]["currency_id"], "USD");

    Step(0.05);  // the first check at once: nothing paid yet
    EXPECT_TRUE(Seen(Find("LoadingBase")));
    Snap("vel-add-credit-waiting");
    PayOnThePage();
    // Paying changes the balance on the server; the panel learns of it from a later check, so the
    // clock has to move before the wait can end.
    Step(10);
    EXPECT_FALSE(panel_->Charging());
    EXPECT_FALSE(web_->Open());
    EXPECT_EQ(panel_->Message(), QCoreApplication::translate("AddCredit", ::Launcher::Shared::AddCredit::kSucceeded));
    EXPECT_TRUE(Seen(Find("MessageBase")));
    // The balance of 20 has grown by 10, and the panel and the top bar must both show it without
    // being reopened.
    EXPECT_EQ(TextOf("Text_Coin", "AddCreditPanel"), "30");
    EXPECT_EQ(TextOf("UserBalance"), "30");
    Click("InfoPopup_Button", "MessageBase");
    EXPECT_FALSE(Seen(Find("MessageBase")));
}

TEST_F(VelTopUp, TheWaitGoesOnByItselfWhileTheWindowIsIdle) {
    // The steps are the fixture's; the argument is the message with which this panel ends an
    // unpaid wait.
    ExpectTheWaitToGoOnWhileTheWindowIsIdle(VelAddCreditPanel::kNotCompleted);
}

TEST_F(VelTopUp, AFallingBalanceIsNoTopUpAndAnUnpaidPageEndsWithTheVelMessage) {
    StartPaying();
    Step(0.05);
    // From 20 down to 8: the new figure is shown, but only a rise may end the wait.
    server_->Control("user", Json{{"email", email_}, {"balance", 8}});
    Step(10);
    EXPECT_TRUE(panel_->Charging()) << "a fall was announced as a top-up";
    EXPECT_EQ(TextOf("Text_Coin", "AddCreditPanel"), "8");
    // Runs 29 times, for 10 to 290, which adds 290 seconds. With the 0.05 and the 10 before it the
    // clock stands at 300.05 seconds, and by then the wait must have been given up.
    for (int second = 10; second < 300; second += 10) Step(10);
    EXPECT_FALSE(panel_->Charging());
    EXPECT_FALSE(web_->Open());
    // The expected text is looked up in the same translation context, so the check does not depend
    // on the language in use.
    EXPECT_EQ(panel_->Message(), QCoreApplication::translate("AddCredit", VelAddCreditPanel::kNotCompleted));
    EXPECT_TRUE(panel_->Message().endsWith('!'));
}

}  // namespace
}  // namespace VelTests
