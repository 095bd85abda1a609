/*
 * Runs PackageDownloads::DownloadPackage against a loopback server whose answer for each path is
 * set by the test, and checks what is left in the package folder, the record, the list of running
 * downloads and the log. Server and downloads share the test's own event loop, so nothing moves
 * unless a test runs it. A typical test serves an answer, starts a task, finishes it and then asks
 * for its result, which throws if the download failed. Stalled answers hold a transfer part way,
 * until the test releases them, steps the main clock past the stall limit or drops the task.
 */
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QString>

#include "Core/Clock.h"
#include "Core/Json.h"
#include "DownloadFixture.h"
#include "Platform/Net/Transfer.h"
#include "Storefront/CommonUtilities.h"
#include "Support/LogCapture.h"

namespace StorefrontTests {
namespace {

using Render::View::DownloadCallbacks;
using Render::View::DownloadError;
using Testing::PackageAnswer;
using Testing::RunUntil;

// Adds the server and its table of answers to the package folder. The table is read when a request
// arrives, so a test may change an answer between two downloads of the same path.
class Downloads : public PackageFolderTest {
protected:
    void SetUp() override {
        PackageFolderTest::SetUp();
        // A path without an answer gets a 404. Answers are found without the query part:
        // `/new?signature=secret` is served from `/new`.
        server_.Handle([this](const std::string& path) {
            const auto found = answers_.find(path);
            return found == answers_.end() ? PackageAnswer::Status(404) : found->second;
        });
    }

    void Serve(const std::string& path, PackageAnswer answer) { answers_[path] = std::move(answer); }

    // The caller holds the download through the returned task, and dropping the task cancels it.
    // With `recording` off, the download is neither listed while it runs nor entered in the
    // record.
    Core::Task<void> Start(int storeId, const std::string& path, bool trial, bool recording = true,
                           DownloadCallbacks callbacks = {}) {
        return PackageDownloads::DownloadPackage(storeId, server_.Url(path), trial, recording, std::move(callbacks));
    }

    // Waits for the end only, whichever way it went; the test still has to call Result to learn of
    // a failure. The assertion returns from this helper alone, not from the test that called it.
    static void Finish(Core::Task<void>& task) {
        ASSERT_TRUE(RunUntil([&] { return task.Done(); }));
    }

    // The transfer of a running download, or null if none is listed. The key is the package's file
    // name, such as `12.ab` or `Trial_12.ab`.
    static std::shared_ptr<Platform::Net::Transfer> Listed(const std::string& key) {
        auto entry = PackageDownloads::GetDownloadRequest(key);
        return entry ? entry->Request : nullptr;
    }

    // Waits until the listed download of `key` has received `bytes`.
    static void Receive(const std::string& key, int64_t bytes) {
        // The transfer is looked up anew on every pass, as it may not be listed yet just after the
        // start.
        ASSERT_TRUE(RunUntil([&] {
            auto transfer = Listed(key);
            return transfer && transfer->Received() >= bytes;
        }));
    }

    Testing::PackageServer server_;
    std::map<std::string, PackageAnswer> answers_;
};

TEST_F(Downloads, TrialAndFullPackagesGetTheirOwnFilesAndEntries) {
    const std::string trialPackage = PackageOf("trial bytes");
    Serve("/trial", PackageAnswer::Whole(trialPackage));
    Serve("/full", PackageAnswer::Whole(PackageOf("the full game")));
    auto trial = Start(12, "/trial", true);
    // The trial ends before the full download starts, which fixes the order of the two entries
    // checked below.
    Finish(trial);
    auto full = Start(12, "/full", false);
    Finish(full);
    trial.Result();
    full.Result();

    EXPECT_EQ(Names(), (std::vector<std::string>{"12.ab", "ABDatas.json", "Trial_12.ab"}));
    EXPECT_EQ(Read("Trial_12.ab"), trialPackage);
    const auto entries = PackageDownloads::LoadDownloadABData();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].ID, "Trial_12");
    EXPECT_EQ(entries[0].Type, "trial_app");
    EXPECT_EQ(entries[0].size, static_cast<int64_t>(trialPackage.size()));
    EXPECT_EQ(entries[0].filepath, (Folder() / "Trial_12.ab").string());
    EXPECT_EQ(entries[0].boughtUserID, (std::vector<std::string>{"user-1"}));
    EXPECT_EQ(entries[1].ID, "12");
    EXPECT_EQ(entries[1].Type, "official_app");
    EXPECT_EQ(entries[1].size, static_cast<int64_t>(PackageOf("the full game").size()));
    // A download leaves the list when it ends; one still listed would make CheckInstalled answer
    // no.
    EXPECT_FALSE(PackageDownloads::GetDownloadRequest("12.ab"));
}

