// Installs the build into a fresh prefix, as `cmake --install` does for a user, and
// starts the installed program from there: its menu entry is valid, and it plays
// the sample that ships with it and leaves cleanly.
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>

#include "SampleProgram.h"

namespace {

namespace fs = std::filesystem;

// Installs the build into a temporary prefix, checks the files there and then runs the installed
// binary itself. Short commands go through one helper that waits for their end and returns code
// and output together; the game is driven by hand, since it has to be stopped from outside. The
// steps build on each other: a failed install ends the test, and the part that needs a display
// comes last.
struct Finished {
    int code = -1;
    std::string output;
};

Finished RunToEnd(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setProcessEnvironment(ProgramTests::ProgramEnvironment());
    process.start(program, arguments);
    // A command that cannot be started ends up here too, so a missing tool reads as -1 and fails
    // the check on its code.
    if (!process.waitForFinished(120000)) return {-1, "did not finish: " + program.toStdString()};
    // The exit code has meaning only after a normal exit; a crash is turned into -1 so it cannot
    // pass for success.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAll().toStdString()};
}

TEST(Install, TheInstalledProgramRunsFromItsPrefix) {
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    const auto installed = RunToEnd("cmake", {"--install", QUILLO_BUILD_DIR, "--prefix", prefix.path()});
    ASSERT_EQ(installed.code, 0) << installed.output;

    const fs::path root = prefix.path().toStdString();
    for (const char* file : {"bin/quillo", "share/applications/quillo.desktop",
                             "share/icons/hicolor/scalable/apps/quillo.svg", "share/quillo/samples/harbour.ab"}) {
        EXPECT_TRUE(fs::is_regular_file(root / file)) << file;
    }
    const auto entry = RunToEnd("desktop-file-validate",
                                {QString::fromStdString((root / "share/applications/quillo.desktop").string())});
    EXPECT_EQ(entry.code, 0) << entry.output;

    const QString program = QString::fromStdString((root / "bin/quillo").string());
    const auto version = RunToEnd(program, {"--version"});
    EXPECT_EQ(version.code, 0) << version.output;
    EXPECT_NE(version.output.find("quillo"), std::string::npos) << version.output;

    // Skipping only here means that the install, the menu entry and the version are still checked
    // on a machine without a display.
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "playing needs an X server (run under tools/sandbox)";
    QTemporaryDir data;
    QProcess game;
    game.setProcessChannelMode(QProcess::MergedChannels);
    game.setProcessEnvironment(ProgramTests::ProgramEnvironment());
    game.start(program, {"--package", QString::fromStdString((root / "share/quillo/samples/harbour.ab").string()),
                         "--data-dir", data.path()});
    ASSERT_TRUE(game.waitForStarted(10000));
    // Not fatal on purpose: if no window appears, the test still goes on to stop the game and
    // check how it ends.
    EXPECT_FALSE(ProgramTests::WaitForWindow(game).isEmpty()) << game.readAll().toStdString();
    game.terminate();
    ASSERT_TRUE(game.waitForFinished(30000));
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), 0) << game.readAll().toStdString();
}

}  // namespace
