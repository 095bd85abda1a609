// Kills the real program at random moments while it saves, and starts it again: each
// start finds every file of the data folder whole, the system file either as it was
// or with the new save, and nothing to move aside. CI runs a few rounds;
// QUILLO_KILL_ROUNDS asks for more, QUILLO_KILL_SEED repeats a run. Also saves on a
// full disk.
#include <QDir>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "SampleProgram.h"

namespace {

namespace fs = std::filesystem;

int EnvironmentNumber(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

/// The files of the data folder that hold JSON and are not whole, by name.
std::vector<std::string> BrokenFiles(const fs::path& folder) {
    std::vector<std::string> broken;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        const std::string name = entry.path().filename().string();
        if (!name.ends_with("-sys") && !name.ends_with(".json")) continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        QJsonParseError error;
        QJsonDocument::fromJson(QByteArray::fromStdString(text.str()), &error);
        if (error.error != QJsonParseError::NoError) broken.push_back(name + ": " + error.errorString().toStdString());
    }
    return broken;
}

using KillWhileSaving = ProgramTests::SampleProgram;

TEST_F(KillWhileSaving, EveryStartFindsTheOldOrTheNewSaveWhole) {
    const int rounds = EnvironmentNumber("QUILLO_KILL_ROUNDS", 3);
    QRandomGenerator random(EnvironmentNumber("QUILLO_KILL_SEED", int(QRandomGenerator::global()->generate() >> 1)));
    const fs::path folder = data_.path().toStdString();
    int saves = 0;

    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_TRUE(Start()) << "exit status " << program_.exitCode() << ": " << program_.readAll().toStdString();
        program_.waitForFinished(1500);  // the title fades in
        const bool saved = SystemFile().find("snapshot") != std::string::npos;
        ClickAt(960, 466, 900);  // English on the first start, else the next line
        ClickAt(960, 516, 900);  // begin
        Key("Escape", 900);      // the menu
        ClickAt(960, 294, 900);  // save
        // Into the first slot; the kill lands before, during or after the write.
        ClickAt(575, 622, int(random.bounded(900)));
        program_.kill();
        program_.waitForFinished(5000);
        const std::string output = program_.readAll().toStdString();
        EXPECT_EQ(output.find("unreadable"), std::string::npos) << output;
        // The package is opened on a thread of its own while the window comes up; the GUI
        // still belongs to the program's main thread.
        EXPECT_EQ(output.find("not created in the main() thread"), std::string::npos) << output;
        EXPECT_TRUE(BrokenFiles(folder).empty()) << BrokenFiles(folder).front();
        if (saved) {
            EXPECT_NE(SystemFile().find("snapshot"), std::string::npos) << "an earlier save was lost";
        }
        saves += SystemFile().find("snapshot") != std::string::npos;
    }

    // The last start reads whatever the kills left, and leaves cleanly.
    ASSERT_TRUE(Start());
    program_.waitForFinished(1500);
    program_.terminate();
    ASSERT_TRUE(program_.waitForFinished(30000));
    const std::string output = program_.readAll().toStdString();
    EXPECT_EQ(program_.exitCode(), 0) << output;
    EXPECT_EQ(output.find("unreadable"), std::string::npos) << output;
    RecordProperty("rounds_with_a_save", saves);
}

// The program on a data folder whose file system is full: saving fails with an error
// line, the program goes on and leaves cleanly, and the save made before is still
// whole. The folder is a small memory file system in a private mount namespace
// (unshare); its files are copied out when the program has ended.
TEST_F(KillWhileSaving, AFullDiskKeepsTheEarlierSave) {
    // First an ordinary run that saves into the first slot.
    ASSERT_TRUE(Start()) << program_.readAll().toStdString();
    program_.waitForFinished(1500);
    for (int round = 0; round < 4 && SystemFile().find("snapshot") == std::string::npos; ++round) {
        ClickAt(960, 466);
        ClickAt(960, 516);
        Key("Escape");
        ClickAt(960, 294);
        ClickAt(575, 622, 2000);
        ClickAt(960, 862);
        ClickAt(960, 894);
    }
    program_.terminate();
    ASSERT_TRUE(program_.waitForFinished(30000));
    const std::string before = SystemFile();
    ASSERT_NE(before.find("snapshot"), std::string::npos);

    QTemporaryDir mountPoint;
    ASSERT_TRUE(mountPoint.isValid());
    // The data folder moves onto the small file system, a filler takes the rest of it,
    // and after the run everything but the filler comes back.
    const QString script = QStringLiteral(
        "mount -t tmpfs -o size=16m quillo \"$1\" && cp -a \"$2\"/. \"$1\"/ || exit 90\n"
        "dd if=/dev/zero of=\"$1/filler\" bs=4k 2>/dev/null\n"
        "\"$3\" --package \"$4\" --data-dir \"$1\" --size 1280x720 & program=$!\n"
        "trap 'kill -TERM $program' TERM\n"
        "wait $program; status=$?\n"
        "if [ $status -gt 128 ]; then wait $program; status=$?; fi\n"
        "rm -f \"$1/filler\"; cp -a \"$1\"/. \"$2\"/\n"
        "exit $status\n");
    program_.setProcessChannelMode(QProcess::MergedChannels);
    program_.setProcessEnvironment(ProgramTests::ProgramEnvironment());
    program_.start("unshare", {"--user", "--map-root-user", "--mount", "bash", "-c", script, "bash", mountPoint.path(),
                               data_.path(), QUILLO_PROGRAM, QUILLO_SAMPLE_HARBOUR});
    ASSERT_TRUE(program_.waitForStarted(10000));
    window_ = ProgramTests::WaitForWindow(program_);
    if (window_.isEmpty()) {
        program_.waitForFinished(10000);
        const std::string output = program_.readAll().toStdString();
        if (program_.exitCode() == 90) GTEST_SKIP() << "no private mount namespace here: " << output;
        FAIL() << output;
    }
    ProgramTests::Xdotool({"windowmove", window_, "0", "0"});
    program_.waitForFinished(1500);
    ClickAt(960, 516);  // continue the story
    Key("Escape");
    ClickAt(960, 294);
    ClickAt(575, 622, 2000);  // the save that cannot be written
    ClickAt(960, 862);
    ClickAt(960, 894);
    ClickAt(960, 516);  // the story goes on
    program_.terminate();
    ASSERT_TRUE(program_.waitForFinished(30000));
    const std::string output = program_.readAll().toStdString();
    EXPECT_EQ(program_.exitCode(), 0) << output;
    EXPECT_NE(output.find("No space left on device"), std::string::npos) << output;
    EXPECT_TRUE(BrokenFiles(fs::path(data_.path().toStdString())).empty());
    EXPECT_NE(SystemFile().find("snapshot"), std::string::npos) << "the earlier save was lost";
}

}  // namespace
