// What reaches progress.db, and when.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <climits>
#include <csignal>
#include <cstdint>
#include <limits>

#include "StoreTestFiles.h"
#include "engine/log/Log.h"
#include "engine/store/SettingsStore.h"

namespace engine {
namespace {

using storetest::RawDatabase;
using storetest::TempFolder;

// Successive calls to Open within a test use the same folder, so a test closes one store and opens
// another to see what reached the disk. Open only records a failure, which is why the tests still
// assert on the pointer before using it.
class SettingsStorePersistenceTest : public ::testing::Test {
protected:
    std::unique_ptr<SettingsStore> Open() {
        std::string error;
        std::unique_ptr<SettingsStore> store = SettingsStore::Open(folder.path(), &error);
        EXPECT_NE(store, nullptr) << error;
        // A successful open must leave the error text empty, so callers may not find a stale or
        // advisory message there.
        EXPECT_TRUE(error.empty()) << error;
        return store;
    }

    // Stores are locals of the test body and so are destroyed before this member, which means
    // their closing commit still finds the folder.
    TempFolder folder;
};

TEST_F(SettingsStorePersistenceTest, ValuesSurviveReopeningBitForBit) {
    // The length is given because construction from a plain literal would stop at the NUL and keep
    // only "a".
    const std::string withNul("a\0b", 3);
    {
        auto store = Open();
        ASSERT_NE(store, nullptr);
        store->SetInt("min", INT_MIN);
        store->SetInt("max", INT_MAX);
        // The smallest positive float, which becomes zero if any step rounds or flushes it.
        store->SetFloat("tiny", std::numeric_limits<float>::denorm_min());
        store->SetFloat("big", std::numeric_limits<float>::max());
        store->SetFloat("third", 1.0f / 3.0f);
        store->SetFloat("negativeZero", -0.0f);
        store->SetString("withNul", withNul);
        store->SetString("long", std::string(100000, 'x'));
        store->SetString("unicode", "\xc3\xa9t\xc3\xa9 \xf0\x9f\x8d\x94");
        // The same key is committed first as an int and then as a string, so the second commit has
        // to replace both the kind and the value of an existing row.
        store->SetInt("kindChanged", 1);
        store->CommitFrame();
        store->SetString("kindChanged", "now text");
        store->CommitFrame();
    }
    auto store = Open();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("min", 0), INT_MIN);
    EXPECT_EQ(store->GetInt("max", 0), INT_MAX);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(store->GetFloat("tiny", 0.0f)),
              std::bit_cast<std::uint32_t>(std::numeric_limits<float>::denorm_min()));
    EXPECT_EQ(store->GetFloat("big", 0.0f), std::numeric_limits<float>::max());
    EXPECT_EQ(store->GetFloat("third", 0.0f), 1.0f / 3.0f);
    // Negative zero compares equal to zero, so only the bit pattern shows that the sign survived:
    // 0x80000000 is the sign bit alone.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(store->GetFloat("negativeZero", 1.0f)), 0x80000000u);
    EXPECT_EQ(store->GetString("withNul", ""), withNul);
    EXPECT_EQ(store->GetString("long", "").size(), 100000u);
    EXPECT_EQ(store->GetString("unicode", ""), "\xc3\xa9t\xc3\xa9 \xf0\x9f\x8d\x94");
    // Asking for the old kind yields the caller's default, not a conversion of the text.
    EXPECT_EQ(store->GetInt("kindChanged", -1), -1);
    EXPECT_EQ(store->GetString("kindChanged", ""), "now text");
    // Loading and reading must not mark values as changed, or a store that was merely opened would
    // write.
    EXPECT_FALSE(store->HasPendingWrites());
}

TEST_F(SettingsStorePersistenceTest, ClosingCommitsWhatIsPending) {
    // Each temporary store closes at the end of its own statement, so the second Open reads what
    // the first one wrote while being destroyed.
    Open()->SetInt("coins", 300);  // never committed by a frame
    EXPECT_EQ(Open()->GetInt("coins", 0), 300);
}

// Keys and values are data, never SQL: each must come back as written and harm no other row.
TEST_F(SettingsStorePersistenceTest, KeysAndValuesWithSqlCharactersRoundTrip) {
    // Quotes and semicolons would end a literal or a statement if pasted into SQL, % _ and * are
    // wildcards of LIKE and GLOB, and ?1, :key, @v and $v look like SQLite's own bind parameters.
    const std::string awkward[] = {
        "'",
        "\"",
        "''; DROP TABLE prefs; --",
        "x' OR '1'='1",
        "%_*",
        "?1",
        ":key",
        "@v",
        "$v",
        "\\",
        "line\nbreak",
        "tab\there",
        "Robert'); DELETE FROM prefs; --",
        "naïve",
        "semi;colon",
    };
    {
        auto store = Open();
        ASSERT_NE(store, nullptr);
        store->SetInt("coins", 9);
        for (const std::string& text : awkward) store->SetString(text, text);
        store->CommitFrame();
    }
    auto store = Open();
    ASSERT_NE(store, nullptr);
    // The default matches none of the texts, so a lost row cannot pass for a stored one.
    for (const std::string& text : awkward) EXPECT_EQ(store->GetString(text, "<missing>"), text) << text;
    EXPECT_EQ(store->GetInt("coins", 0), 9);
    RawDatabase raw(folder.database());
    // Fifteen texts and coins make 16 rows: no two keys were merged and no row was added or
    // deleted.
    EXPECT_EQ(raw.QueryInt("SELECT count(*) FROM prefs"), static_cast<std::int64_t>(std::size(awkward)) + 1);
}

