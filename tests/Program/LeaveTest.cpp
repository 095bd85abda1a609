// The harbour sample's way out, played stand-alone: "Leave the harbour" on the title and
// in the menu ends the player, with status 0, as the desktop's close would.
#include <gtest/gtest.h>

#include "SampleProgram.h"

namespace {

class Leave : public ProgramTests::SampleProgram, public ::testing::WithParamInterface<bool> {};

TEST_P(Leave, TheGameEndsThePlayerFromTheTitleAndFromTheMenu) {
    const bool fromTheMenu = GetParam();
    ASSERT_TRUE(Start()) << program_.readAll().toStdString();
    program_.waitForFinished(2000);  // the title fades in
    ClickAt(960, 466);               // the first start asks for a language: English
    if (fromTheMenu) {
        ClickAt(960, 516);  // begin
        Key("Escape");      // the menu
        ClickAt(960, 809);  // leave
    } else {
        ClickAt(1680, 1014);  // leave, in the title's corner
    }
    // The clicks above give the program time to answer, so it may have ended already.
    if (program_.state() != QProcess::NotRunning) program_.waitForFinished(30000);
    ASSERT_EQ(program_.state(), QProcess::NotRunning) << "the game offers no way out";
    const std::string output = program_.readAll().toStdString();
    EXPECT_EQ(program_.exitStatus(), QProcess::NormalExit) << output;
    EXPECT_EQ(program_.exitCode(), 0) << output;
    EXPECT_NE(output.find("Quit, is not platform"), std::string::npos) << output;
}

INSTANTIATE_TEST_SUITE_P(Harbour, Leave, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "FromTheMenu" : "FromTheTitle"; });

}  // namespace
