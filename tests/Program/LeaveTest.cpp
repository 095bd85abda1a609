// The harbour sample's way out, played stand-alone: "Leave the harbour" on the title and
// in the menu ends the player, with status 0, as the desktop's close would. Each step waits
// for what the window shows, so a slow machine only makes the test slower.
#include <gtest/gtest.h>

#include "LauncherProgram.h"

namespace ProgramTests {
namespace {

const QString kWayOut = "Leave the harbour";
const QString kBegin = "Begin the crossing";

class Leave : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X server (run under tools/sandbox)";
        ASSERT_TRUE(data_.isValid());
    }

    PrivateKeyring keyring_;
    QTemporaryDir data_;
    LauncherProgram program_{{}, data_.path(), keyring_};
};

TEST_P(Leave, TheGameEndsThePlayerFromTheTitleAndFromTheMenu) {
    const bool fromTheMenu = GetParam();
    ASSERT_TRUE(program_.StartPackage(QUILLO_SAMPLE_HARBOUR)) << program_.Output();
    // The first start asks for a language; the title follows once its box has gone.
    const auto title = [](const Shown& shown) {
        return LauncherProgram::Says(shown, kBegin) && !LauncherProgram::Says(shown, "English");
    };
    ASSERT_TRUE(program_.ClickUntil("English", title)) << program_.Screen();
    if (fromTheMenu) {
        const auto playing = [](const Shown& shown) { return !LauncherProgram::Says(shown, kBegin); };
        ASSERT_TRUE(program_.ClickUntil(kBegin, playing)) << program_.Screen();
        const auto menu = [](const Shown& shown) { return LauncherProgram::Says(shown, kWayOut); };
        ASSERT_TRUE(program_.KeyUntil("Escape", menu)) << program_.Screen();
    }
    // A control still fading in lets a click through: click until the program has gone.
    for (int i = 0; i < 5 && program_.Running(); ++i) {
        if (!program_.ClickText(kWayOut, {}, 5000)) break;
        program_.WaitForExit(3000);
    }
    EXPECT_TRUE(program_.WaitForExit()) << "the game offers no way out; " << program_.Output();
    EXPECT_NE(program_.Output().find("Quit, is not platform"), std::string::npos) << program_.Output();
}

INSTANTIATE_TEST_SUITE_P(Harbour, Leave, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "FromTheMenu" : "FromTheTitle"; });

}  // namespace
}  // namespace ProgramTests
