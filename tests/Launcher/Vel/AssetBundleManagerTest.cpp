/*
 * Runs the package registry and the small bundle configuration, the registry against real archives
 * in a temporary folder. Both keep their state in static members that outlive a test: the fixture
 * therefore unloads its packages in TearDown, and the configuration test resets its pointer at the
 * end. The captured log serves as a record of what the registry did and in which order.
 */
#include "Launcher/Vel/AssetBundleManager.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "Core/File.h"
#include "Launcher/Vel/AssetBundleConfig.h"
#include "Support/LogCapture.h"
#include "Support/Zip.h"

namespace VelTests {
namespace {

using Launcher::Vel::AssetBundleManager;
using Platform::Storage::TextAsset;

class AssetBundleManagerTest : public testing::Test {
protected:
    // Writes an archive holding a single note.txt and gives its full path. The file name without
    // its extension becomes the registry's name, so "Trial_12.ab" is held as "Trial_12".
    std::string Package(const std::string& file, const std::string& text) {
        const std::string path = folder_.filePath(QString::fromStdString(file)).toStdString();
        Core::WriteFileAtomic(path, Testing::ZipArchive({{"note.txt", text}}));
        return path;
    }
    void TearDown() override {
        // Unloading a name that is not held only logs a line, so the same list serves after either
        // test.
        for (const char* name : {"12", "Trial_12", "7"}) AssetBundleManager::UnloadAssetBundle(name, true);
    }

    QTemporaryDir folder_;
};

TEST_F(AssetBundleManagerTest, APackageIsHeldByItsNameUntilItIsUnloaded) {
    const std::string full = Package("12.ab", "full");
    const std::string trial = Package("Trial_12.ab", "trial");
    // Must exist before the first load, as the comparison at the end wants every line from there
    // on.
    Testing::LogCapture log;

    const auto first = AssetBundleManager::LoadAssetBundle(full);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Load<TextAsset>("note.txt")->text, "full");
    EXPECT_EQ(AssetBundleManager::LoadAssetBundle(full), first);
    const auto second = AssetBundleManager::LoadAssetBundle(trial);
    ASSERT_TRUE(second);
    EXPECT_EQ(AssetBundleManager::GetLoadedAssetBundleName(first), "12");
    EXPECT_EQ(AssetBundleManager::GetLoadedAssetBundleName(second), "Trial_12");
    AssetBundleManager::LogLoadedAssetBundles();

    AssetBundleManager::UnloadAssetBundle("12", false);
    // The test's own pointer keeps the object alive after the registry has let it go, so its state
    // can still be asked.
    EXPECT_FALSE(first->Loaded());
    EXPECT_EQ(AssetBundleManager::GetLoadedAssetBundleName(first), std::nullopt);
    AssetBundleManager::UnloadAssetBundle("12", false);
    AssetBundleManager::LogLoadedAssetBundles();
    // Loaded again, it is opened afresh.
    const auto again = AssetBundleManager::LoadAssetBundle(full);
    ASSERT_TRUE(again);
    // As "first" is still held, its address cannot have been used again, and unequal pointers do
    // prove a new object.
    EXPECT_NE(again, first);
    EXPECT_TRUE(again->Loaded());

    // One line for each load, unload and listing above, in call order; looking up a name logs
    // nothing.
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{
                               "AssetBundle '12' loaded successfully.",
                               "AssetBundle '12' is already loaded.",
                               "AssetBundle 'Trial_12' loaded successfully.",
                               "[AssetBundleManager] Currently loaded AssetBundles: 12, Trial_12",
                               "[AssetBundleManager] AssetBundle '12' unloaded successfully.",
                               "[AssetBundleManager] AssetBundle '12' is not loaded, no need to unload.",
                               "[AssetBundleManager] Currently loaded AssetBundles: Trial_12",
                               "AssetBundle '12' loaded successfully.",
                           }));
}

TEST_F(AssetBundleManagerTest, AFileThatIsNoPackageGivesNoneAndIsNotHeld) {
    const std::string broken = folder_.filePath("7.ab").toStdString();
    Core::WriteFileAtomic(broken, "<html>not found</html>");
    // Wrong content and a file that does not exist must end alike: no bundle, and one error that
    // names the path.
    for (const std::string& path : {broken, folder_.filePath("missing.ab").toStdString()}) {
        SCOPED_TRACE(path);
        // A fresh capture in each round keeps the error count at 1 instead of adding up.
        Testing::LogCapture log;
        EXPECT_EQ(AssetBundleManager::LoadAssetBundle(path), nullptr);
        EXPECT_EQ(log.Texts(), std::vector<std::string>{"Failed to load AssetBundle from path: " + path});
        EXPECT_EQ(log.Errors(), 1u);
    }
    // The name was not taken: a good package under it opens.
    EXPECT_TRUE(AssetBundleManager::LoadAssetBundle(Package("7.ab", "fixed")));
    EXPECT_EQ(AssetBundleManager::GetLoadedAssetBundleName(nullptr), std::nullopt);
}

using Launcher::Vel::Game::AssetBundleConfig;

TEST(AssetBundleConfigTest, TheBuiltInAssetIsLoadedOnce) {
    // Holds only if nothing earlier in the process loaded the configuration.
    ASSERT_FALSE(AssetBundleConfig::config);
    AssetBundleConfig::LoadConfig();
    ASSERT_TRUE(AssetBundleConfig::config);
    EXPECT_EQ(AssetBundleConfig::config->destPath, "Builds");
    // A mark for the second LoadConfig: if that read the asset again, "Builds" would come back.
    AssetBundleConfig::config->destPath = "Elsewhere";
    AssetBundleConfig::LoadConfig();
    EXPECT_EQ(AssetBundleConfig::config->destPath, "Elsewhere");
    // Without this the first assertion would fail when the tests are repeated in one process.
    AssetBundleConfig::config.reset();
}

TEST(AssetBundleConfigTest, AnAssetKeepsTheDefaultOfWhatItLacksAndRefusesTheWrongKinds) {
    // A missing key and a null both leave "Builds" in place, and an unknown key is passed over. An
    // array, a number for the path or text that breaks off must throw instead.
    EXPECT_EQ(AssetBundleConfig::Read("{}").destPath, "Builds");
    EXPECT_EQ(AssetBundleConfig::Read(R"({"destPath": null})").destPath, "Builds");
    EXPECT_EQ(AssetBundleConfig::Read(R"({"destPath": "Out/Packages", "other": 1})").destPath, "Out/Packages");
    for (const char* wrong : {"[]", R"({"destPath": 3})", "{"}) {
        SCOPED_TRACE(wrong);
        EXPECT_ANY_THROW(AssetBundleConfig::Read(wrong));
    }
}

}  // namespace
}  // namespace VelTests
