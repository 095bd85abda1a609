/*
 * Checks that logging out leaves nothing of one account for the next, both in what the screens
 * show and in what the stores keep. Each test builds up traces of a first user, logs out through
 * the home menu, and signs in a second account in the same window without a new Open. Panels and
 * stores therefore live on between the two users, and whatever logging out fails to clear would
 * show.
 */
#include <map>

#include "Launcher/Panel/SearchContent.h"
#include "StoreFixture.h"

namespace LauncherTests {
namespace {

using ::Launcher::Panel::SearchContent;

class Logout : public Shop {
protected:
    void LogOut() {
        Click("Bar_Home");
        Click("Button_HomeMenu");
        Click("Button_HomeLogout");
        Settle();
    }
    // Takes an account that already exists and needs the sign-in form on the screen.
    void SignInAs(const std::string& email) {
        Type("InputField_Account", QString::fromStdString(email));
        Type("InputField_Password", QString::fromStdString(password_));
        Click("Button_Login");
        Settle();
    }
    // Maps each listed store to the action its row offers. Asking the result for a store that is
    // not listed gives an empty string, so such a comparison fails instead of crashing.
    std::map<int, QString> Marks() {
        std::map<int, QString> marks;
        for (SearchContent* row : Search().Rows()) marks[row->Store().StoreId()] = row->Action();
        return marks;
    }
};

TEST_F(Logout, NothingOfTheAccountReachesTheNextUser) {
    // The first user owns one game, has another in the cart, and left the search listing both.
    SignedIn(500);
    // A fatal failure inside a helper only leaves that helper, so the macro is needed to stop the
    // test when the purchase did not work.
    ASSERT_NO_FATAL_FAILURE(Buy(6));
    Put(2);
    SearchFor("a");
    // Both marks must be there before logging out, or finding "cart" for these stores later would
    // prove nothing.
    ASSERT_EQ(Marks()[6], "save");
    ASSERT_EQ(Marks()[2], "gotoCart");

    LogOut();
    EXPECT_EQ(Manager().CurrentPanel(), "LoginPanel");
    EXPECT_EQ(TextOf("InputField_Account").toStdString(), "");
    EXPECT_EQ(TextOf("InputField_Password").toStdString(), "") << "the password is there for the eye button to show";
    EXPECT_FALSE(Render::View::SignedInUser::quilloUser.has_value());

    // A second user, who owns nothing, finds none of it.
    SignInAs(MakeAccount("second", 0));
    ASSERT_EQ(Manager().CurrentPanel(), "HomePanel");
    EXPECT_EQ(Home().UserBalance().toStdString(), "0");
    Click("Bar_Search");
    Settle();
    for (const auto& [store, mark] : Marks()) {
        SCOPED_TRACE(mark.toStdString());
        EXPECT_NE(mark, "save") << "store " << store << " is offered as owned";
        EXPECT_NE(mark, "play") << "store " << store << " is offered as owned";
        EXPECT_NE(mark, "gotoCart") << "store " << store << " is offered as in the cart";
    }
    // The loop above passes on an empty list too, so a new search makes sure that stores 6 and 2
    // are really listed.
    SearchFor("a");
    EXPECT_EQ(Marks()[6], "cart");
    EXPECT_EQ(Marks()[2], "cart");
    Click("Bar_Cart");
    Settle();
    EXPECT_TRUE(Cart().CartResult().empty());
    // The cart and the collection share one result list, so it is checked once in each mode.
    Cart().SetShowBought(true);
    Settle();
    EXPECT_TRUE(Cart().CartResult().empty()) << "the collection lists the first user's games";
}

TEST_F(Logout, WhatWasStoredForTheAccountGoesWithIt) {
    SignedIn(0);
    auto& plain = stores_->preferences;
    auto& checked = stores_->checked;
    // What a launch, a return from a game, a purchase, a wish and a play-time report leave.
    plain.SetInt("GamePurchased_6", 1);
    plain.SetString("StorePlayTimeUUID", "a-play-time-record");
    plain.SetInt("Platform.restore-view", 1);
    plain.SetInt("PanelManager.lastPanel.StoreDetail", 6);
    plain.SetString("PanelManager.lastPanel.SearchDetail", "a");
    checked.SetStringList("FootSteps", {"HomePanel", "StorePanel"});
    checked.SetInt("PanelManager.lastPanel.CartDetail.ShowBought", 1);
    checked.SetStringList("SavedWishList", {R"({"store_id": 6})"});

    LogOut();
    for (const char* key : {"GamePurchased_6", "StorePlayTimeUUID", "Platform.restore-view",
                            "PanelManager.lastPanel.StoreDetail", "PanelManager.lastPanel.SearchDetail"}) {
        EXPECT_FALSE(plain.HasKey(key)) << key;
    }
    EXPECT_TRUE(checked.GetStringList("FootSteps").empty());
    EXPECT_TRUE(checked.GetStringList("SavedWishList").empty());
    EXPECT_EQ(checked.GetInt("PanelManager.lastPanel.CartDetail.ShowBought", 0), 0);
    // Logging out has to pick the account's keys and must not empty the whole store.
    EXPECT_EQ(plain.GetString("PreviousSceneForRender"), "Mobile") << "a key of no account went too";

    // The next sign-in shows the home panel, not the trail of the first user's game.
    SignInAs(MakeAccount("second", 0));
    EXPECT_EQ(Manager().CurrentPanel(), "HomePanel");
}

}  // namespace
}  // namespace LauncherTests