TEST_F(Downloads, ARepeatedDownloadRefreshesItsEntryAndListsTheUserAgain) {
    const std::string second = PackageOf("second, longer");
    Serve("/a", PackageAnswer::Whole(PackageOf("first")));
    Serve("/b", PackageAnswer::NoLength(second));
    auto first = Start(12, "/a", false);
    Finish(first);
    const std::string firstTime = PackageDownloads::GetDownloadABDataByStoreID("12")->downloaded_at;
    Render::View::SignedInUser::quilloUser.reset();  // nobody signed in: nobody is added
    auto nobody = Start(12, "/a", false);
    Finish(nobody);
    Render::View::SignedInUser::quilloUser = Render::View::QuilloUser{"user-1"};
    auto again = Start(12, "/b", false);
    Finish(again);

    const auto entries = PackageDownloads::LoadDownloadABData();
    ASSERT_EQ(entries.size(), 1u);
    // Three downloads but two names: the first and the last were made while signed in, and the one
    // in between added nobody. A user is listed once per download, not once in all.
    EXPECT_EQ(entries[0].boughtUserID, (std::vector<std::string>{"user-1", "user-1"}));
    // Without a Content-Length the size is what arrived.
    EXPECT_EQ(entries[0].size, static_cast<int64_t>(second.size()));
    EXPECT_EQ(Read("12.ab"), second);
    // Not strictly later, since quick downloads may carry the same time.
    EXPECT_GE(entries[0].downloaded_at, firstTime);
}

// Whatever goes wrong, the earlier package stays as it was, nothing partial is left
// or listed, the record is unchanged, and the caller hears of it.
TEST_F(Downloads, AFailedDownloadLeavesTheEarlierPackagePlayable) {
    const std::string body(64 * 1024, 'n');
    struct Row {
        const char* what;
        PackageAnswer answer;
        bool stalls;
    };
    // The last two rows arrive complete as far as HTTP can tell, so only a look at the content can
    // refuse them. PackageOf(body) is longer than `body` by the archive's own headers; cut to
    // 65536 bytes, it loses the directory at its end, without which a zip cannot be opened.
    const std::vector<Row> rows = {
        {"cut short of its length", PackageAnswer::Cut(body, body.size() / 2), false},
        {"stalled for a minute", PackageAnswer::Stall(body, body.size() / 2), true},
        {"refused with 404", PackageAnswer::Status(404), false},
        {"closed before any byte", PackageAnswer::Cut(body, 0), false},
        {"an error page answered with 200", PackageAnswer::Whole("<!doctype html><title>Busy</title>"), false},
        {"an archive cut at its end", PackageAnswer::Whole(PackageOf(body).substr(0, body.size())), false},
    };
    // Installed through a real download, so that there is a record entry as well as a file for the
    // failures to leave alone.
    const std::string oldPackage = PackageOf("old package");
    Serve("/old", PackageAnswer::Whole(oldPackage));
    auto old = Start(12, "/old", false);
    Finish(old);

    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Serve("/new", row.answer);
        // Made before the download starts, so that it catches all the download logs.
        Testing::LogCapture log;
        std::string reported;
        auto task = Start(12, "/new?signature=secret", false, true,
                          {.onFailure = [&](const std::string& why) { reported = why; }});
        if (row.stalls) {
            // The half that is sent must have arrived before the clock moves, so that the wait
            // being timed is the silence after it.
            Receive("12.ab", static_cast<int64_t>(body.size() / 2));
            EXPECT_FALSE(PackageDownloads::CheckInstalled(12)) << "a listed download is not installed yet";
            // One second short of the limit the download must still be waiting; the step of 2 then
            // takes it to one second past.
            Core::Clock::Main().Step(PackageDownloads::kStallSeconds - 1);
            EXPECT_FALSE(task.Done());
            Core::Clock::Main().Step(2);
        }
        Finish(task);

        EXPECT_THROW(task.Result(), DownloadError);
        EXPECT_FALSE(reported.empty());
        // The address is logged up to its query, which may carry a signature.
        EXPECT_TRUE(log.Contains(", URL:" + server_.Url("/new") + "|"));
        EXPECT_FALSE(log.Contains("secret"));
        EXPECT_EQ(Read("12.ab"), oldPackage);
        // Also shows that no partial file stays behind, as it would be a third name.
        EXPECT_EQ(Names(), (std::vector<std::string>{"12.ab", "ABDatas.json"}));
        EXPECT_FALSE(PackageDownloads::GetDownloadRequest("12.ab"));
        EXPECT_TRUE(PackageDownloads::CheckInstalled(12));
        const auto entries = PackageDownloads::LoadDownloadABData();
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].size, static_cast<int64_t>(oldPackage.size()));
        // Only the first, successful download listed its user.
        EXPECT_EQ(entries[0].boughtUserID.size(), 1u);
    }
}

