// The store on a disk with little or no space left.
#include <gtest/gtest.h>

#include <filesystem>

#include "StoreTestFiles.h"
#include "engine/log/Log.h"
#include "engine/store/SettingsStore.h"
#include "tests/support/TinyDisk.h"

namespace engine {
namespace {

using storetest::TempFolder;

constexpr std::int64_t kKiB = 1024;

std::unique_ptr<SettingsStore> OpenIn(const TempFolder& folder) {
    std::string error;
    std::unique_ptr<SettingsStore> store = SettingsStore::Open(folder.path(), &error);
    EXPECT_NE(store, nullptr) << error;
    return store;
}

std::uintmax_t LogFileSize(const TempFolder& folder) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(folder.path() / "progress.db-wal", ec);
    return ec ? 0 : size;
}

std::string Lines(const LogCapture& log) {
    std::string text;
    for (const LogEntry& entry : log.entries()) text += entry.message + "\n";
    return text;
}

// A long session commits thousands of frames: the log is folded back into the database often
// enough that it never fills a small disk, so every frame is saved.
TEST(SettingsStoreFullDiskTest, ALongSessionFitsOnASmallDisk) {
    TempFolder folder;
    TinyDisk disk(512 * kKiB);
    LogCapture log;
    {
        auto store = OpenIn(folder);
        ASSERT_NE(store, nullptr);
        std::uintmax_t largestLog = 0;
        for (int frame = 1; frame <= 3000; ++frame) {
            store->SetInt("coins", frame * 100);
            store->SetInt("levelnumber", frame / 10 + 1);
            store->CommitFrame();
            ASSERT_FALSE(store->savingFails()) << "frame " << frame << ": " << Lines(log);
            largestLog = std::max(largestLog, LogFileSize(folder));
        }
        EXPECT_LE(largestLog, 320 * static_cast<std::uintmax_t>(kKiB));
    }
    EXPECT_EQ(disk.refusedWrites(), 0);
    EXPECT_TRUE(log.entries().empty()) << Lines(log);
    auto reopened = OpenIn(folder);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->GetInt("coins", 0), 300000);
    EXPECT_EQ(reopened->GetInt("levelnumber", 0), 301);
}

// Another program keeps the disk full: saving fails, says so once and keeps every change; each frame
// tries again, and once space is freed the next frame saves everything pending.
TEST(SettingsStoreFullDiskTest, AFullDiskIsReportedAndRetriedUntilSpaceIsFreed) {
    struct Case {
        const char* name;
        bool saveExplicitly;  // a shop purchase's Save instead of the frame's commit
    };
    for (const Case& c : {Case{"frame commits", false}, Case{"an explicit save", true}}) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        TinyDisk disk(4096 * kKiB);
        auto store = OpenIn(folder);
        ASSERT_NE(store, nullptr);
        store->SetInt("coins", 100);
        ASSERT_TRUE(store->Save());

        // Whatever the store gives back is taken at once.
        disk.SetCapacity(0);
        LogCapture log;
        store->SetInt("coins", 200);
        store->SetString("Dress_selectionType", "rare");
        std::string why;
        if (c.saveExplicitly) {
            EXPECT_FALSE(store->Save(&why));
            EXPECT_NE(why.find("progress could not be saved to '" + store->path().string() + "'"), std::string::npos)
                << why;
            EXPECT_NE(why.find("full"), std::string::npos) << why;
            EXPECT_NE(why.find("2 changed setting(s)"), std::string::npos) << why;
        } else {
            store->CommitFrame();
        }
        EXPECT_TRUE(store->savingFails());
        for (int frame = 0; frame < 5; ++frame) store->CommitFrame();
        EXPECT_TRUE(store->savingFails());
        EXPECT_TRUE(store->HasPendingWrites());
        EXPECT_EQ(store->GetInt("coins", 0), 200) << "the game goes on with its values";
        ASSERT_EQ(log.entries().size(), 1u) << Lines(log);
        EXPECT_EQ(log.entries()[0].level, LogLevel::Error);

        disk.SetCapacity(4096 * kKiB);
        log.Clear();
        store->SetInt("healthlevel", 2);
        store->CommitFrame();
        EXPECT_FALSE(store->savingFails());
        EXPECT_FALSE(store->HasPendingWrites());
        EXPECT_TRUE(log.Contains("again after")) << Lines(log);
        EXPECT_TRUE(store->Save());

        store.reset();
        auto reopened = OpenIn(folder);
        ASSERT_NE(reopened, nullptr);
        EXPECT_EQ(reopened->GetInt("coins", 0), 200);
        EXPECT_EQ(reopened->GetString("Dress_selectionType", ""), "rare");
        EXPECT_EQ(reopened->GetInt("healthlevel", 0), 2);
    }
}

// The disk filled up while the log held frames not yet folded back: the failed save empties the
// log into the database, and the next frame's attempt fits in the space that gave back.
TEST(SettingsStoreFullDiskTest, ALogThatFillsTheDiskIsEmptiedForTheNextAttempt) {
    TempFolder folder;
    TinyDisk disk(4096 * kKiB);
    auto store = OpenIn(folder);
    ASSERT_NE(store, nullptr);
    for (int frame = 1; frame <= 40; ++frame) {
        store->SetInt("coins", frame);
        store->CommitFrame();
    }
    ASSERT_GT(LogFileSize(folder), 0u);
    disk.SetCapacity(disk.used());

    LogCapture log;
    store->SetInt("coins", 1000);
    store->CommitFrame();
    EXPECT_TRUE(store->savingFails());
    store->CommitFrame();
    EXPECT_FALSE(store->savingFails()) << Lines(log);
    EXPECT_TRUE(store->Save());
    store.reset();
    EXPECT_EQ(OpenIn(folder)->GetInt("coins", 0), 1000);
}

}  // namespace
}  // namespace engine
