#pragma once
// The real program on the test's X server: starting it, finding its window, and
// driving the harbour sample with real pointer clicks and keys through xdotool.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace ProgramTests {

inline QString Xdotool(const QStringList& arguments) {
    QProcess process;
    process.start("xdotool", arguments);
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

/// The program's window, once it is mapped; empty when it never shows.
inline QString WaitForWindow(QProcess& program) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline && program.state() == QProcess::Running) {
        const QString found = Xdotool({"search", "--onlyvisible", "--name", "^Quillo$"});
        if (!found.isEmpty()) return found.split('\n').first();
        program.waitForFinished(200);
    }
    return {};
}

/// The test's X server now and then refuses a connection while many programs start on it at
/// once; a start that it refused is tried again, up to this many times in all.
constexpr int kStartAttempts = 3;
inline bool RefusedByTheDisplay(const QByteArray& output) { return output.contains("could not connect to display"); }

/// The environment of a program started by a test: in a sanitized build the graphics
/// driver's exit-time allocations would be reported as leaks and turn the exit status.
inline QProcessEnvironment ProgramEnvironment() {
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":detect_leaks=0");
    return environment;
}

/// A test that plays the harbour sample in the real program, in a data folder of its own.
class SampleProgram : public ::testing::Test {
protected:
    // The stand-alone window is 1280 x 720; the story is laid out on 1920 x 1080.
    static constexpr double kScale = 1280.0 / 1920.0;

    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X server (run under tools/sandbox)";
        ASSERT_TRUE(data_.isValid());
    }
    void TearDown() override {
        if (program_.state() == QProcess::NotRunning) return;
        program_.kill();  // only after a failure: the program never reached its exit
        program_.waitForFinished(5000);
    }

    /// Starts the program on the sample (or another package) and waits for its window; false
    /// when it never shows.
    bool Start(const QString& package = QUILLO_SAMPLE_HARBOUR) {
        for (int attempt = 0; attempt < kStartAttempts; ++attempt) {
            program_.setProcessChannelMode(QProcess::MergedChannels);
            program_.setProcessEnvironment(ProgramEnvironment());
            program_.start(QUILLO_PROGRAM, {"--package", package, "--data-dir", data_.path(), "--size", "1280x720"});
            if (!program_.waitForStarted(10000)) return false;
            window_ = WaitForWindow(program_);
            if (!window_.isEmpty()) break;
            program_.waitForFinished(5000);
            if (!RefusedByTheDisplay(program_.peek(program_.bytesAvailable()))) return false;
        }
        if (window_.isEmpty()) return false;
        Xdotool({"windowmove", window_, "0", "0"});
        return true;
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

}  // namespace ProgramTests
