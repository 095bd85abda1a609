// Money: credit added on the pay page in the real web view, which the launcher notices
// by itself; the game bought with it (cart and checkout in the panel family, a donation
// in Vel), downloaded, played and saved, and left back to its page.
#include <QJsonArray>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "Journey.h"

namespace ProgramTests {
namespace {

/// The pay page's button: the browser's own grey.
constexpr QRgb kPayButton = qRgb(0xef, 0xef, 0xef);

class Money : public Journey {
protected:
    /// The state of the account's first top-up at the storefront; -1 while there is none.
    int TopUpState() {
        const QJsonArray topUps = store_.Records()["recharges"].toArray();
        return topUps.isEmpty() ? -1 : topUps.first().toObject()["state"].toInt();
    }

    /// Adds 300 quillocoin on the pay page: the amount and the method in the launcher, the
    /// payment by a click inside the web view.
    void TopUp() {
        ASSERT_TRUE(program_.Click("Bar_Profile"));
        ASSERT_TRUE(program_.Click("Button_AddCredit"));
        ASSERT_TRUE(program_.Click("AddCreditBtn_3"));
        ASSERT_TRUE(program_.Click("PaymentMethodBtn_0"));
        std::optional<ShownItem> view;
        ASSERT_TRUE(program_.WaitFor([&](const Shown& shown) {
            return (view = LauncherProgram::Named(shown, "WebView")).has_value();
        })) << program_.Screen();
        // The page loads in its own time: its button is there once it is drawn.
        const QRectF page = view->rect.adjusted(0, 80, 0, 0);
        std::optional<QPointF> pay;
        for (QDeadlineTimer limit(30000); !pay && !limit.hasExpired();) pay = program_.FindColour(page, kPayButton);
        ASSERT_TRUE(pay) << "the pay page shows no button";
        program_.ClickAt(*pay);
        for (QDeadlineTimer limit(20000); TopUpState() != 1 && !limit.hasExpired();)
            program_.WaitFor([](const Shown&) { return true; }, 100);
        ASSERT_EQ(TopUpState(), 1) << "the storefront took no payment";
        ASSERT_TRUE(program_.Click("Button_Back", "WebView"));
    }

    /// Buys the game from the cart: into the cart on its page, then checkout in the cart.
    void BuyThroughTheCart() {
        ASSERT_TRUE(program_.Click("Button_Cart"));
        ASSERT_TRUE(program_.ClickAway("InfoPopup_Button"));
        ASSERT_TRUE(program_.Click("Button_Back"));
        ASSERT_TRUE(program_.Click("Bar_Cart"));
        ASSERT_TRUE(program_.Click("Button_CartView"));
        ASSERT_TRUE(program_.WaitForText(kGame)) << program_.Screen();
        ASSERT_TRUE(program_.Click("Toggle_Selected", "CartPanel")) << program_.Screen();
        ASSERT_TRUE(program_.Click("Button_Purchase")) << program_.Screen();
        // The cart has no word for a purchase: the bought game leaves it, for the collection.
        ASSERT_TRUE(program_.WaitForText("Your cart is empty.")) << program_.Screen();
        ASSERT_TRUE(program_.Click("Button_CollectionView"));
        ASSERT_TRUE(program_.ClickText(kGame, "CartPanel"));
        ASSERT_TRUE(OnGamePage()) << program_.Screen();
    }

    /// Saves into the first slot from the game's menu: the game's system file holds a save.
    void Save() {
        program_.Key("Escape");
        ASSERT_TRUE(program_.ClickText("Save")) << program_.Screen();
        const int before = SavedSlots();
        ASSERT_TRUE(program_.Click("btn:save-1:save")) << program_.Screen();
        ASSERT_TRUE(program_.WaitFor([&](const Shown&) { return SavedSlots() > before; })) << "no save was written";
        // The save screen's way back, to the menu under it; the screen must be gone before
        // the next click, which would land on it.
        ASSERT_TRUE(program_.ClickText("Back")) << program_.Screen();
        ASSERT_TRUE(program_.WaitFor([](const Shown& shown) {
            return !LauncherProgram::Named(shown, "btn:save-1:save");
        })) << program_.Screen();
    }
    /// How many saves the game's system files in the data folder hold.
    int SavedSlots() const {
        int saves = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(data_.path().toStdString())) {
            if (!entry.path().filename().string().ends_with("-sys")) continue;
            std::ifstream in(entry.path());
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            for (auto at = text.find("snapshot"); at != std::string::npos; at = text.find("snapshot", at + 1)) ++saves;
        }
        return saves;
    }
};

TEST_P(Money, TopUpBuyPlaySaveAndBack) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(SignedIn("ann@x.example"));
    ASSERT_NO_FATAL_FAILURE(TopUp());
    // The launcher polls the top-up, and says so once it is paid.
    EXPECT_TRUE(program_.WaitFor([&](const Shown&) { return Balance() == "300"; }, 30000)) << program_.Screen();
    EXPECT_FALSE(program_.Find("InfoPopup_Button") && program_.WaitForText("Stop waiting", 1000))
        << "still waiting for a top-up that is paid";
    // Back to the screen before, once the success box has let go of the pointer.
    const auto left = [](const Shown& shown) { return !LauncherProgram::Named(shown, "AddCreditPanel"); };
    for (int tries = 0; tries < 3 && !program_.WaitFor(left, 0); ++tries) {
        ASSERT_TRUE(program_.Click("Button_Back", "AddCreditPanel")) << program_.Screen();
        program_.WaitFor(left, 3000);
    }
    ASSERT_TRUE(program_.WaitFor(left, 0)) << program_.Screen();

    ASSERT_NO_FATAL_FAILURE(OpenGamePage());
    if (Panel()) {
        ASSERT_NO_FATAL_FAILURE(BuyThroughTheCart());
    } else {
        ASSERT_NO_FATAL_FAILURE(BuyGame());
    }
    EXPECT_EQ(store_.Records()["users"].toArray().first().toObject()["account"].toObject()["balance"].toInt(), 180);
    ASSERT_NO_FATAL_FAILURE(PlayFullGame());
    ASSERT_NO_FATAL_FAILURE(Save());
    ASSERT_TRUE(LeaveGame()) << "the game offers no way back to the store";
    EXPECT_TRUE(OnGamePage(30000)) << program_.Screen();
    EXPECT_GT(SavedSlots(), 0) << "the save did not outlast the game";
    // The page is as it was left: the game is there to play again, and no box from before
    // the game covers it.
    EXPECT_TRUE(program_.WaitForName(Panel() ? "Button_Play" : "Button_PlayGame")) << program_.Screen();
    EXPECT_FALSE(program_.Find("InfoPopup_Button")) << program_.Screen();
    Quit();
}

INSTANTIATE_TEST_SUITE_P(Families, Money, ::testing::Values("panel", "vel"));

}  // namespace
}  // namespace ProgramTests
