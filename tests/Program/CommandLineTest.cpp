// Starts the real program with bad command lines and settings files: each gives one
// clear line and a non-zero exit, before any window opens.
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// Runs the built program as a child process and judges it by exit code and output alone. For
// mistakes, a table pairs arguments with a phrase the error must contain, and each row gets a
// fresh process and must exit with 2. The settings files named in the table are written while it
// is being built, so they exist before the first run.
struct Outcome {
    int exitCode;
    QString error;
};

Outcome RunProgram(const QStringList& arguments) {
    QProcess process;
    // No display: a mistake on the command line must be reported without one.
    auto environment = QProcessEnvironment::systemEnvironment();
    // Both variables go, since either one could let a program that opens its display before
    // checking arguments pass on a desktop machine.
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    process.setProcessEnvironment(environment);
    process.start(QUILLO_PROGRAM, arguments);
    process.waitForFinished(20000);
    // Trimming takes off the final line break, so a one-line message holds no '\n' and a second
    // line shows up as a count above zero.
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardError()).trimmed()};
}

/// Settings files written for one test, removed with it.
class TempFiles {
public:
    QString Write(const std::string& name, const std::string& text) {
        const std::filesystem::path path = std::filesystem::path(dir_.path().toStdString()) / name;
        // The stream is a temporary: it is flushed and closed at the end of this statement, before
        // the path is handed out.
        std::ofstream(path) << text;
        return QString::fromStdString(path.string());
    }

private:
    QTemporaryDir dir_;
};

TEST(CommandLine, MistakesGiveOneClearLine) {
    struct Row {
        QStringList arguments;
        const char* says;
    };
    // Must outlive the loop below, because its directory and the files in it are deleted when it
    // is destroyed.
    TempFiles files;
    // "[1" fails as JSON, while "[1]" parses and is refused only for not being an object, so the
    // two rows reach different checks.
    const std::vector<Row> rows = {
        {{"--bogus"}, "Unknown option 'bogus'"},
        {{"--launcher", "grid"}, "--launcher takes panel or vel"},
        {{"--size", "12"}, "--size takes WIDTHxHEIGHT"},
        {{"--settings", "/nonexistent/settings.json"}, "cannot read the settings file"},
        {{"--settings", files.Write("bad.json", "[1")}, "is not JSON"},
        {{"--settings", files.Write("list.json", "[1]")}, "must be a JSON object"},
        {{"--settings", files.Write("http.json", R"({"urls":["http://shop.example/graphql"]})")},
         "must be an https:// address unless it is on loopback"},
        {{"--settings", files.Write("type.json", R"({"platform":3})")}, "\"platform\" must be a text"},
    };
    for (const Row& row : rows) {
        const Outcome outcome = RunProgram(row.arguments);
        EXPECT_EQ(outcome.exitCode, 2) << row.arguments.join(' ').toStdString();
        EXPECT_TRUE(outcome.error.contains(row.says)) << outcome.error.toStdString();
        EXPECT_EQ(outcome.error.count('\n'), 0) << outcome.error.toStdString();
    }
}

TEST(CommandLine, VersionAndHelpNeedNoDisplay) {
    QProcess process;
    process.start(QUILLO_PROGRAM, {"--version"});
    process.waitForFinished(20000);
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_TRUE(process.readAllStandardOutput().startsWith("quillo "));

    // The same QProcess can start again because the first run has ended; it refuses to start while
    // a child is running.
    process.start(QUILLO_PROGRAM, {"--help"});
    process.waitForFinished(20000);
    EXPECT_EQ(process.exitCode(), 0);
    const QString help = QString::fromUtf8(process.readAllStandardOutput());
    EXPECT_TRUE(help.startsWith("Usage: quillo ")) << help.toStdString();
    for (const char* option : {"--launcher", "--settings", "--data-dir", "--size", "--package"}) {
        EXPECT_TRUE(help.contains(option)) << option;
    }
}

}  // namespace
