/*
 * Checks the file, path, JSON and shared text helpers by their visible results. The file tests
 * work in a real folder of their own and count its entries, since a stray partial file would not
 * show in the text that is read back.
 */
#include "Core/File.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <chrono>
#include <csignal>
#include <fstream>
#include <sys/resource.h>
#include <thread>
#include <vector>

#include "Core/Json.h"
#include "Core/Text.h"
#include "Support/TestFolder.h"

namespace fs = std::filesystem;

namespace {

// Gives each test an empty folder and removes it afterwards.
class TempDir : public testing::Test {
protected:
    void SetUp() override {
        dir_ = Testing::TestFolder("quillo-core-");
        // A run that was stopped before TearDown may have left files here, and the tests that
        // count entries would count those too.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        // Removal fails in a folder whose owner may not write to it, so the rights are given back
        // first.
        fs::permissions(dir_, fs::perms::owner_all);
        fs::remove_all(dir_);
    }
    fs::path dir_;
};

TEST_F(TempDir, AtomicWriteReplacesWholeAndLeavesNoTemporary) {
    const fs::path file = dir_ / "a" / "save.json";
    // The folder "a" does not exist yet; the write has to make it.
    Core::WriteFileAtomic(file, "old");
    Core::WriteFileAtomic(file, "new");
    EXPECT_EQ(Core::ReadFile(file), "new");
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator{}), 1);
}

TEST_F(TempDir, AWriteClearsThePartialFilesThatAKilledRunLeft) {
    const fs::path file = dir_ / "save.json";
    // Makes a file of the given name, dated one hour back when old is set. Age is what separates
    // the leftover of a dead writer from the file of one still at work.
    const auto partial = [&](const std::string& name, bool old) {
        Core::WriteFileAtomic(dir_ / name, "partial");
        if (old) fs::last_write_time(dir_ / name, fs::file_time_type::clock::now() - std::chrono::hours(1));
        return dir_ / name;
    };
    const fs::path killed = partial(".save.json.1234.part", true);
    const fs::path inFlight = partial(".save.json.5678.part", false);  // another writer's, just begun
    const fs::path otherFile = partial(".other.json.1234.part", true);
    // It is old and has the right beginning and end, but "notes" stands where the others have a
    // number, so it must stay.
    const fs::path notOurs = partial(".save.json.notes.part", true);
    // This write does the clearing. Of the four files it may remove just the old, numbered one
    // that belongs to save.json.
    Core::WriteFileAtomic(file, "whole");
    EXPECT_FALSE(fs::exists(killed));
    EXPECT_TRUE(fs::exists(inFlight));
    EXPECT_TRUE(fs::exists(otherFile));
    EXPECT_TRUE(fs::exists(notOurs));
    EXPECT_EQ(Core::ReadFile(file), "whole");
}

TEST_F(TempDir, WriteOnAFullDiskKeepsTheOldFile) {
    const fs::path file = dir_ / "save.json";
    Core::WriteFileAtomic(file, "old");
    // A file size limit fails the write as a full disk would, also for root.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Writing past the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored the write returns an error instead, and that becomes the exception expected below.
    rlimit previous{};
    ::getrlimit(RLIMIT_FSIZE, &previous);
    rlimit tiny = previous;
    // Four bytes, less than the new text needs. Only the soft limit is lowered, because a process
    // without privileges may raise that one again up to the hard limit.
    tiny.rlim_cur = 4;
    ::setrlimit(RLIMIT_FSIZE, &tiny);
    EXPECT_THROW(Core::WriteFileAtomic(file, "a new text longer than the limit"), std::system_error);
    ::setrlimit(RLIMIT_FSIZE, &previous);
    // Limit and handler belong to the whole process, so both go back before anything else is
    // checked.
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_EQ(Core::ReadFile(file), "old");
    // One entry means that the failed write also took its own partial file away.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator{}), 1);
}

TEST_F(TempDir, UnusedSiblingOverwritesNothing) {
    const fs::path file = dir_ / "x-sys";
    // The unnamed stream closes at the end of this statement, so the file exists before the name
    // is asked for.
    std::ofstream(file.string() + ".broken") << "1";
    EXPECT_EQ(Core::UnusedSibling(file, "broken"), fs::path(file.string() + ".broken.1"));
}

TEST(Path, ContainedRelativePaths) {
    struct Row {
        const char* path;
        bool contained;
    };
    // Backslashes and drive letters are refused on every platform, so a path gets the same answer
    // wherever it is read. The last row has dots that merely begin a name and do not climb to a
    // parent.
    for (const Row& row : std::initializer_list<Row>{{"a/b.png", true},
                                                     {"uuid-1234", true},
                                                     {"", false},
                                                     {"/etc/passwd", false},
                                                     {"../x", false},
                                                     {"a/../../x", false},
                                                     {"a\\..\\x", false},
                                                     {"C:x", false},
                                                     {"..data", true}}) {
        EXPECT_EQ(Core::IsContainedRelativePath(row.path), row.contained) << row.path;
    }
}

TEST(Json, KeepsOrderAndNumberKinds) {
    const Core::Json value = Core::ParseJson(R"({"b":1,"a":1.0})");
    EXPECT_EQ(value.dump(), R"({"b":1,"a":1.0})");
    EXPECT_TRUE(value["a"].is_number_float());
    EXPECT_TRUE(value["b"].is_number_integer());
}

TEST(Json, RefusesAbsurdNesting) {
    const std::string deep = std::string(10000, '[') + std::string(10000, ']');
    EXPECT_THROW(Core::ParseJson(deep), Core::JsonError);
    EXPECT_FALSE(Core::TryParseJson(deep).has_value());
    // The depth is object, array, object, which makes 3. The four brackets inside the string are
    // text and do not count.
    EXPECT_EQ(Core::JsonNestingDepth(R"({"a":"[[[[", "b":[{}]})"), 3);
}

TEST(Text, AbsentDiffersFromEmpty) {
    Core::Text absent;
    Core::Text empty("");
    EXPECT_TRUE(absent.IsNull());
    EXPECT_FALSE(empty.IsNull());
    EXPECT_NE(absent, empty);
    EXPECT_EQ(absent.Str(), "");
    Core::Text copy = Core::Text("shared");
    Core::Text other = copy;
    // Equal addresses show that a copy shares the string and does not duplicate it.
    EXPECT_EQ(&copy.Str(), &other.Str());
}

TEST(Text, IsOnePointerAndIsSharedSafelyAcrossThreads) {
    static_assert(sizeof(Core::Text) == sizeof(void*));  // a big document holds millions
    Core::Text text("shared");
    Core::Text moved = std::move(text);
    EXPECT_TRUE(text.IsNull());  // NOLINT(bugprone-use-after-move): a moved text is absent
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&moved] {
            // Each round takes a share, passes it on and gives it up, in four threads at once. A
            // count that is not atomic could free the string early or lose track of it.
            for (int i = 0; i < 100000; ++i) {
                Core::Text copy = moved;
                Core::Text other;
                other = copy;
                other = Core::Text();
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(moved, "shared");
}

}  // namespace
