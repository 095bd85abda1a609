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

/// The panel family's lists start a game from their rows too: the search's rows its
/// trial, the collection's rows the game owned.
class RowTrips : public Journey {
protected:
    /// Two trips from the row button `start` of the list `list` on panel `panel`, each
    /// back on that list with its row still offering the start.
    void TwiceFrom(const QString& start, const QString& list, const QString& panel) {
        for (int trip = 1; trip <= 2; ++trip) {
            SCOPED_TRACE(start.toStdString() + ", trip " + std::to_string(trip));
            ASSERT_TRUE(program_.Click(start, list, 30000)) << program_.Screen();
            ASSERT_NO_FATAL_FAILURE(EnterStory());
            ASSERT_TRUE(LeaveGame()) << "the game offers no way back to the store";
            ASSERT_TRUE(program_.WaitFor(
                [&](const Shown& shown) {
                    return LauncherProgram::Named(shown, panel) && LauncherProgram::Named(shown, start, list);
                },
                30000))
                << program_.Screen();
        }
    }
};

TEST_P(RowTrips, TheSearchAndTheCollectionStartTheGameAgainAfterEachReturn) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(SignedInWith("ann@x.example", 200));
    ASSERT_NO_FATAL_FAILURE(OpenGamePage());
    ASSERT_TRUE(program_.Click("Button_DownloadTrial"));
    ASSERT_TRUE(program_.WaitForName("Button_PlayTrial", 60000)) << program_.Screen();
    ASSERT_TRUE(program_.Click("Button_Back"));
    ASSERT_NO_FATAL_FAILURE(TwiceFrom("Button_Row_trial", "Search_Results", "SearchPanel"));

    // Owned and on the device, the game plays from the search's row and from the collection's.
    ASSERT_TRUE(program_.ClickText(kGame, "Search_Results"));
    ASSERT_TRUE(OnGamePage()) << program_.Screen();
    ASSERT_NO_FATAL_FAILURE(BuyGame());
    ASSERT_TRUE(program_.Click("Button_Download"));
    ASSERT_TRUE(program_.WaitForName("Button_Play", 60000)) << program_.Screen();
    ASSERT_TRUE(program_.Click("Button_Back"));
    ASSERT_NO_FATAL_FAILURE(TwiceFrom("Button_Row_play", "Search_Results", "SearchPanel"));
    ASSERT_TRUE(program_.Click("Bar_Cart"));
    ASSERT_TRUE(program_.Click("Button_CollectionView"));
    ASSERT_NO_FATAL_FAILURE(TwiceFrom("Button_Row_play", "CartPanel", "CartPanel"));
    Quit();
}

INSTANTIATE_TEST_SUITE_P(Panel, RowTrips, ::testing::Values("panel"));

}  // namespace
}  // namespace ProgramTests
