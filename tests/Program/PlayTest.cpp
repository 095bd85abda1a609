// Starts the real program on the harbour sample in a fresh data folder on the X
// server of the test, plays it with real pointer clicks and keys, saves, and ends
// it as the desktop does. The exit status is 0 and the save is on disk.
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// The stand-alone window is 1280 x 720; the story is laid out on 1920 x 1080.
constexpr double kScale = 1280.0 / 1920.0;

QString Xdotool(const QStringList& arguments) {
    QProcess process;
    process.start("xdotool", arguments);
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

/// The program's window, once it is mapped; empty when it never shows.
QString WaitForWindow(QProcess& program) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline && program.state() == QProcess::Running) {
        const QString found = Xdotool({"search", "--onlyvisible", "--name", "^Quillo$"});
        if (!found.isEmpty()) return found.split('\n').first();
        program.waitForFinished(200);
    }
    return {};
}

class Play : public ::testing::Test {
protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X server (run under tools/sandbox)";
        ASSERT_TRUE(data_.isValid());
    }
    void TearDown() override {
        if (program_.state() == QProcess::NotRunning) return;
        program_.kill();  // only after a failure: the program never reached its exit
        program_.waitForFinished(5000);
    }

    /// A click at a design point of the story, then time for the program to answer it.
    void ClickAt(double x, double y, int settleMs = 1200) {
        Xdotool({"mousemove", "--window", window_, QString::number(int(x * kScale)), QString::number(int(y * kScale)),
                 "click", "1"});
        program_.waitForFinished(settleMs);
    }
    void Key(const QString& key, int settleMs = 1200) {
        Xdotool({"key", "--window", window_, key});
        program_.waitForFinished(settleMs);
    }
    /// The game's system file, where the save slots live; empty until it is written.
    std::string SystemFile() const {
        for (const auto& entry : std::filesystem::directory_iterator(data_.path().toStdString())) {
            if (!entry.path().filename().string().ends_with("-sys")) continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            return text.str();
        }
        return {};
    }

    QTemporaryDir data_;
    QProcess program_;
    QString window_;
};

TEST_F(Play, TheProgramPlaysSavesAndExitsCleanly) {
    program_.setProcessChannelMode(QProcess::MergedChannels);
    // In a sanitized build the graphics driver's exit-time allocations would be reported as
    // leaks and turn the exit status; this test is about playing, saving and leaving.
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":detect_leaks=0");
    program_.setProcessEnvironment(environment);
    program_.start(QUILLO_PROGRAM,
                   {"--package", QUILLO_SAMPLE_HARBOUR, "--data-dir", data_.path(), "--size", "1280x720"});
    ASSERT_TRUE(program_.waitForStarted(10000));
    window_ = WaitForWindow(program_);
    ASSERT_FALSE(window_.isEmpty()) << program_.readAll().toStdString();
    Xdotool({"windowmove", window_, "0", "0"});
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
