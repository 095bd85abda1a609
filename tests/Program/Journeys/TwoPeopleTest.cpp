// Two people on one device: A buys and downloads the game and logs out; B signs in on
// the same program and finds nothing of A's: an empty form, B's own balance, no Play on
// A's game, nothing in B's collection.
#include "Journey.h"

namespace ProgramTests {
namespace {

using TwoPeople = Journey;

TEST_P(TwoPeople, TheSecondAccountSeesNothingOfTheFirst) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(SignedInWith("ann@x.example", 500));
    ASSERT_NO_FATAL_FAILURE(OpenGamePage());
    ASSERT_NO_FATAL_FAILURE(BuyGame());
    ASSERT_TRUE(program_.Click(Panel() ? "Button_Download" : "Button_DownloadFull"));
    ASSERT_TRUE(program_.WaitForName(Panel() ? "Button_Play" : "Button_PlayGame", 60000)) << program_.Screen();
    if (Panel()) {
        ASSERT_TRUE(program_.Click("Button_Back"));
    }

    ASSERT_NO_FATAL_FAILURE(LogOut());
    const auto account = program_.Find("InputField_Account");
    const auto password = program_.Find("InputField_Password");
    ASSERT_TRUE(account && password);
    EXPECT_EQ(account->text.value_or("").toStdString(), "") << "the form keeps the first account";
    EXPECT_EQ(password->text.value_or("").toStdString(), "") << "the form keeps the first password";

    ASSERT_NO_FATAL_FAILURE(SignedIn("bob@x.example"));
    EXPECT_TRUE(program_.WaitFor([&](const Shown&) { return Balance() == "0"; })) << program_.Screen();
    ASSERT_NO_FATAL_FAILURE(OpenGamePage());
    // B owns nothing: the page offers the purchase, and no way into the full game.
    EXPECT_TRUE(program_.WaitForName(Panel() ? "Button_Buy" : "Button_Donate")) << program_.Screen();
    for (const char* start : {"Button_Play", "Button_PlayGame", "Button_Download", "Button_DownloadFull"}) {
        EXPECT_FALSE(program_.Find(start)) << start << " of the first account's game";
    }
    // Nor is the game in B's collection.
    if (Panel()) {
        ASSERT_TRUE(program_.Click("Button_Back"));
        ASSERT_TRUE(program_.Click("Bar_Cart"));
        ASSERT_TRUE(program_.Click("Button_CollectionView"));
    } else {
        ASSERT_TRUE(program_.Click("Bar_Games"));
    }
    ASSERT_TRUE(program_.WaitForName(Panel() ? "CartPanel" : "GamePanel"));
    EXPECT_FALSE(
        program_.WaitFor([](const Shown& shown) { return LauncherProgram::Saying(shown, kGame).has_value(); }, 3000))
        << program_.Screen();
    Quit();
}

INSTANTIATE_TEST_SUITE_P(Families, TwoPeople, ::testing::Values("panel", "vel"));

}  // namespace
}  // namespace ProgramTests
