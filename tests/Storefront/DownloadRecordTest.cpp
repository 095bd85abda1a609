/*
 * Checks the download record, the install checks and the folder sizes of PackageDownloads against
 * files written straight into the package folder, and the two text helpers for sizes and times on
 * their own. The fixture gives each of its tests a new temporary data folder, so the record file
 * is missing until a test or the code under test writes it. Some tests read the raw file, since
 * its exact text is part of what is kept stable, and others go through the load and lookup calls.
 */
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Core/Task.h"
#include "DownloadFixture.h"
#include "Platform/Storage/Stores.h"
#include "Storefront/DownloadedABData.h"

namespace StorefrontTests {
namespace {

using Render::View::DownloadedABData;

class Packages : public PackageFolderTest {};

TEST_F(Packages, TheRecordIsACompactListInFieldOrder) {
    DownloadedABData entry;
    entry.ID = "Trial_12";
    // Takes the type from the ID, so the ID has to be set first: `Trial_12` gives `trial_app`,
    // while a bare number gives `official_app`.
    entry.CreateType();
    entry.downloaded_at = "2026-03-01T14:05:09.5+01:00";
    // More than 32 bits can hold, so a size narrowed anywhere on the way to the file or back would
    // show.
    entry.size = 5'000'000'000;
    entry.filepath = "/data/AssetBundles/Trial_12.ab";
    entry.boughtUserID = {"u"};
    PackageDownloads::SaveDownloadABData({entry});

    // Compared as raw text, because a parsed comparison would miss a change of key order or added
    // spaces.
    EXPECT_EQ(Read("ABDatas.json"),
              R"([{"ID":"Trial_12","Type":"trial_app","downloaded_at":"2026-03-01T14:05:09.5+01:00",)"
              R"("size":5000000000,"filepath":"/data/AssetBundles/Trial_12.ab","boughtUserID":["u"]}])");
    const auto back = PackageDownloads::GetDownloadABDataByStoreID("Trial_12");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->size, 5'000'000'000);
    EXPECT_FALSE(PackageDownloads::GetDownloadABDataByStoreID("trial_12")) << "IDs match exactly";
}

TEST_F(Packages, UpdateReplacesByIdAndRemoveKeepsTheRestInOrder) {
    auto make = [](std::string id, int64_t size) {
        DownloadedABData entry;
        entry.ID = std::move(id);
        entry.size = size;
        entry.CreateType();
        return entry;
    };
    PackageDownloads::RemoveInstalledStoreID("12");
    EXPECT_EQ(Read("ABDatas.json"), "[]") << "a missing record becomes an empty list";

    // The list goes 3, 12, Trial_12; the second 12 takes the place of the first, and removing 3
    // leaves 12 (size 4), Trial_12. An update that dropped the old entry and appended the new one
    // would end with 12 last.
    PackageDownloads::UpdateDownloadABData(make("3", 1));
    PackageDownloads::UpdateDownloadABData(make("12", 2));
    PackageDownloads::UpdateDownloadABData(make("Trial_12", 3));
    PackageDownloads::UpdateDownloadABData(make("12", 4));
    PackageDownloads::RemoveInstalledStoreID("3");

    const auto entries = PackageDownloads::LoadDownloadABData();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].ID, "12");
    EXPECT_EQ(entries[0].size, 4);
    EXPECT_EQ(entries[1].ID, "Trial_12");
}

TEST_F(Packages, ARecordOfTheWrongShapeIsSetAsideNotFatal) {
    // Valid JSON in three wrong shapes: no list at all, a field of the wrong type, and an element
    // that is no object. Loading gives an empty list instead of throwing, and takes the file away
    // from its name.
    for (const char* text : {"{}", R"([{"ID":"12","size":"big"}])", "[3]"}) {
        SCOPED_TRACE(text);
        Put("ABDatas.json", text);
        EXPECT_TRUE(PackageDownloads::LoadDownloadABData().empty());
        EXPECT_FALSE(fs::exists(Folder() / "ABDatas.json"));
        // Cleared so that a copy set aside for one text is not there when the next is tried.
        fs::remove(Folder() / "ABDatas.json.broken");
    }
}

TEST_F(Packages, CheckInstalledDropsTheTrialOfAnInstalledGame) {
    Put("12.ab", "full");
    Put("Trial_12.ab", "trial");
    Put("Trial_13.ab", "trial");
    // Has to come before CheckInstalled(12), which deletes the trial file once it finds the full
    // game. The contents are no archives and there is no record, so these checks go by the files
    // being there.
    EXPECT_TRUE(PackageDownloads::CheckTrialInstalled(12));
    EXPECT_TRUE(PackageDownloads::CheckInstalled(12));
    EXPECT_FALSE(fs::exists(Folder() / "Trial_12.ab"));
    EXPECT_FALSE(PackageDownloads::CheckTrialInstalled(12));
    // Without a full 13.ab the answer is no, and the trial of 13 must survive the question.
    EXPECT_FALSE(PackageDownloads::CheckInstalled(13));
    EXPECT_TRUE(PackageDownloads::CheckTrialInstalled(13));
}