TEST_F(SettingsStorePersistenceTest, StoredFormatIsThePrefsTableInWalMode) {
    {
        auto store = Open();
        ASSERT_NE(store, nullptr);
        store->SetInt("coins", 42);
        // Widened to a double, 0.35f is about 0.34999999404, so the 0.35 expected below shows that
        // the float is not simply widened when stored.
        store->SetFloat("HairFillAmount", 0.35f);
        store->SetString("HairImpression", "Epic");
        store->CommitFrame();
    }
    RawDatabase raw(folder.database());
    // SQLite keeps the text of the CREATE TABLE statement, so this compares the whole definition
    // with its constraints, not just the column names.
    EXPECT_EQ(raw.QueryText("SELECT sql FROM sqlite_schema WHERE name = 'prefs'"), storetest::kPrefsTable);
    EXPECT_EQ(raw.QueryInt("SELECT count(*) FROM sqlite_schema WHERE type = 'table'"), 1);
    // WAL mode is recorded in the database file, so a new connection reports it without having set
    // it.
    EXPECT_EQ(raw.QueryText("PRAGMA journal_mode"), "wal");
    // typeof shows the storage class; without it the text '42' would look the same as the integer.
    EXPECT_EQ(raw.QueryText("SELECT kind || ':' || typeof(value) || ':' || value FROM prefs WHERE key = 'coins'"),
              "int:integer:42");
    // The float is kept as its short decimal, readable by any tool.
    EXPECT_EQ(raw.QueryText("SELECT kind || ':' || typeof(value) || ':' || value FROM prefs "
                            "WHERE key = 'HairFillAmount'"),
              "float:real:0.35");
    EXPECT_EQ(raw.QueryText("SELECT kind || ':' || typeof(value) || ':' || value FROM prefs "
                            "WHERE key = 'HairImpression'"),
              "string:text:Epic");
}

// data_version changes for a connection whenever another one commits to the file.
TEST_F(SettingsStorePersistenceTest, FramesWithoutChangesWriteNothing) {
    auto store = Open();
    ASSERT_NE(store, nullptr);
    store->SetInt("coins", 1);
    store->CommitFrame();
    RawDatabase watcher(folder.database());
    // Values of data_version can be compared only within one connection, so the same watcher takes
    // every reading.
    const std::int64_t before = watcher.QueryInt("PRAGMA data_version");

    for (int frame = 0; frame < 10; ++frame) store->CommitFrame();
    store->SetInt("coins", 1);  // unchanged value
    store->CommitFrame();
    EXPECT_EQ(watcher.QueryInt("PRAGMA data_version"), before);

    store->SetInt("coins", 2);
    store->CommitFrame();
    EXPECT_NE(watcher.QueryInt("PRAGMA data_version"), before);
    EXPECT_EQ(watcher.QueryInt("SELECT value FROM prefs WHERE key = 'coins'"), 2);
}

TEST_F(SettingsStorePersistenceTest, SaveWritesAtOnce) {
    auto store = Open();
    ASSERT_NE(store, nullptr);
    // A separate connection sees committed data only, so what it reads cannot come from the
    // store's memory.
    RawDatabase watcher(folder.database());
    store->SetInt("coins", 75);
    store->Save();
    EXPECT_EQ(watcher.QueryInt("SELECT value FROM prefs WHERE key = 'coins'"), 75);
    // With nothing pending it only makes the earlier frames durable.
    store->SetInt("coins", 76);
    store->CommitFrame();
    LogCapture log;
    store->Save();
    EXPECT_TRUE(log.entries().empty());
    EXPECT_EQ(watcher.QueryInt("SELECT value FROM prefs WHERE key = 'coins'"), 76);
}

TEST_F(SettingsStorePersistenceTest, CommittedFramesSurviveAKilledProcess) {
    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // The child opens its own store after the fork, because an SQLite connection must not be
        // carried into a child process.
        std::unique_ptr<SettingsStore> store = SettingsStore::Open(folder.path(), nullptr);
        if (!store) _exit(1);
        store->SetInt("coins", 500);
        store->SetFloat("HairFillAmount", 0.7f);
        store->SetString("Dress_selectionType", "Epic");
        store->CommitFrame();
        // This change exists only in the child's memory when the kill arrives.
        store->SetInt("notCommitted", 1);
        // SIGKILL cannot be caught, so no destructor runs and the commit normally made on closing
        // does not happen.
        raise(SIGKILL);
        _exit(2);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // An exit code of 1 here means that the child could not open the store, and 2 that it outlived
    // the signal.
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    auto store = Open();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("coins", 0), 500);
    EXPECT_EQ(store->GetFloat("HairFillAmount", 0.0f), 0.7f);
    EXPECT_EQ(store->GetString("Dress_selectionType", ""), "Epic");
    // The kill came before the next frame's commit.
    EXPECT_EQ(store->GetInt("notCommitted", 0), 0);
}