// The address lookup names the SHA-256 of each package; a download must match the digest
// of its address before it takes the package's name. Any letter case will do, a hash of
// another kind checks nothing, and a later lookup without a digest forgets the earlier one.
TEST_F(Downloads, ADownloadMustMatchTheDigestItsAddressCameWith) {
    // Gives lower-case hex, which is why the row in capitals is a case of its own.
    const auto sha256 = [](const std::string& bytes) {
        return QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Sha256)
            .toHex()
            .toStdString();
    };
    const std::string package = PackageOf("the game the lookup names");
    const std::string digest = sha256(package);
    const std::string other = sha256(PackageOf("another game"));
    struct Row {
        const char* what;
        std::vector<std::string> hashes;  // noted in turn, the last one standing
        bool installs;
    };
    // The hash of another kind has fewer digits than the 64 of a SHA-256, so it is not compared
    // and the package installs.
    const std::vector<Row> rows = {
        {"its own digest", {digest}, true},
        {"its own digest in capitals", {QString::fromStdString(digest).toUpper().toStdString()}, true},
        {"the digest of another package", {other}, false},
        {"a hash of another kind", {"d41d8cd98f00b204e9800998ecf8427e"}, true},
        {"a wrong digest, then a lookup without one", {other, ""}, true},
    };
    Serve("/game", PackageAnswer::Whole(package));
    const std::string url = server_.Url("/game");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        std::error_code ec;
        // With the earlier copy gone, a file found after the download can only have come from this
        // row.
        fs::remove(Folder() / "12.ab", ec);
        // Digests are kept by address and all rows share one, so what a row notes last replaces
        // what the rows before it left.
        for (const auto& hash : row.hashes) {
            PackageDownloads::NoteDigests(Core::Json::array(
                {{{"official_app", {{"url", url}, {"hash", hash}}}, {"trial_app", {{"url", ""}, {"hash", ""}}}}}));
        }
        Testing::LogCapture log;
        auto task = Start(12, "/game", false);
        Finish(task);
        if (row.installs) {
            task.Result();
            EXPECT_EQ(Read("12.ab"), package);
        } else {
            EXPECT_THROW(task.Result(), DownloadError);
            EXPECT_TRUE(log.Contains("SHA-256"));
            // The record is there because earlier rows installed the package, so a refused row
            // cannot come first in the list.
            EXPECT_EQ(Names(), (std::vector<std::string>{"ABDatas.json"}));
        }
    }
}