TEST_F(Packages, SizesCountTheirOwnFiles) {
    EXPECT_EQ(PackageDownloads::GetAllInstalledABSize(), 0) << "no package folder yet";
    Put("12.ab", std::string(100, 'x'));
    Put("Trial_12.ab", std::string(10, 'x'));
    Put("7.ab", std::string(1000, 'x'));
    Put("ABDatas.json", "[]");

    // 100 + 10 + 1000: the two bytes of the record are not counted.
    EXPECT_EQ(PackageDownloads::GetAllInstalledABSize(), 1110);
    EXPECT_EQ(PackageDownloads::GetInstalledABSize_UnderThisPlayer({12}), 100);
    // Each id in the list is added as it comes, so 12 counts twice, and 5, which has no file, adds
    // nothing.
    EXPECT_EQ(PackageDownloads::GetInstalledABSize_UnderThisPlayer({12, 12, 5}), 200);
    EXPECT_EQ(PackageDownloads::GetOffialInstalledSize(7), 1000);
    EXPECT_EQ(PackageDownloads::GetOffialInstalledSize(8), 0);
    EXPECT_EQ(PackageDownloads::GetTrialInstalledABSize(), 10);
    // 100 + 1000 + the 2 bytes of `[]`: this sum leaves out the trial but takes in the record.
    EXPECT_EQ(PackageDownloads::GetOffialInstalledABSize(), 1102);
}

TEST(SizeSuffix, PicksTheUnitThatKeepsTheNumberUnderAThousand) {
    struct Row {
        int64_t value;
        int places;
        const char* text;
    };
    // Units step by 1024, but the number moves up a unit from 1000 on: 1000 / 1024 = 0.98 prints
    // as 1.0 KB, and 1048575, just under 1024 KB, as 1.0 MB. INT64_MIN is here because its
    // magnitude does not fit in an int64_t.
    const std::vector<Row> rows = {
        {0, 1, "0.0 bytes"},      {999, 1, "999.0 bytes"},
        {1000, 1, "1.0 KB"},      {1536, 1, "1.5 KB"},
        {1048575, 1, "1.0 MB"},   {5242880, 1, "5.0 MB"},
        {-2048, 1, "-2.0 KB"},    {1126, 1, "1.1 KB"},  // 1.0996...
        {1075, 1, "1.0 KB"},                            // 1.0498...
        {1076, 0, "1 KB"},        {1024 * 1024 * 1024 + 512LL * 1024 * 1024, 2, "1.50 GB"},
        {INT64_MAX, 1, "8.0 EB"}, {INT64_MIN, 1, "-8.0 EB"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(PackageDownloads::SizeSuffix(row.value, row.places), row.text) << row.value;
    }
    EXPECT_THROW(PackageDownloads::SizeSuffix(1, -1), std::invalid_argument);
}

TEST(LocalTimestamp, WritesLocalTimeWithItsOffsetAndAShortFraction) {
    const char* previous = std::getenv("TZ");
    // Copied, because the pointer from getenv may no longer be good after setenv changes the
    // variable.
    const std::string saved = previous ? previous : "";
    ::setenv("TZ", "UTC-05:30", 1);
    ::tzset();
    using namespace std::chrono;
    // Half a second past midnight UTC on 2 January. POSIX zone strings count westward as positive,
    // so `UTC-05:30` lies east of Greenwich and the local time is 05:30:00.5.
    const system_clock::time_point when{seconds(86400) + milliseconds(500)};
    EXPECT_EQ(Render::View::LocalTimestamp(when), "1970-01-02T05:30:00.5+05:30");
    EXPECT_EQ(Render::View::LocalTimestamp(system_clock::time_point{seconds(60)}), "1970-01-01T05:31:00+05:30");
    // An unset TZ and an empty one mean different things, so a variable that was not there is
    // removed again.
    if (previous) {
        ::setenv("TZ", saved.c_str(), 1);
    } else {
        ::unsetenv("TZ");
    }
    ::tzset();
}

TEST_F(Packages, InstalledStoreIdsAreNotedOnce) {
    // A keyring service of its own, as tests of other processes share the keyring.
    Platform::Storage::Stores stores(dir_, "quillo-test." + dir_.filename().string());
    // The stores are loaded to the end before the first id is noted; Result passes on a failed
    // load.
    auto load = stores.Load();
    ASSERT_TRUE(Testing::RunUntil([&] { return load.Done(); }));
    load.Result();
    PackageDownloads::AddInstalledStoreID(12);
    PackageDownloads::AddInstalledStoreID(7);
    PackageDownloads::AddInstalledStoreID(12);
    // The ids stay in the order they were first noted, and the second 12 adds nothing.
    EXPECT_EQ(stores.checked.GetIntList("InstalledGameStoreIDs"), (std::vector<int64_t>{12, 7}));
}

}  // namespace
}  // namespace StorefrontTests