// Another connection holding the write lock makes every commit fail, as a full disk would.
TEST_F(SettingsStorePersistenceTest, AFailedCommitKeepsTheValuesAndLogsOnce) {
    auto store = Open();
    ASSERT_NE(store, nullptr);
    RawDatabase holder(folder.database());
    // BEGIN IMMEDIATE takes the write lock at once, whereas a plain BEGIN would wait for the first
    // write and leave the store free to commit.
    ASSERT_EQ(holder.Exec("BEGIN IMMEDIATE"), SQLITE_OK);

    LogCapture log;
    store->SetInt("coins", 990);
    store->CommitFrame();
    store->SetInt("healthlevel", 3);
    store->CommitFrame();
    // The third failed attempt, after two frames. An explicit save counts towards the same run of
    // failures and adds no second log entry.
    store->Save();
    ASSERT_EQ(log.entries().size(), 1u);
    EXPECT_EQ(log.entries()[0].level, LogLevel::Error);
    EXPECT_TRUE(log.Contains(folder.database().string()));
    EXPECT_TRUE(log.Contains("locked")) << log.entries()[0].message;
    EXPECT_TRUE(store->HasPendingWrites());
    EXPECT_EQ(store->GetInt("coins", 0), 990);

    ASSERT_EQ(holder.Exec("COMMIT"), SQLITE_OK);
    log.Clear();
    // Nothing has changed since the failures, so this frame writes only what was kept pending.
    store->CommitFrame();
    EXPECT_FALSE(store->HasPendingWrites());
    EXPECT_TRUE(log.Contains("again after 3 failed"));
    // Without the reset, the assignment below would open the new store while the old one was still
    // open.
    store.reset();
    store = Open();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("coins", 0), 990);
    EXPECT_EQ(store->GetInt("healthlevel", 0), 3);
}

TEST_F(SettingsStorePersistenceTest, RowsThatDoNotFitTheirKindAreSkippedWithOneWarning) {
    Open().reset();  // creates the table
    {
        RawDatabase raw(folder.database());
        raw.InsertRow("intAsText", "int", std::string("twelve"));
        // 2^40 fits SQLite's 64-bit integer but not an int, so it has to be refused, not
        // truncated.
        raw.InsertRow("intTooBig", "int", std::int64_t{1} << 40);
        raw.InsertRow("intAsReal", "int", 1.5);
        raw.InsertRow("floatAsText", "float", std::string("0.5"));
        // Finite as a double, but far above the largest float of about 3.4e38, so narrowing cannot
        // keep it.
        raw.InsertRow("floatTooBig", "float", 1e300);
        raw.InsertRow("floatInfinite", "float", std::numeric_limits<double>::infinity());
        raw.InsertRow("stringAsInt", "string", std::int64_t{5});
        raw.InsertRow("stringAsBlob", "string", std::vector<unsigned char>{1, 2, 3});
        raw.InsertRow("goodInt", "int", std::int64_t{7});
        raw.InsertRow("goodFloat", "float", 0.25);
        // An integer in a float row is accepted, because other tools may write 3 for 3.0; it is
        // not among the skipped rows.
        raw.InsertRow("floatWrittenAsInteger", "float", std::int64_t{3});
        raw.InsertRow("goodString", "string", std::string("ok"));
    }
    LogCapture log;
    auto store = Open();
    ASSERT_NE(store, nullptr);
    ASSERT_EQ(log.entries().size(), 1u);
    EXPECT_EQ(log.entries()[0].level, LogLevel::Warning);
    EXPECT_TRUE(log.Contains("skipped 8 row(s)")) << log.entries()[0].message;
    // The eight bad rows are absent, and the whole float prints as 3.0, which keeps it distinct
    // from an int.
    EXPECT_EQ(store->ToJson(), R"({"floatWrittenAsInteger":3.0,"goodFloat":0.25,"goodInt":7,"goodString":"ok"})");
    EXPECT_EQ(store->GetInt("intAsText", -1), -1);
    EXPECT_EQ(store->GetFloat("floatTooBig", -1.0f), -1.0f);

    // Writing a skipped key replaces its bad row.
    store->SetInt("intAsText", 12);
    store.reset();
    log.Clear();
    store = Open();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("intAsText", -1), 12);
    // One fewer than before: intAsText was repaired by the write, while the other seven bad rows
    // stayed in the file and are reported again.
    EXPECT_TRUE(log.Contains("skipped 7 row(s)"));
}

}  // namespace
}  // namespace engine