TEST_F(Downloads, AListedDownloadIsFollowedAndNotInstalledUntilWhole) {
    const std::string body = PackageOf(std::string(32 * 1024, 'p'));
    // Sends 1000 bytes and then holds the rest until ReleaseStalled.
    Serve("/slow", PackageAnswer::Stall(body, 1000));
    Put("12.ab", "earlier copy");
    auto task = Start(12, "/slow", false);
    Receive("12.ab", 1000);

    auto transfer = Listed("12.ab");
    ASSERT_TRUE(transfer);
    // The share is taken of the whole archive, headers included, and exactly 1000 bytes can have
    // come by now.
    EXPECT_NEAR(transfer->Fraction(), 1000.0 / body.size(), 1e-9);
    // The earlier file is still in place and readable; it is the listed download that makes the
    // answer no.
    EXPECT_FALSE(PackageDownloads::CheckInstalled(12));
    EXPECT_EQ(Read("12.ab"), "earlier copy");

    server_.ReleaseStalled();
    Finish(task);
    task.Result();
    EXPECT_EQ(Read("12.ab"), body);
    EXPECT_TRUE(PackageDownloads::CheckInstalled(12));
}

TEST_F(Downloads, TwoDownloadsOfOnePackageNeverShareAFile) {
    const std::string slow = PackageOf(std::string(20000, 's'));
    const std::string fast = PackageOf("fast copy");
    Serve("/slow", PackageAnswer::Stall(slow, 5000));
    Serve("/fast", PackageAnswer::Whole(fast));
    // Held at 5000 bytes while the second download of the same package starts, installs and ends.
    auto first = Start(12, "/slow", false);
    Receive("12.ab", 5000);
    auto second = Start(12, "/fast", false);
    Finish(second);
    EXPECT_EQ(Read("12.ab"), fast);

    server_.ReleaseStalled();
    Finish(first);
    first.Result();
    // The download that ends last takes the name, even though it started first. Had the two shared
    // a partial file, this copy would hold bytes of both.
    EXPECT_EQ(Read("12.ab"), slow);
    // Each of the two downloads listed the user on its own.
    EXPECT_EQ(PackageDownloads::GetDownloadABDataByStoreID("12")->boughtUserID.size(), 2u);
}

TEST_F(Downloads, ACancelledDownloadAndAKilledRunLeaveNothingPartial) {
    Serve("/slow", PackageAnswer::Stall(std::string(20000, 'k'), 3000));
    Put("12.ab", "earlier copy");
    {
        // The task lives only in this block, so its destructor runs while the transfer is still
        // held part way.
        auto task = Start(12, "/slow", false);
        Receive("12.ab", 3000);
    }  // dropping the routine cancels it
    EXPECT_FALSE(PackageDownloads::GetDownloadRequest("12.ab"));

    // What a run killed in the middle of a download and of a record write leaves behind.
    const std::string otherRun = std::to_string(::getpid() + 1);
    Put("12.ab." + otherRun + "-1.part", "half");
    Put("Trial_7.ab." + otherRun + "-3.part.Ab12Cd", "half");
    Put(".ABDatas.json.123.part", "[");
    Put("notes.part", "someone else's");
    // Five names are the installed package and the four files put here; the partial file of the
    // cancelled download would be a sixth. It goes while the loop runs, hence the wait.
    ASSERT_TRUE(RunUntil([] { return Names().size() == 5; })) << "the cancelled partial file is gone";
    PackageDownloads::ClearLeftovers();
    // `notes.part` stays: the ending alone does not make a file a leftover, its name must also be
    // that of a package or record write.
    EXPECT_EQ(Names(), (std::vector<std::string>{"12.ab", "notes.part"}));
    EXPECT_EQ(Read("12.ab"), "earlier copy");
    EXPECT_TRUE(PackageDownloads::CheckInstalled(12));
}

