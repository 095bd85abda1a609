/*
 * Checks that a store keeps its values in a JSON file with a check beside each, and treats a value
 * that fails its check as absent. The tests save a sample, change the file behind the store's back
 * and load it with a new store. The key behind the checks lives in the keyring, or in a file in
 * the data folder when there is no keyring. A new store needs an awaited Load before it is asked
 * for saved values.
 */
#include "Platform/Storage/TamperEvidentStore.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "Core/Json.h"
#include "StorageFixture.h"
#include "Support/LogCapture.h"

namespace StorageTests {
namespace {

using Platform::Storage::Keyring;
using Platform::Storage::TamperEvidentStore;

class TamperEvidentStoreTest : public DataFolder {
protected:
    void SetUp() override {
        DataFolder::SetUp();
        keyring_.emplace(service_);
    }

    // Writes a value of each kind as the starting point for other tests. The store is gone on
    // return, so the file is complete and nothing else rewrites it.
    void SaveSample() {
        TamperEvidentStore store(dir_, *keyring_);
        Await(store.Load());
        store.SetString("PlayerLanguage", "zh-TW");
        store.SetIntList("InstalledGameStoreIDs", {12, 40});
        store.SetStringList("FootSteps", {"HomePanel", "StorePanel"});
        store.SetInt("PanelManager.lastPanel.CartDetail.ShowBought", 1);
        store.SetStringList("SavedWishList", {"{\"name\": \"caf\xC3\"}"});  // not UTF-8
        store.Save();
    }
    // Dereferences the optional directly, so the file must exist: call SaveSample first.
    Core::Json ReadFile() const { return Core::ParseJson(*Core::ReadFile(dir_ / "checked-preferences.json")); }
    // Writes the values and checks just as given and renews no check, so an edited value keeps its
    // old one.
    void WriteFile(const Core::Json& document) const {
        Core::WriteFileAtomic(dir_ / "checked-preferences.json", document.dump());
    }

