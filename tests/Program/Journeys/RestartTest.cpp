// A restart: the player quits and starts the program again with the same data folder
// and keyring. It signs in by itself; quit during a game, the panel family shows the
// page the game was started from, and Vel its home, as after every sign-in.
#include "Journey.h"

namespace ProgramTests {
namespace {

using Restart = Journey;

TEST_P(Restart, SignedInAgainWithTheSameAccount) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(SignedInWith("ann@x.example", 70));
    ASSERT_NO_FATAL_FAILURE(OpenGamePage());
    ASSERT_NO_FATAL_FAILURE(Quit());

    ASSERT_NO_FATAL_FAILURE(Start(false));
    EXPECT_TRUE(program_.WaitForName("HomePanel", 30000)) << program_.Screen();
    EXPECT_TRUE(program_.WaitFor([&](const Shown&) { return Balance() == "70"; })) << program_.Screen();
    EXPECT_FALSE(program_.Find("Button_Login")) << "asked to sign in again";
    ASSERT_NO_FATAL_FAILURE(Quit());
}

TEST_P(Restart, QuitDuringAGameComesBackToItsPage) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(SignedInWith("ann@x.example", 70));
    ASSERT_NO_FATAL_FAILURE(OpenGamePage());
    ASSERT_NO_FATAL_FAILURE(PlayTrial());
    ASSERT_NO_FATAL_FAILURE(Quit());

    ASSERT_NO_FATAL_FAILURE(Start(false));
    if (Panel()) {
        EXPECT_TRUE(OnGamePage(30000)) << program_.Screen();
    } else {
        EXPECT_TRUE(program_.WaitForName("HomePanel", 30000)) << program_.Screen();
    }
    EXPECT_FALSE(program_.Find("Button_Login")) << "asked to sign in again";
    ASSERT_NO_FATAL_FAILURE(Quit());
}

INSTANTIATE_TEST_SUITE_P(Families, Restart, ::testing::Values("panel", "vel"));

}  // namespace
}  // namespace ProgramTests
