// Five round trips in a row from the game's page into the game and back, each with the
// keys and clicks a player uses in a story: Space, Ctrl, Z, a click, the menu on Escape
// and a fast-forward hold. The program never ends, and the page comes back each time.
#include "Journey.h"

namespace ProgramTests {
namespace {

using RoundTrips = Journey;

TEST_P(RoundTrips, FiveTimesIntoTheGameAndBackToThePageLeft) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(SignedInWith("ann@x.example", 0));
    ASSERT_NO_FATAL_FAILURE(OpenGamePage());
    ASSERT_TRUE(program_.Click("Button_DownloadTrial"));
    for (int trip = 1; trip <= 5; ++trip) {
        SCOPED_TRACE("round trip " + std::to_string(trip));
        ASSERT_TRUE(program_.Click("Button_PlayTrial", 60000)) << program_.Screen();
        ASSERT_NO_FATAL_FAILURE(EnterStory());
        const auto says = [](const char* words) {
            return [words](const Shown& shown) { return LauncherProgram::Says(shown, words); };
        };
        ASSERT_TRUE(program_.KeyUntil("space", says("Wait! I have no ticket"))) << program_.Screen();
        ASSERT_TRUE(program_.KeyUntil("Control_L", says("The ferryman looks at you"))) << program_.Screen();
        program_.Key("z");
        // The menu opens on Escape and closes on it again.
        program_.Key("Escape");
        ASSERT_TRUE(program_.WaitForText("Return to the title")) << program_.Screen();
        program_.Key("Escape");
        ASSERT_TRUE(program_.WaitFor([](const Shown& shown) {
            return !LauncherProgram::Says(shown, "Return to the title");
        })) << program_.Screen();
        // A choice, then a long press of Ctrl plays the story on by itself.
        ASSERT_TRUE(program_.ClickUntil("Take the ferry with her", says("The ferry slides away"))) << program_.Screen();
        program_.KeyDown("Control_L");
        const bool fastForward = program_.WaitFor(says("In the cabin light"), 30000);
        program_.KeyUp("Control_L");
        EXPECT_TRUE(fastForward) << program_.Screen();

        ASSERT_TRUE(LeaveGame()) << "the game offers no way back to the store";
        ASSERT_TRUE(OnGamePage(30000)) << program_.Screen();
    }
    Quit();
}

INSTANTIATE_TEST_SUITE_P(Families, RoundTrips, ::testing::Values("panel", "vel"));

}  // namespace
}  // namespace ProgramTests
