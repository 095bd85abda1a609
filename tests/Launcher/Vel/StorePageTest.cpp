// The store page's rules on small catalogue entries: which texts and pictures it shows,
// its button states, the pay dialog's checks, and the texts it makes.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include <filesystem>
#include <fstream>

#include "Core/Clock.h"
#include "Core/File.h"
#include "Core/Json.h"
#include "Launcher/Vel/AssetBundleEvents.h"
#include "Launcher/Vel/SpaceDisplayManager.h"
#include "Launcher/Vel/StoreText.h"
#include "Launcher/Vel/VelGamePanel.h"
#include "Launcher/Vel/VelHomePanel.h"
#include "Launcher/Vel/VelStorePanel.h"
#include "Platform/Device/Folders.h"
#include "Storefront/CommonUtilities.h"

namespace {

using Core::Json;
using Launcher::Vel::VelStorePanel;

// The entry's own id is ten times the store id, so store 2 has entry 20 and code that mixes the
// two up shows a wrong id.
Json Entry(int storeId, const std::string& language, const std::string& name, const std::string& cover = "") {
    return Json{{"id", storeId * 10},
                {"store_id", storeId},
                {"language", language},
                {"name", name},
                {"labels", Json::array({"a", "b", "c", "d"})},
                {"data", {{"cover", cover}, {"screenshots", Json::array({"/s1.png", "", "/clip.webm"})}}},
                {"created_at", "2026-03-14T09:00:00Z"},
                {"updated_at", "2026-03-14T09:00:00Z"}};
}

// An empty price array in place of the default makes a store without a price, which the pay dialog
// test needs.
Json Store(int storeId, Json entries, Json prices = Json::array({{{"country", "US"}, {"quillocoin", 100}}})) {
    return Json{{"id", storeId}, {"store_info", std::move(entries)}, {"store_price", std::move(prices)}};
}

class StorePage : public testing::Test {
protected:
    // The data folder, the CDN base and the signed-in user outlive a test, so they are set again
    // before each one. Clearing the folder first drops what an aborted run with the same process
    // id left. The pay dialog's amounts are measured against the balance of 150.
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("quillo-vel-page-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ / "AssetBundles");
        Platform::Device::SetDataFolder(dir_);
        Render::View::CommonUtilities::ENV.Vellum.cdnBaseUrl = Core::Text("https://cdn.test");
        Render::View::SignedInUser::quilloUser = Render::View::QuilloUser{Core::Text("u"), 150, Core::Text("zh-TW")};
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    // Only the file's presence counts, so one byte will do. The stream makes no folders:
    // AssetBundles has to exist first, or nothing is written.
    void Put(const std::string& name) { std::ofstream(dir_ / "AssetBundles" / name) << "x"; }

    std::filesystem::path dir_;
    VelStorePanel page_;
};

TEST_F(StorePage, TextsFallBackToEnglishThenToTheFirstEntry) {
    // The English entry gives the title although it stands second and has its tag in lower case.
    ASSERT_TRUE(page_.InitializeStorePanel(Store(1, {Entry(1, "zh-TW", "Tw"), Entry(1, "en-us", "En")}), false));
    EXPECT_EQ(page_.property("title").toString(), "En");
    // A store published in one other language only is still shown, in that language.
    ASSERT_TRUE(page_.InitializeStorePanel(Store(2, {Entry(2, "ja-JP", "Ja")}), false));
    EXPECT_EQ(page_.property("title").toString(), "Ja");
    EXPECT_EQ(page_.StoreId(), 2);
    // A store without texts cannot be opened, and the page keeps the one it showed.
    EXPECT_FALSE(page_.InitializeStorePanel(Store(3, Json::array()), false));
    EXPECT_EQ(page_.StoreId(), 2);
}

// One page opens the four stores in turn, so a cover left from the store before would be seen:
// store 2 has a video and store 4 nothing, and both must give an empty address.
TEST_F(StorePage, OnlyTheOpenStoresPicturesAreShown) {
    ASSERT_TRUE(page_.InitializeStorePanel(Store(1, {Entry(1, "en-US", "One", "/one.png")}), false));
    EXPECT_EQ(page_.property("coverUrl").toString(), "https://cdn.test/one.png");
    // Blank and video screenshots are left out.
    EXPECT_EQ(page_.property("screenshots").toStringList(), QStringList{"https://cdn.test/s1.png"});
    ASSERT_TRUE(page_.InitializeStorePanel(Store(2, {Entry(2, "en-US", "Two", "/two.webm")}), false));
    EXPECT_EQ(page_.property("coverUrl").toString(), "");
    ASSERT_TRUE(page_.InitializeStorePanel(Store(3, {Entry(3, "en-US", "Three", "/three.png")}), false));
    EXPECT_EQ(page_.property("coverUrl").toString(), "https://cdn.test/three.png");
    ASSERT_TRUE(page_.InitializeStorePanel(Store(4, {Entry(4, "en-US", "Four")}), false));
    EXPECT_EQ(page_.property("coverUrl").toString(), "");
}

// The two names differ so that their sources can be told apart: the page's company and co-author
// come from the agent, and the home card's author from the user.
TEST_F(StorePage, TheAgentIsNamedAsPublisherAndCoAuthorAndANullNameIsUnknownOnTheCards) {
    Json store = Store(1, {Entry(1, "en-US", "One")});
    store["user"] = {{"profile", {{"nickname", {{"value", "Ink"}}}}}};
    store["store_agent"] = {{"user", {{"profile", {{"nickname", {{"value", "Quill House"}}}}}}}};
    ASSERT_TRUE(page_.InitializeStorePanel(store, false));
    EXPECT_EQ(page_.property("company").toString(), "Quill House");
    EXPECT_EQ(page_.property("coAuthor").toString(), "Quill House");

    struct Row {
        const char* what;
        Json user, agent;
    };
    // The rows reach the fallback in different ways: first the user and store_agent keys are
    // missing, then the whole path exists and ends in a null value, so finding the key is not
    // enough.
    const Row rows[] = {
        {"absent", nullptr, nullptr},
        {"null",
         {{"profile", {{"nickname", {{"value", nullptr}}}}}},
         {{"user", {{"profile", {{"nickname", {{"value", nullptr}}}}}}}}},
    };
    for (const Row& row : rows) {
        Json owned = Store(1, {Entry(1, "en-US", "One")});
        if (!row.user.is_null()) owned["user"] = row.user;
        if (!row.agent.is_null()) owned["store_agent"] = row.agent;
        Launcher::Vel::ShopBox card;
        ASSERT_TRUE(card.Initialize(owned, true)) << row.what;
        EXPECT_EQ(card.Author(), "Unknown Author") << row.what;
        EXPECT_EQ(card.Company(), "Unknown Company") << row.what;
        Launcher::Vel::HomeBox home;
        ASSERT_TRUE(home.Initialize(owned, false)) << row.what;
        EXPECT_EQ(home.Author(), "Unknown Author") << row.what;
        EXPECT_EQ(home.Company(), "Unknown Company") << row.what;
    }
    Launcher::Vel::HomeBox home;
    ASSERT_TRUE(home.Initialize(store, false));
    EXPECT_EQ(home.Author(), "Ink");
    // The home card puts the agent's name in lower case, while the fallback text above keeps its
    // capitals.
    EXPECT_EQ(home.Company(), "quill house");
}

TEST_F(StorePage, ButtonsFollowOwnershipAndThePackagesOnTheDevice) {
    struct Row {
        bool owned;
        std::vector<std::string> files;
        const char* edition;
        bool combinedShown;
        const char* combined;
    };
    // In the third row the store is owned but only its trial is on the device: the trial does not
    // stand in for the full package, which is still offered for download.
    const Row rows[] = {
        {false, {}, "downloadTrial", false, "下載試玩版"},
        {false, {"Trial_1.ab"}, "playTrial", true, "遊玩試玩版"},
        {true, {"Trial_1.ab"}, "download", true, "下載正式版"},
        {true, {"1.ab"}, "playGame", true, "遊玩正式版"},
    };
    for (const Row& row : rows) {
        // Without this the last row would find Trial_1.ab beside 1.ab and no longer test the full
        // package alone.
        std::filesystem::remove_all(dir_ / "AssetBundles");
        std::filesystem::create_directories(dir_ / "AssetBundles");
        for (const auto& file : row.files) Put(file);
        ASSERT_TRUE(page_.InitializeStorePanel(Store(1, {Entry(1, "en-US", "One")}), row.owned));
        EXPECT_EQ(page_.ActiveButton(), row.edition) << row.edition;
        EXPECT_EQ(page_.PlayOrDownloadShown(), row.combinedShown) << row.edition;
        if (row.combinedShown) {
            EXPECT_EQ(page_.PlayOrDownloadLabel(), row.combined);
        }
    }
}

// Store 1 is opened first, and as owned, so that anything the page kept of it would show when its
// package arrives. The event carries only an id, so each file is put in place before its event.
TEST_F(StorePage, APackageThatArrivesForAnotherStoreLeavesTheOpenPageAsItIs) {
    ASSERT_TRUE(page_.InitializeStorePanel(Store(1, {Entry(1, "en-US", "One")}), true));
    ASSERT_TRUE(page_.InitializeStorePanel(Store(2, {Entry(2, "en-US", "Two")}), false));
    Put("1.ab");
    Launcher::Vel::AssetBundleEvents::AssetBundleDownloaded(1);
    EXPECT_EQ(page_.ActiveButton(), "downloadTrial");
    Put("Trial_2.ab");
    Launcher::Vel::AssetBundleEvents::AssetBundleDownloaded(2);
    EXPECT_EQ(page_.ActiveButton(), "playTrial");
}

TEST_F(StorePage, ThePayDialogTakesAmountsFromThePriceUpToTheBalance) {
    ASSERT_TRUE(page_.InitializeStorePanel(Store(1, {Entry(1, "en-US", "One")}), false));
    page_.OpenPayBillPanel();
    EXPECT_TRUE(page_.PayBillShown());
    EXPECT_TRUE(page_.PayButtonShown());
    // With a price of 100 and a balance of 150 both ends are tried: 100 passes and 99 does not,
    // and 151 is one above the balance. Text that is no number hides the button too.
    const std::pair<QString, bool> amounts[] = {{"120", true},  {"100", true},  {"99", false},
                                                {"151", false}, {"abc", false}, {"", false}};
    for (const auto& [amount, valid] : amounts) {
        page_.UpdateDonationAmount(amount);
        EXPECT_EQ(page_.PayButtonShown(), valid) << amount.toStdString();
    }
    page_.UpdateDonationAmount("151");
    // 150 - 151 = -1: the rest is still worked out for an amount that cannot be paid.
    EXPECT_EQ(page_.AfterDonationBalance(), "-1");
    EXPECT_TRUE(page_.AfterDonationNegative());
    // A store without a price in dollars cannot be bought here.
    ASSERT_TRUE(page_.InitializeStorePanel(Store(2, {Entry(2, "en-US", "Two")}, Json::array()), false));
    // The dialog is still open from the first store; closing it makes the check below show that
    // the second opening was refused.
    page_.ClosePayBillPanel();
    page_.OpenPayBillPanel();
    EXPECT_FALSE(page_.PayBillShown());
    EXPECT_EQ(page_.PriceText(), "N/A");
}

TEST_F(StorePage, ALongCatalogueIsMadeAFewCardsAFrameOnceAStoreAndInOrder) {
    Launcher::Vel::VelHomePanel home;
    Json stores = Json::array();
    for (int id = 1; id <= 60; ++id)
        stores.push_back(Store(id, Json::array({Entry(id, "en-US", "Game " + std::to_string(id))})));
    // Store 4 comes again as the 61st item, and the 60 cards counted at the end show that it made
    // no second card.
    stores.push_back(stores[3]);  // a store listed twice
    Core::Clock::Main().Step(0);
    home.Spawn(home.SetupStores(stores, Json::array()), "the home list");
    EXPECT_EQ(home.Pool().size(), size_t(Launcher::Vel::VelHomePanel::kCardsPerFrame)) << "the first frame's cards";
    // Spawn has already made one batch, so five steps allow for six in all. For 60 cards
    // kCardsPerFrame must then be at least 10; a smaller value needs more steps here.
    for (int frame = 0; frame < 5; ++frame) Core::Clock::Main().Step(1.0 / 60);
    EXPECT_EQ(home.PendingTasks(), 0u);
    ASSERT_EQ(home.Pool().size(), 60u);
    for (int i = 0; i < 60; ++i) EXPECT_EQ(home.Pool()[size_t(i)]->StoreId(), i + 1);
}

TEST(StoreTexts, LanguagesLineAndDownloadPercent) {
    const std::vector<std::string> three = {"zh-TW", "fr-FR", "ja-JP"};
    // A wanted language that is in the list is named wherever it stands, and the others are
    // counted: fr-FR is second of three, which leaves 2.
    EXPECT_EQ(VelStorePanel::LanguagesLine(three, "fr-FR"), "Français 及其他 2 個語言");
    EXPECT_EQ(VelStorePanel::LanguagesLine(three, "de-DE"), "繁體中文 及其他 3 個語言");
    EXPECT_EQ(VelStorePanel::LanguagesLine({"zh-TW"}, "en-US"), "繁體中文");
    EXPECT_EQ(VelStorePanel::LanguagesLine({"en-US"}, "en-US"), "English 及其他 0 個語言");
    EXPECT_EQ(VelStorePanel::LanguagesLine({}, "en-US"), "No Available Language!");
    // Halves go to the even neighbour: 12.5 becomes 12 and 37.5 becomes 38. Both fractions are
    // exact in binary, so these are true ties.
    EXPECT_EQ(VelStorePanel::PercentText(0.125f), "12%");
    EXPECT_EQ(VelStorePanel::PercentText(0.375f), "38%");
    EXPECT_EQ(VelStorePanel::PercentText(1), "100%");
}

}  // namespace

namespace {

TEST(SpaceDisplay, BarAndTextsFromUsedAndFreeStorage) {
    using Launcher::Vel::SpaceDisplayManager;
    struct Row {
        float usedMB, freeMB;
        double fill;
        bool full;
        const char* usage;
        const char* sufficiency;
    };
    // The fill is used over free, held at 1, and not the used share of the whole: 3072 / 1024 = 3
    // gives 1, where 3072 of 4096 would give 0.75. The sufficiency text goes by the free storage
    // instead, so the second row has a full bar and still enough space. With nothing free, the
    // usage text drops its second number.
    const Row rows[] = {
        {0, 2048, 0, false, "0.00 / 2.00 GB", "空間充足"},
        {3072, 1024, 1, true, "3.00 / 1.00 GB", "空間充足"},
        {512, 0, 1, true, "0.50 GB", "空間已滿"},
    };
    for (const Row& row : rows) {
        const auto display = SpaceDisplayManager::Compute(row.usedMB, row.freeMB);
        EXPECT_DOUBLE_EQ(display.fill, row.fill) << row.usage;
        EXPECT_EQ(display.full, row.full) << row.usage;
        EXPECT_EQ(display.usage, row.usage);
        EXPECT_EQ(display.sufficiency, row.sufficiency);
    }
}

TEST(SpaceDisplay, UsageIsWhatThePackageFilesTakeWhetherRecordedOrNot) {
    const auto folder = std::filesystem::temp_directory_path() / ("quillo-space-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "AssetBundles");
    // The data folder is shared by the whole process, so the old one is kept and put back before
    // this one is deleted.
    const auto before = Platform::Device::DataFolder();
    Platform::Device::SetDataFolder(folder);
    EXPECT_EQ(Launcher::Vel::SpaceDisplayManager::GetLocalAssetBundleSpaceUsage(), 0);
    Core::WriteFileAtomic(folder / "AssetBundles" / "2.ab", std::string(1 << 20, 'x'));
    Core::WriteFileAtomic(folder / "AssetBundles" / "Trial_3.ab", std::string(2 << 20, 'x'));
    // The record and files of other kinds are not packages.
    Core::WriteFileAtomic(folder / "AssetBundles" / "ABDatas.json", R"([{"ID": 2, "size": 1048576}])");
    Core::WriteFileAtomic(folder / "AssetBundles" / "4.ab.part", std::string(1 << 20, 'x'));
    // The result is in MB: 1 for 2.ab, which the record lists, and 2 for Trial_3.ab, which it does
    // not. Counting the .part file, or 2.ab once more from the record, would give 4.
    EXPECT_FLOAT_EQ(Launcher::Vel::SpaceDisplayManager::GetLocalAssetBundleSpaceUsage(), 3);
    Platform::Device::SetDataFolder(before);
    std::filesystem::remove_all(folder);
}

}  // namespace
