/*
 * Checks that one object bundling preferences, checked values and credentials keeps all three
 * across a restart in one folder and keyring service. A single Flush is awaited before the first
 * object goes, and a single Load before the second is asked; the password is read by name instead.
 */
#include "Platform/Storage/Stores.h"

#include <gtest/gtest.h>

#include "StorageFixture.h"

namespace StorageTests {
namespace {

using Platform::Storage::Stores;

class StoresTest : public DataFolder {};

TEST_F(StoresTest, OneFolderKeepsAllThreeAcrossARestart) {
    {
        Stores stores(dir_, service_);
        EXPECT_EQ(Stores::Current(), &stores);
        Await(stores.Load());
        stores.preferences.SetString("token", "t-1");
        stores.preferences.SetString("LastUsername", "ann");
        stores.checked.SetString("PlayerLanguage", "ja-JP");
        stores.credentials.Set("LastPassword", "pw");
        Await(stores.Flush());
    }
    // The current pointer is cleared when the object is destroyed.
    EXPECT_EQ(Stores::Current(), nullptr);

    Stores stores(dir_, service_);
    Await(stores.Load());
    EXPECT_EQ(stores.preferences.GetString("token"), "t-1");
    EXPECT_EQ(stores.preferences.GetString("LastUsername"), "ann");
    EXPECT_EQ(stores.checked.GetString("PlayerLanguage"), "ja-JP");
    EXPECT_EQ(Await(stores.credentials.Read("LastPassword")), "pw");
}

}  // namespace
}  // namespace StorageTests