    std::optional<Keyring> keyring_;
};

TEST_F(TamperEvidentStoreTest, ValuesOfEveryKindComeBackInTheNextRun) {
    SaveSample();
    {
        TamperEvidentStore store(dir_, *keyring_);
        Await(store.Load());
        // An empty list is still a stored value, unlike the key deleted next: after the restart
        // HasKey is true for the first and false for the second.
        store.SetStringList("FootSteps", {});
        store.DeleteKey("PanelManager.lastPanel.CartDetail.ShowBought");
    }  // saved on destruction

    Keyring another(service_);  // as a new process would have
    TamperEvidentStore store(dir_, another);
    store.SetString("PlayerLanguage", "ko-KR");  // set before the load: newer than the file
    Await(store.Load());
    EXPECT_EQ(store.GetString("PlayerLanguage"), "ko-KR");
    EXPECT_EQ(store.GetIntList("InstalledGameStoreIDs"), (std::vector<std::int64_t>{12, 40}));
    EXPECT_TRUE(store.HasKey("FootSteps"));
    EXPECT_TRUE(store.GetStringList("FootSteps").empty());
    // The broken character inside the text became U+FFFD on saving, and the check still matches
    // the text as it was stored.
    EXPECT_EQ(store.GetStringList("SavedWishList"), (std::vector<std::string>{"{\"name\": \"caf\uFFFD\"}"}));
    EXPECT_FALSE(store.HasKey("PanelManager.lastPanel.CartDetail.ShowBought"));
    EXPECT_EQ(store.GetInt("PanelManager.lastPanel.CartDetail.ShowBought"), 0);

    // The other kinds read as their fallbacks.
    EXPECT_EQ(store.GetInt("PlayerLanguage", -1), -1);
    // A list of the other element type is not converted: 12 and 40 do not come back as strings.
    EXPECT_TRUE(store.GetStringList("InstalledGameStoreIDs").empty());
    EXPECT_TRUE(store.GetIntList("SavedWishList").empty());

    // With a keyring the key stays out of the data folder.
    EXPECT_FALSE(std::filesystem::exists(store.KeyFile()));
}

TEST_F(TamperEvidentStoreTest, AnEditedValueReadsAsAbsent) {
    // An edit changes the parsed file, and key names the one entry that must then read as absent.
    struct Edit {
        const char* what;
        const char* key;
        std::function<void(Core::Json&)> apply;
    };
    // Together the cases show that a check covers the value, its type and its key: the number 1
    // turned into the text "1" is refused, and so is a list with 99 added.
    const Edit edits[] = {
        {"changed value", "PlayerLanguage", [](Core::Json& d) { d["values"]["PlayerLanguage"] = "en-US"; }},
        {"check removed", "PlayerLanguage", [](Core::Json& d) { d["checks"].erase("PlayerLanguage"); }},
        {"value added without check", "GamePurchased_3", [](Core::Json& d) { d["values"]["GamePurchased_3"] = 1; }},
        {"id appended to a list", "InstalledGameStoreIDs",
         [](Core::Json& d) { d["values"]["InstalledGameStoreIDs"].push_back(99); }},
        {"integer turned to text", "PanelManager.lastPanel.CartDetail.ShowBought",
         [](Core::Json& d) { d["values"]["PanelManager.lastPanel.CartDetail.ShowBought"] = "1"; }},
        {"value and check moved to another key", "FootSteps",
         [](Core::Json& d) {
             // The pair is valid under PlayerLanguage, so it is refused here only because the
             // check also depends on the key.
             d["values"]["FootSteps"] = d["values"]["PlayerLanguage"];
             d["checks"]["FootSteps"] = d["checks"]["PlayerLanguage"];
         }},
    };
    SaveSample();
    const Core::Json original = ReadFile();
    for (const auto& edit : edits) {
        SCOPED_TRACE(edit.what);
        // Each case starts from the untouched original, so the edits do not add up.
        Core::Json document = original;
        edit.apply(document);
        WriteFile(document);

        Testing::LogCapture log;
        TamperEvidentStore store(dir_, *keyring_);
        Await(store.Load());
        EXPECT_FALSE(store.HasKey(edit.key));
        // One warning means that only the edited entry was refused, and it must name that key.
        EXPECT_EQ(log.Texts(Core::LogLevel::Warning).size(), 1u);
        EXPECT_TRUE(log.Contains(edit.key));
        for (const char* untouched : {"PlayerLanguage", "InstalledGameStoreIDs", "FootSteps"}) {
            // Comparing through string_view compares the text, not the pointers. For a key outside
            // this list, such as GamePurchased_3, all three entries must survive.
            if (std::string_view(untouched) != edit.key) {
                EXPECT_TRUE(store.HasKey(untouched)) << untouched;
            }
        }
    }
}

TEST_F(TamperEvidentStoreTest, AFileThatIsNotTheStoreStartsEmpty) {
    // An array, an object with values but no checks, and text that is not JSON. The second is
    // refused as a whole file, not value by value.
    for (const char* text : {"[1, 2]", "{\"values\": {\"PlayerLanguage\": \"ja-JP\"}}", "not json"}) {
        SCOPED_TRACE(text);
        Core::WriteFileAtomic(dir_ / "checked-preferences.json", text);
        Testing::LogCapture log;
        TamperEvidentStore store(dir_, *keyring_);
        Await(store.Load());
        EXPECT_FALSE(store.HasKey("PlayerLanguage"));
        EXPECT_TRUE(log.Contains("not readable"));
    }
}

// Run by PreferencesTest.WithoutAKeyringSecretsLastTheRunAndWarnOnce with no keyring:
// the key file of the first run checks what that run saved.
TEST_F(TamperEvidentStoreTest, ChildReadsLanguage) {
    const std::string folder = ChildArgument("QUILLO_CHILD_FOLDER");
    if (folder.empty()) GTEST_SKIP() << "runs as a child without a keyring";
    Keyring keyring(ChildArgument("QUILLO_CHILD_SERVICE"));
    TamperEvidentStore store(folder, keyring);
    Await(store.Load());
    // The value passes only if the key file of the earlier run is used again, since a new key
    // would not match its check.
    EXPECT_EQ(store.GetString("PlayerLanguage"), "th-TH");

    auto document = Core::ParseJson(*Core::ReadFile(store.File()));
    // The old check for "th-TH" stays in the file, so a second store with the same key must refuse
    // "en-US".
    document["values"]["PlayerLanguage"] = "en-US";
    Core::WriteFileAtomic(store.File(), document.dump());
    TamperEvidentStore edited(folder, keyring);
    Await(edited.Load());
    EXPECT_FALSE(edited.HasKey("PlayerLanguage"));
}

}  // namespace
}  // namespace StorageTests
