#include "LauncherFixture.h"

namespace LauncherTests {
namespace {

using Login = Launcher;

TEST_F(Login, SigningInShowsTheHomePanelAndFillsTheProfile) {
    const std::string email = MakeAccount("reader", 12);
    Open();
    EXPECT_EQ(Manager().CurrentPanel(), "LoginPanel");
    Type("InputField_Account", QString::fromStdString(email));
    Type("InputField_Password", QString::fromStdString(password_));
    Click("Button_Login");
    Settle();
    EXPECT_EQ(Manager().CurrentPanel(), "HomePanel");
    EXPECT_TRUE(Seen(Find("HUD_Bottom")));
    EXPECT_EQ(Find("ProfilePanel")->property("wallet").toString(), "12");
    EXPECT_FALSE(stores_->preferences.GetString("token").empty());
}

}  // namespace
}  // namespace LauncherTests
