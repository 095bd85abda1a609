// Kills the real program at random moments while it saves, and starts it again: each
// start finds every file of the data folder whole, the system file either as it was
// or with the new save, and nothing to move aside. CI runs a few rounds;
// QUILLO_KILL_ROUNDS asks for more, QUILLO_KILL_SEED repeats a run.
#include <QDir>
#include <QJsonDocument>
#include <QRandomGenerator>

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
        ASSERT_TRUE(Start()) << program_.readAll().toStdString();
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

}  // namespace
