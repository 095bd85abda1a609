/*
 * Checks that a credential store writes named entries to a keyring and that a second store on the
 * same service can read them back. A store answers Get and Has from what it has loaded or set
 * itself, so the tests await Flush before another store looks, and await Read or Load before
 * asking that one.
 */
#include "Platform/Storage/CredentialStore.h"

#include <gtest/gtest.h>

#include "StorageFixture.h"

namespace StorageTests {
namespace {

using Platform::Storage::CredentialStore;
using Platform::Storage::Keyring;

class CredentialStoreTest : public DataFolder {};

TEST_F(CredentialStoreTest, AnEntryWrittenByNameIsReadBackAndRemoved) {
    Keyring keyring(service_);
    const std::string name = "LastPassword";
    {
        CredentialStore store(keyring);
        store.Set(name, "first");
        store.Set(name, "second");
        store.Set(name, "p4ss wörd");  // only the last write stays
        EXPECT_EQ(store.Get(name), "p4ss wörd");
        Await(store.Flush());
    }
    ASSERT_TRUE(keyring.Available());

    Keyring fresh(service_);
    CredentialStore reader(fresh);
    EXPECT_FALSE(reader.Has(name));  // not loaded yet
    EXPECT_EQ(Await(reader.Read(name)), "p4ss wörd");
    EXPECT_EQ(reader.Get(name), "p4ss wörd");

    CredentialStore elsewhere(fresh, "other/");  // another prefix keeps its own names
    EXPECT_TRUE(Await(elsewhere.Read(name)).IsNull());

    reader.Remove(name);
    Await(reader.Flush());
    CredentialStore after(fresh);
    Await(after.Load({name}));
    EXPECT_FALSE(after.Has(name));
}

TEST_F(CredentialStoreTest, ASetWhileLoadingKeepsTheNewerValue) {
    Keyring keyring(service_);
    const std::string name = "LastPassword";
    {
        CredentialStore store(keyring);
        store.Set(name, "stored");
        Await(store.Flush());
    }
    CredentialStore store(keyring);
    auto loading = store.Load({name});
    // The load has started but is not awaited yet, so "stored" may come back after this newer
    // value is in place and must not replace it.
    store.Set(name, "typed meanwhile");
    Await(std::move(loading));
    EXPECT_EQ(store.Get(name), "typed meanwhile");
    // Keyring entries lie outside the data folder that TearDown deletes, so the test removes its
    // own.
    store.Remove(name);
    Await(store.Flush());
}

}  // namespace
}  // namespace StorageTests
