// Starts the real program on the harbour sample in a fresh data folder on the X
// server of the test, plays it with real pointer clicks and keys, saves, and ends
// it as the desktop does. The exit status is 0 and the save is on disk.
#include <gtest/gtest.h>

#include "SampleProgram.h"

namespace {

using Play = ProgramTests::SampleProgram;

TEST_F(Play, TheProgramPlaysSavesAndExitsCleanly) {
    ASSERT_TRUE(Start()) << program_.readAll().toStdString();
    program_.waitForFinished(2000);  // the title fades in

    // The first start asks for a language; then begin, and save from the menu. The program
    // answers at its own pace, so the round is tried again until the slot is written.
    for (int round = 0; round < 4 && SystemFile().find("snapshot") == std::string::npos; ++round) {
        ClickAt(960, 466);  // English, or the next line once playing
        ClickAt(960, 516);  // begin
        program_.waitForFinished(1500);
        Key("Escape");            // the menu
        ClickAt(960, 294);        // save
        ClickAt(575, 622, 2000);  // into the first slot
        ClickAt(960, 862);        // close the save screen
        ClickAt(960, 894);        // close the menu
    }
    EXPECT_NE(SystemFile().find("snapshot"), std::string::npos);

    program_.terminate();  // as the desktop ends a program: it saves and leaves
    ASSERT_TRUE(program_.waitForFinished(30000));
    const std::string output = program_.readAll().toStdString();
    EXPECT_EQ(program_.exitStatus(), QProcess::NormalExit) << output;
    EXPECT_EQ(program_.exitCode(), 0) << output;
    EXPECT_EQ(output.find("Cannot recycle view object"), std::string::npos) << output;
    EXPECT_NE(SystemFile().find("snapshot"), std::string::npos);
}

}  // namespace
