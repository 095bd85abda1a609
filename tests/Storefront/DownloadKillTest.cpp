// Kills a process in the middle of downloading a new copy of an installed package,
// at random moments, over and over: the installed copy is always whole (the old one
// or the new one), the record always reads, and the next download that is left to
// finish clears what the killed ones left. The killed process is this test binary,
// started again to run only the download; QUILLO_KILL_ROUNDS changes the 50 rounds.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <fstream>
#include <iterator>

#include "Core/Task.h"
#include "DownloadFixture.h"

namespace StorefrontTests {
namespace {

using Testing::PackageAnswer;
using Testing::RunUntil;

constexpr const char* kChildUrl = "QUILLO_DOWNLOAD_CHILD_URL";
constexpr const char* kChildFolder = "QUILLO_DOWNLOAD_CHILD_FOLDER";
constexpr const char* kFullDisk = "QUILLO_DOWNLOAD_FULL_DISK";

/// A copy of the package: the new one large enough that a kill lands inside its transfer.
std::string PackageBytes(size_t size, uint32_t seed) {
    std::string body(size, '\0');
    for (size_t i = 0; i < body.size(); ++i) body[i] = char(((i + seed) * 2654435761u) >> 13);
    return body;
}

// The body of the started process: one recording download, then exit.
TEST(DownloadKillChild, Download) {
    if (qEnvironmentVariableIsEmpty(kChildUrl)) GTEST_SKIP() << "runs only when started by the kill test";
    Platform::Device::SetDataFolder(qEnvironmentVariable(kChildFolder).toStdString());
    Render::View::SignedInUser::quilloUser = Render::View::QuilloUser{"user-1", 0, "en-US"};
    auto task = PackageDownloads::DownloadPackage(12, qEnvironmentVariable(kChildUrl).toStdString(), false, true);
    QDeadlineTimer limit(60'000);
    while (!task.Done() && !limit.hasExpired()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    EXPECT_TRUE(task.Done());
}

class KillWhileDownloading : public PackageFolderTest {};

TEST_F(KillWhileDownloading, TheInstalledPackageIsAlwaysWholeAndTheRecordReads) {
    if (!qEnvironmentVariableIsEmpty(kChildUrl)) GTEST_SKIP();
    bool ok = false;
    const int rounds = qEnvironmentVariableIntValue("QUILLO_KILL_ROUNDS", &ok);
    const std::string old = PackageBytes(1 << 20, 1);
    const std::string fresh = PackageOf(PackageBytes(24 << 20, 2));
    Put("12.ab", old);

    Testing::PackageServer server;
    PackageAnswer answer = PackageAnswer::Whole(fresh);
    server.Handle([&](const std::string&) { return answer; });
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kChildUrl, QString::fromStdString(server.Url("/12.ab")));
    environment.insert(kChildFolder, QString::fromStdString(dir_.string()));
    environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":detect_leaks=0");

    auto download = [&](int killAfterMs) {
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=DownloadKillChild.*"});
        EXPECT_TRUE(child.waitForStarted(10000));
        // The server answers on this loop while the child downloads.
        QDeadlineTimer moment(killAfterMs < 0 ? 60'000 : killAfterMs);
        RunUntil([&] { return moment.hasExpired() || child.state() == QProcess::NotRunning; });
        if (child.state() != QProcess::NotRunning) child.kill();
        RunUntil([&] { return child.state() == QProcess::NotRunning; });
        return child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
    };

    QRandomGenerator random(20261229);
    int killed = 0;
    for (int round = 0; round < (ok ? rounds : 50); ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Every other round the server goes quiet part way, so the kill lands inside the
        // transfer; the others end whole, so it lands around the moment of taking its place.
        const bool stall = round % 2 == 0;
        answer =
            stall ? PackageAnswer::Stall(fresh, random.bounded(uint32_t(fresh.size()))) : PackageAnswer::Whole(fresh);
        const bool finished = download(int(random.bounded(stall ? 400 : 300)));
        const std::string installed = Read("12.ab");
        ASSERT_TRUE(installed == old || installed == fresh) << installed.size() << " bytes, neither copy";
        EXPECT_NO_THROW(PackageDownloads::Record().Load());
        if (const auto entry = PackageDownloads::Record().Find("12"); entry && installed == old) {
            EXPECT_NE(entry->size, int64_t(fresh.size())) << "the record names a copy that is not there";
        }
        killed += !finished;
        if (installed == fresh) {  // back to the old copy, for the next round to replace again
            Put("12.ab", old);
            PackageDownloads::Record().Remove("12");
        }
    }

    // A download left to finish installs the new copy and clears every leftover.
    answer = PackageAnswer::Whole(fresh);
    ASSERT_TRUE(download(-1));
    EXPECT_EQ(Read("12.ab"), fresh);
    EXPECT_EQ(Names(), (std::vector<std::string>{"12.ab", "ABDatas.json"}));
    EXPECT_EQ(PackageDownloads::Record().Find("12").value_or(Render::View::DownloadedABData{}).size,
              int64_t(fresh.size()));
    RecordProperty("rounds_killed", killed);
}

// On a file system too small for the new copy: the download fails, the old copy and
// the record stay as they were, and no partial file is left. Runs in a private mount
// namespace on a small memory file system (unshare), checking itself there.
TEST(DownloadKillChild, FullDisk) {
    if (qEnvironmentVariableIsEmpty(kFullDisk)) GTEST_SKIP() << "runs only when started by the full-disk test";
    const fs::path folder = qEnvironmentVariable(kFullDisk).toStdString();
    Platform::Device::SetDataFolder(folder);
    Render::View::SignedInUser::quilloUser = Render::View::QuilloUser{"user-1", 0, "en-US"};
    const std::string old = PackageBytes(1 << 20, 1);
    fs::create_directories(PackageDownloads::PackageFolder());
    std::ofstream(PackageDownloads::PackageFolder() / "12.ab", std::ios::binary) << old;

    Testing::PackageServer server;
    const std::string fresh = PackageOf(PackageBytes(24 << 20, 2));
    server.Handle([&](const std::string&) { return PackageAnswer::Whole(fresh); });
    auto task = PackageDownloads::DownloadPackage(12, server.Url("/12.ab"), false, true);
    ASSERT_TRUE(RunUntil([&] { return task.Done(); }));
    EXPECT_TRUE(task.Failed());

    std::ifstream in(PackageDownloads::PackageFolder() / "12.ab", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), old);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(PackageDownloads::PackageFolder())) {
        names.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(names, std::vector<std::string>{"12.ab"});
    EXPECT_FALSE(PackageDownloads::Record().Find("12"));
}

TEST(DownloadOnAFullDisk, FailsAndLeavesTheOldCopy) {
    if (!qEnvironmentVariableIsEmpty(kFullDisk) || !qEnvironmentVariableIsEmpty(kChildUrl)) GTEST_SKIP();
    QTemporaryDir mountPoint;
    ASSERT_TRUE(mountPoint.isValid());
    const QString folder = mountPoint.path();
    QProcess child;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kFullDisk, folder);
    environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":detect_leaks=0");
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    const QString script =
        "mount -t tmpfs -o size=4m quillo %1 && exec \"$0\" --gtest_filter=DownloadKillChild.FullDisk";
    child.start("unshare", {"--user", "--map-root-user", "--mount", "sh", "-c", script.arg(folder),
                            QCoreApplication::applicationFilePath()});
    ASSERT_TRUE(child.waitForFinished(60000));
    const std::string output = child.readAll().toStdString();
    if (output.find("[ RUN      ]") == std::string::npos) GTEST_SKIP() << "no private mount namespace here: " << output;
    EXPECT_EQ(child.exitCode(), 0) << output;
    EXPECT_NE(output.find("[       OK ] DownloadKillChild.FullDisk"), std::string::npos) << output;
}

}  // namespace
}  // namespace StorefrontTests