TEST_F(Downloads, AProgressDownloadReportsEachFrameAndItsFailure) {
    const std::string body = PackageOf(std::string(40000, 'q'));
    // 12000 bytes are a little under 0.3 of the archive, enough for the 0.25 waited for below.
    Serve("/game", PackageAnswer::Stall(body, 12000));
    std::vector<float> progress;
    int succeeded = 0;
    auto task =
        Start(12, "/game", true, false,
              {.onSuccess = [&] { ++succeeded; }, .onProgressUpdate = [&](float share) { progress.push_back(share); }});
    // The first report, of zero, comes from within the start itself, before the loop has run.
    ASSERT_EQ(progress, (std::vector<float>{0.0f}));
    // Frames as long as the time that really passed: a clock run faster would reach the
    // stall limit before a busy machine delivers the first bytes.
    QElapsedTimer frame;
    frame.start();
    // Progress is reported as the clock steps, so the wait has to step it on every pass.
    ASSERT_TRUE(RunUntil([&] {
        Core::Clock::Main().Step(static_cast<double>(frame.restart()) / 1000);
        return !progress.empty() && progress.back() >= 0.25f;
    }));
    EXPECT_FALSE(PackageDownloads::GetDownloadRequest("Trial_12.ab")) << "a progress download is not listed";
    server_.ReleaseStalled();
    Finish(task);
    task.Result();
    // The full share is reported even though the clock is no longer stepped after the release.
    EXPECT_EQ(progress.back(), 1.0f);
    EXPECT_EQ(succeeded, 1);
    EXPECT_EQ(Read("Trial_12.ab"), body);
    // Nothing is recorded, though the package was installed under its usual name.
    EXPECT_TRUE(PackageDownloads::LoadDownloadABData().empty());

    Serve("/gone", PackageAnswer::Status(500));
    std::string reported;
    Testing::LogCapture log;
    auto failing = Start(12, "/gone", true, false,
                         {.onSuccess = [&] { ++succeeded; },
                          .onProgressUpdate = [&](float share) { progress.push_back(share); },
                          .onFailure = [&](const std::string& why) { reported = why; }});
    Finish(failing);
    EXPECT_THROW(failing.Result(), DownloadError);
    EXPECT_FALSE(reported.empty());
    // The callback and the log give the same reason.
    EXPECT_TRUE(log.Contains("error: " + reported));
    // Still the one success from before: a failure does not call onSuccess.
    EXPECT_EQ(succeeded, 1);
    EXPECT_EQ(Read("Trial_12.ab"), body);
}

TEST_F(Downloads, AnUnreadableRecordIsMovedAsideAndANewOneStarted) {
    // JSON broken off in the middle, unlike the record tests, whose texts parse but have the wrong
    // shape.
    Put("ABDatas.json", "[{\"ID\": 12, ");
    Serve("/game", PackageAnswer::Whole(PackageOf("game")));
    auto task = Start(12, "/game", false);
    Finish(task);
    task.Result();
    // The old text is kept byte for byte under the new name, and the download goes on to write its
    // entry into a fresh list.
    EXPECT_EQ(Read("ABDatas.json.broken"), "[{\"ID\": 12, ");
    const auto entries = PackageDownloads::LoadDownloadABData();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].ID, "12");
}

TEST_F(Downloads, TheStoreTextsOfTheCurrentLanguageNameThePackage) {
    using Render::View::CommonUtilities;
    using Render::View::LauncherLanguages;
    Serve("/game", PackageAnswer::Whole(PackageOf("game")));
    // The two texts have different store ids, so the name of the installed file tells which of
    // them was used.
    StoreInfo english;
    english.language = "en";
    english.store_id = 5;
    StoreInfo japanese;
    japanese.language = "ja-JP";
    japanese.store_id = 12;
    LauncherLanguages::SetLang("ja-JP");
    auto task = CommonUtilities::Run_StartDownloadAsset({english, japanese}, server_.Url("/game"), true);
    Finish(task);
    task.Result();
    // The language is shared by the whole process, so it is set back for the tests that follow.
    LauncherLanguages::SetLang("default");
    EXPECT_EQ(Names(), (std::vector<std::string>{"ABDatas.json", "Trial_12.ab"}));

    auto none = CommonUtilities::Run_StartDownloadAsset({}, server_.Url("/game"), false);
    // With no texts there is no store id to use; the task has failed by the time it is returned,
    // and the request count stays at the one made above.
    ASSERT_TRUE(none.Done());
    EXPECT_THROW(none.Result(), std::invalid_argument);
    EXPECT_EQ(server_.Requests(), 1);
}

TEST_F(Downloads, ANegativeStoreIdNamesNoFile) {
    auto task = Start(-3, "/game", false);
    // Refused before any request is sent, so the task is done without running the loop.
    // CheckInstalled, given the same id, answers no and does not throw.
    ASSERT_TRUE(task.Done());
    EXPECT_THROW(task.Result(), std::invalid_argument);
    EXPECT_EQ(server_.Requests(), 0);
    EXPECT_FALSE(PackageDownloads::CheckInstalled(-3));
}

}  // namespace
}  // namespace StorefrontTests
