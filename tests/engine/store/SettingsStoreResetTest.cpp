// SPDX-License-Identifier: MIT
// Resetting the saved progress: all of it or nothing, and only what is not kept.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "StoreTestFiles.h"
#include "engine/store/SettingsStore.h"

namespace engine {
namespace {

using storetest::RawDatabase;
using storetest::TempFolder;

// Checks that ClearAllBut drops unlisted keys from both the live store and its file, and that a
// refused reset leaves both as they were. Stores are opened through this helper on a temporary
// folder, and a fresh store on the same folder then shows what reached the disk. A failed open is
// only recorded here, so the null pointer still reaches the caller.
std::unique_ptr<SettingsStore> OpenIn(const TempFolder& folder) {
    std::string error;
    std::unique_ptr<SettingsStore> store = SettingsStore::Open(folder.path(), &error);
    EXPECT_NE(store, nullptr) << error;
    return store;
}

TEST(SettingsStoreReset, ForgetsAllButTheKeptKeysOnDiskAndInMemory) {
    TempFolder folder;
    {
        // The inner scope closes this store before the folder is opened again.
        auto store = OpenIn(folder);
        store->SetInt("coins", 500);
        store->SetInt("settingsSound", 0);
        store->CommitFrame();
        store->SetInt("looplevels", 7);  // still pending
        std::string why;
        // "settingsMusic" was never set; naming it as kept does not create it, so the reopened
        // store holds one key.
        ASSERT_TRUE(store->ClearAllBut({"settingsSound", "settingsMusic"}, &why)) << why;
        EXPECT_EQ(store->GetInt("coins", -1), -1);
        EXPECT_EQ(store->GetInt("looplevels", -1), -1) << "a pending write is forgotten too";
        EXPECT_EQ(store->GetInt("settingsSound", 1), 0);
        EXPECT_FALSE(store->HasPendingWrites());
    }
    auto store = OpenIn(folder);
    EXPECT_EQ(store->ToJson(), "{\"settingsSound\":0}");

    auto memory = SettingsStore::InMemory();
    memory->SetInt("coins", 3);
    std::string why;
    ASSERT_TRUE(memory->ClearAllBut({}, &why));
    EXPECT_EQ(memory->ToJson(), "{}");
}

// Another connection holding the write lock refuses the reset: nothing at all is lost.
TEST(SettingsStoreReset, ARefusedResetChangesNothing) {
    TempFolder folder;
    auto store = OpenIn(folder);
    store->SetInt("coins", 500);
    // The value must be on disk before the other connection takes the write lock.
    store->Save();
    RawDatabase holder(folder.database());
    ASSERT_EQ(holder.Exec("BEGIN IMMEDIATE"), SQLITE_OK);
    std::string why;
    EXPECT_FALSE(store->ClearAllBut({}, &why));
    EXPECT_NE(why.find("nothing was changed"), std::string::npos) << why;
    EXPECT_EQ(store->GetInt("coins", 0), 500);
    ASSERT_EQ(holder.Exec("ROLLBACK"), SQLITE_OK);
    // Closing the store and reopening proves the file kept 500, not just the memory.
    store.reset();
    EXPECT_EQ(OpenIn(folder)->GetInt("coins", 0), 500);
}

}  // namespace
}  // namespace engine
