/*
 * Checks where preferences end up: plain values go to preferences.json in the data folder, while
 * secrets such as the token go to the keyring and must not appear in any file. Save writes the
 * file, awaiting Flush lets the keyring catch up, and awaiting Load brings the secrets back. Two
 * tests act as children: others start this binary again and pass the folder and the keyring
 * service through the environment, and in a normal run the children skip.
 */
#include "Platform/Storage/Preferences.h"

#include <gtest/gtest.h>

#include <optional>

#include <sys/stat.h>

#include "Platform/Storage/CredentialStore.h"
#include "Platform/Storage/TamperEvidentStore.h"
#include "StorageFixture.h"
#include "Support/LogCapture.h"

namespace StorageTests {
namespace {

using Platform::Storage::CredentialStore;
using Platform::Storage::Keyring;
using Platform::Storage::Preferences;
using Platform::Storage::TamperEvidentStore;

class PreferencesTest : public DataFolder {
protected:
    void SetUp() override {
        // The base must run first, because it fills in service_, which names the keyring made
        // next.
        DataFolder::SetUp();
        keyring_.emplace(service_);
    }
    // Optional because the service name is not known until SetUp runs.
    std::optional<Keyring> keyring_;
};

TEST_F(PreferencesTest, PlainValuesSurviveARestartWithTheirTypes) {
    Keyring& keyring = *keyring_;
    {
        Preferences prefs(dir_, keyring);
        prefs.SetString("PreviousSceneForRender", "Mobile");
        prefs.SetInt("Platform.restore-view", 1);
        prefs.SetInt("tokenTimestamp", 4102444800);  // past 2038: needs more than 32 bits
        prefs.SetString("ActivePanelName", "");
        prefs.SetString("FootSteps", "gone");
        prefs.DeleteKey("FootSteps");
        // Setting a key again with another type replaces the number, so one key never holds both.
        prefs.SetInt("GamePurchased_12", 0);
        prefs.SetString("GamePurchased_12", "now a text");
        prefs.SetString("PanelManager.lastPanel.SearchDetail", "caf\xC3");  // cut inside a character
        prefs.Save();
        // Set after Save, so only the destructor at the end of this block can write it.
        prefs.SetString("LastUsername", "saved by the destructor");
    }
    Preferences prefs(dir_, keyring);
    EXPECT_EQ(prefs.GetString("PreviousSceneForRender"), "Mobile");
    EXPECT_EQ(prefs.GetInt("Platform.restore-view"), 1);
    EXPECT_EQ(prefs.GetInt("tokenTimestamp"), 4102444800);
    EXPECT_TRUE(prefs.HasKey("ActivePanelName"));
    // An empty string is a stored value, so the fallback is not used.
    EXPECT_EQ(prefs.GetString("ActivePanelName", "HomePanel"), "");
    EXPECT_FALSE(prefs.HasKey("FootSteps"));
    EXPECT_EQ(prefs.GetString("GamePurchased_12"), "now a text");
    EXPECT_EQ(prefs.GetString("LastUsername"), "saved by the destructor");
    // C3 opens a two-byte UTF-8 sequence that never ends, and it comes back as one replacement
    // character.
    EXPECT_EQ(prefs.GetString("PanelManager.lastPanel.SearchDetail"), "caf\uFFFD");

    // A value of the other type reads as the fallback.
    EXPECT_EQ(prefs.GetInt("PreviousSceneForRender", -1), -1);
    EXPECT_EQ(prefs.GetString("Platform.restore-view", "none"), "none");
    EXPECT_EQ(prefs.GetString("missing", "HomePanel"), "HomePanel");
}

TEST_F(PreferencesTest, AnUnreadableFileIsSetAsideAndTheRunStartsEmpty) {
    // The text stops inside a string, so it does not parse as JSON.
    Core::WriteFileAtomic(dir_ / "preferences.json", "{\"PanelManager.lastPanel\": \"Home");
    Keyring& keyring = *keyring_;
    Testing::LogCapture log;
    Preferences prefs(dir_, keyring);
    EXPECT_FALSE(prefs.HasKey("PanelManager.lastPanel"));
    EXPECT_TRUE(log.Contains("not readable"));
    // The old text survives unchanged under another name, so the Save below cannot overwrite it.
    EXPECT_EQ(Core::ReadFile(dir_ / "preferences.json.unreadable"), "{\"PanelManager.lastPanel\": \"Home");

    prefs.SetString("PanelManager.lastPanel", "StorePanel");
    prefs.Save();
    EXPECT_EQ(Preferences(dir_, keyring).GetString("PanelManager.lastPanel"), "StorePanel");
}

TEST_F(PreferencesTest, SecretKeysInTheFileAreIgnoredAndDropped) {
    Core::WriteFileAtomic(dir_ / "preferences.json", R"({"token": "planted", "LastUsername": "ann"})");
    Keyring& keyring = *keyring_;
    {
        Preferences prefs(dir_, keyring);
        // Awaiting the load matters: before it, a missing token could just mean that the secrets
        // had not arrived yet.
        Await(prefs.Load());
        EXPECT_FALSE(prefs.HasKey("token"));
        EXPECT_EQ(prefs.GetString("LastUsername"), "ann");
    }
    // The file has been rewritten by the time the object is gone, without the planted token but
    // with the plain values.
    EXPECT_FALSE(AnyFileHolds("planted"));
}

// The second process of the next test: reads the secrets back from the keyring.
TEST_F(PreferencesTest, ChildReadsSecrets) {
    const std::string token = ChildArgument("QUILLO_CHILD_TOKEN");
    if (token.empty()) GTEST_SKIP() << "runs as the child of SecretsLiveInTheKeyringNotInTheDataFolder";
    // Folder and service come from the parent's environment, not from this fixture's own dir_ and
    // service_, because the parent saved the values there.
    Keyring keyring(ChildArgument("QUILLO_CHILD_SERVICE"));
    Preferences prefs(ChildArgument("QUILLO_CHILD_FOLDER"), keyring);
    Await(prefs.Load());
    EXPECT_EQ(prefs.GetString("token"), token);
    EXPECT_EQ(prefs.GetString("refreshToken"), "refresh-" + token);
    EXPECT_EQ(prefs.GetInt("tokenTimestamp"), 1767000000);
}

TEST_F(PreferencesTest, SecretsLiveInTheKeyringNotInTheDataFolder) {
    // The process id ties the token to this run, so an entry left by an earlier run cannot satisfy
    // the checks.
    const std::string token = "tok-" + std::to_string(::getpid());
    Keyring& keyring = *keyring_;
    {
        Preferences prefs(dir_, keyring);
        Await(prefs.Load());
        prefs.SetString("token", token);
        prefs.SetString("refreshToken", "refresh-" + token);
        // This value is JSON that repeats the token: for process 42 it contains "tok-42". The
        // search of the files below therefore covers it too.
        prefs.SetString("user", R"({"token": ")" + token + R"(", "firebase": {"refreshToken": "x"}})");
        prefs.SetInt("tokenTimestamp", 1767000000);
        EXPECT_EQ(prefs.GetString("token"), token);  // readable at once, before the keyring has it
        prefs.Save();
        Await(prefs.Flush());
    }
    // Without a keyring the file check below would prove nothing about where the secrets went.
    ASSERT_TRUE(keyring.Available());
    EXPECT_FALSE(AnyFileHolds(token));
    // Shows that the file was really written, so the search for the token did not pass on an empty
    // folder.
    EXPECT_TRUE(AnyFileHolds("tokenTimestamp"));

    // The token variable keeps the child from skipping. This matters because a skipped test also
    // exits with 0.
    ASSERT_EQ(RunChild("PreferencesTest.ChildReadsSecrets",
                       ChildEnvironment() << "QUILLO_CHILD_TOKEN=" + QString::fromStdString(token)),
              0);

    // A logout's deletion reaches the keyring too.
    {
        Preferences prefs(dir_, keyring);
        Await(prefs.Load());
        prefs.DeleteKey("token");
        prefs.DeleteKey("refreshToken");
        EXPECT_FALSE(prefs.HasKey("token"));
        // The deletion shows at once in this object, but the keyring has it only after the flush;
        // without the wait the next load could bring the token back.
        Await(prefs.Flush());
    }
    Preferences prefs(dir_, keyring);
    Await(prefs.Load());
    EXPECT_FALSE(prefs.HasKey("token"));
    EXPECT_FALSE(prefs.HasKey("refreshToken"));
    EXPECT_TRUE(prefs.HasKey("user"));
}

// The second process of the next test: runs with its keyring on a bus that does not exist.
TEST_F(PreferencesTest, ChildWithoutKeyring) {
    const std::string folder = ChildArgument("QUILLO_CHILD_FOLDER");
    // The folder is also set for the child that reads secrets, so a token in the environment marks
    // a run meant for that one.
    if (folder.empty() || !ChildArgument("QUILLO_CHILD_TOKEN").empty()) {
        GTEST_SKIP() << "runs as the child of WithoutAKeyringSecretsLastTheRunAndWarnOnce";
    }
    Testing::LogCapture log;
    Keyring keyring(ChildArgument("QUILLO_CHILD_SERVICE"));
    Preferences prefs(folder, keyring);
    Await(prefs.Load());
    prefs.SetString("token", "secret-of-this-run");
    prefs.SetString("LastUsername", "ann");
    prefs.Save();
    Await(prefs.Flush());
    // With no keyring to hold it, the secret is answered from memory for as long as this object
    // lives.
    EXPECT_EQ(prefs.GetString("token"), "secret-of-this-run");

    CredentialStore credentials(keyring);
    Await(credentials.Load({"LastPassword"}));
    credentials.Set("LastPassword", "secret-of-this-run");
    Await(credentials.Flush());
    EXPECT_EQ(credentials.Get("LastPassword"), "secret-of-this-run");

    TamperEvidentStore checked(folder, keyring);
    Await(checked.Load());
    checked.SetString("PlayerLanguage", "th-TH");
    checked.Save();

    EXPECT_FALSE(keyring.Available());
    // Preferences, credentials and the checked store all met the same missing keyring, yet one
    // warning is logged for the three together.
    EXPECT_EQ(log.Texts(Core::LogLevel::Warning).size(), 1u);
    EXPECT_TRUE(log.Contains("keyring"));
}

TEST_F(PreferencesTest, WithoutAKeyringSecretsLastTheRunAndWarnOnce) {
    ASSERT_EQ(RunChild("PreferencesTest.ChildWithoutKeyring", ChildEnvironment() << MissingBus()), 0);
    EXPECT_FALSE(AnyFileHolds("secret-of-this-run"));
    EXPECT_TRUE(AnyFileHolds("LastUsername"));

    // The store's key went to a file that only its owner can read, and it checks the values of the next run.
    struct stat info {};
    ASSERT_EQ(::stat((dir_ / "checked-preferences.key").c_str(), &info), 0);
    // The mask drops the file type bits. 0600 lets the owner read and write and gives nothing to
    // group or others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // A second process without a keyring has only the key file to check the language that the
    // first one saved.
    ASSERT_EQ(RunChild("TamperEvidentStoreTest.ChildReadsLanguage", ChildEnvironment() << MissingBus()), 0);
}

}  // namespace
}  // namespace StorageTests
