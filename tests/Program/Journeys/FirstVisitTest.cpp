// A first visit: sign up, sign in, browse to the game's page, download its trial, play
// it, and leave it by the way the game offers, back on the page that was left.
#include <QFile>

#include "Journey.h"

namespace ProgramTests {
namespace {

using FirstVisit = Journey;

TEST_P(FirstVisit, FromSignUpToTheTrialAndBackToItsPage) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(SignedIn("ann@x.example"));
    EXPECT_TRUE(program_.WaitFor([](const Shown& shown) { return LauncherProgram::Saying(shown, kGame).has_value(); }))
        << "the home screen lists the game";
    ASSERT_NO_FATAL_FAILURE(OpenGamePage());
    ASSERT_NO_FATAL_FAILURE(PlayTrial());
    // The trial is kept in the data folder as the store served it.
    QFile kept(data_.filePath("AssetBundles/Trial_1.ab"));
    QFile served(QUILLO_SAMPLE_PACKAGES "/Trial_1.ab");
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly) && served.open(QIODevice::ReadOnly));
    EXPECT_TRUE(kept.readAll() == served.readAll()) << "the kept trial differs from the served one";
    // The story answers its own keys: a line advances on Space.
    ASSERT_TRUE(program_.KeyUntil("space", [](const Shown& shown) {
        return LauncherProgram::Says(shown, "Wait! I have no ticket");
    })) << program_.Output();

    ASSERT_TRUE(LeaveGame()) << "the game offers no way back to the store";
    EXPECT_TRUE(OnGamePage(30000)) << program_.Output();
    EXPECT_TRUE(program_.Find("Button_PlayTrial")) << "the trial stays downloaded";
    Quit();
}

INSTANTIATE_TEST_SUITE_P(Families, FirstVisit, ::testing::Values("panel", "vel"));

}  // namespace
}  // namespace ProgramTests
