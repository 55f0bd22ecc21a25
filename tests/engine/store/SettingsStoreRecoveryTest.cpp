// Databases that cannot be used are moved aside, never overwritten; unusable folders are refused.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <functional>
#include <ostream>

#include "StoreTestFiles.h"
#include "engine/log/Log.h"
#include "engine/store/SettingsStore.h"

namespace engine {
namespace {

using storetest::MovedAsideDatabases;
using storetest::RawDatabase;
using storetest::ReadBytes;
using storetest::TempFolder;
using storetest::WriteBytes;
namespace fs = std::filesystem;

// Appended, not "'" + text: GCC 12 warns falsely (-Wrestrict) on that at -O2.
std::string Quoted(const fs::path& path) {
    // Gives a path in the form the store's warnings use, so a search for it matches the whole name
    // and not just the start of a longer one, such as the moved copy's.
    std::string quoted = "'";
    quoted += path.string();
    quoted += '\'';
    return quoted;
}

// The file does not begin with SQLite's header text, so SQLite cannot take it for a database.
void WriteGarbage(const fs::path& file) { WriteBytes(file, std::string(5000, '\x5a') + "not a database"); }

// Makes a sound SQLite file whose tables are not the store's, so the rejection has to come from
// checking the schema.
void WriteDatabase(const fs::path& file, std::string_view schema) {
    RawDatabase raw(file);
    ASSERT_EQ(raw.Exec(schema), SQLITE_OK);
}

// A well-formed store whose b-tree pages (all but the first, which holds the schema) are overwritten.
void WriteDamagedDatabase(const fs::path& file) {
    {
        RawDatabase raw(file);
        // The page size must be set before the first table is created, because it is fixed from
        // then on. The 4096 used below depends on it.
        ASSERT_EQ(raw.Exec("PRAGMA page_size = 4096"), SQLITE_OK);
        ASSERT_EQ(raw.Exec(storetest::kPrefsTable), SQLITE_OK);
        // Sixty values of 400 bytes come to 24000 bytes, enough to spread the rows over several
        // pages.
        for (int i = 0; i < 60; ++i) raw.InsertRow("key" + std::to_string(i), "string", std::string(400, 'v'));
    }
    // The raw connection was closed by the block above, so the file is complete and no open
    // connection caches its pages.
    std::string bytes = ReadBytes(file);
    // A small file might hold only the first page, and then the loop would damage nothing.
    ASSERT_GT(bytes.size(), 3u * 4096);
    for (std::size_t page = 4096; page < bytes.size(); page += 4096)
        bytes.replace(page, 16, "\xde\xad\xbe\xef garbage!!");
    WriteBytes(file, bytes);
}

// One way of making a database the store must reject. Both UnusableDatabaseTest and LogFilesTest
// take their cases from this type, and make receives a path where nothing exists yet.
struct UnusableDatabase {
    const char* name;
    std::function<void(const fs::path&)> make;
};

// Makes GoogleTest name the case in its output instead of dumping the bytes of the std::function.
void PrintTo(const UnusableDatabase& kind, std::ostream* out) { *out << kind.name; }

class UnusableDatabaseTest : public ::testing::TestWithParam<UnusableDatabase> {
protected:
    TempFolder folder;
};

INSTANTIATE_TEST_SUITE_P(
    Kinds, UnusableDatabaseTest,
    ::testing::Values(
        UnusableDatabase{"GarbageBytes", WriteGarbage},
        UnusableDatabase{"OtherLayout", [](const fs::path& f) { WriteDatabase(f, "CREATE TABLE prefs(key, value)"); }},
        UnusableDatabase{"MissingColumnConstraint",
                         [](const fs::path& f) { WriteDatabase(f, "CREATE TABLE prefs(key TEXT, kind TEXT, value)"); }},
        UnusableDatabase{"ForeignTables", [](const fs::path& f) { WriteDatabase(f, "CREATE TABLE scores(a, b)"); }},
        UnusableDatabase{"DamagedPages", WriteDamagedDatabase},
        UnusableDatabase{"Directory", [](const fs::path& f) { fs::create_directory(f); }}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_P(UnusableDatabaseTest, IsMovedAsideAndTheStoreStartsEmpty) {
    const fs::path file = folder.database();
    GetParam().make(file);
    // The Directory case has no bytes to compare, so the checks below ask only that a directory
    // was moved.
    const bool isFile = fs::is_regular_file(file);
    const std::string oldBytes = isFile ? ReadBytes(file) : "";

    // The capture starts after the bad database is made, so the single entry expected below comes
    // from the open.
    LogCapture log;
    std::string error;
    auto store = SettingsStore::Open(folder.path(), &error);
    ASSERT_NE(store, nullptr) << error;

    std::vector<fs::path> moved = MovedAsideDatabases(folder.path());
    ASSERT_EQ(moved.size(), 1u);
    if (isFile)
        EXPECT_EQ(ReadBytes(moved[0]), oldBytes);
    else
        EXPECT_TRUE(fs::is_directory(moved[0]));
    ASSERT_EQ(log.entries().size(), 1u);
    const LogEntry& warning = log.entries()[0];
    EXPECT_EQ(warning.level, LogLevel::Warning);
    // The warning names both the old and the new path, so whoever reads it can find the data that
    // was set aside.
    EXPECT_NE(warning.message.find(Quoted(file)), std::string::npos) << warning.message;
    EXPECT_NE(warning.message.find(Quoted(moved[0])), std::string::npos) << warning.message;
    EXPECT_EQ(warning.message.find('\n'), std::string::npos) << warning.message;

    EXPECT_EQ(store->ToJson(), "{}");
    store->SetInt("coins", 10);
    store.reset();
    // The fresh database must be accepted on the next open: were it rejected as well, coins would
    // be lost and a second file would appear aside.
    store = SettingsStore::Open(folder.path(), &error);
    ASSERT_NE(store, nullptr) << error;
    EXPECT_EQ(store->GetInt("coins", 0), 10);
    EXPECT_EQ(MovedAsideDatabases(folder.path()).size(), 1u);
}

TEST(SettingsStoreRecoveryTest, ASecondDamagedDatabaseDoesNotReplaceTheFirst) {
    TempFolder folder;
    WriteBytes(folder.database(), "first garbage, long enough to not be a database header at all");
    ASSERT_NE(SettingsStore::Open(folder.path(), nullptr), nullptr);
    // Overwrites the fresh database that the first open left in place. Both opens can fall within
    // one second, so a name built from the time alone could collide.
    WriteBytes(folder.database(), "second garbage, also long enough to not be a database header");
    ASSERT_NE(SettingsStore::Open(folder.path(), nullptr), nullptr);

    std::vector<fs::path> moved = MovedAsideDatabases(folder.path());
    ASSERT_EQ(moved.size(), 2u);
    std::vector<std::string> contents = {ReadBytes(moved[0]), ReadBytes(moved[1])};
    // The order in which the files are listed says nothing about which was moved first, so the
    // contents are sorted before comparing.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents[0], "first garbage, long enough to not be a database header at all");
    EXPECT_EQ(contents[1], "second garbage, also long enough to not be a database header");
}

TEST(SettingsStoreRecoveryTest, NamesAlreadyTakenAreNeverReused) {
    TempFolder folder;
    const std::string db = folder.database().string();
    const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));
    std::vector<std::string> decoys;
    // Three seconds are covered because the clock may advance between this reading and the open.
    for (std::int64_t second = now; second <= now + 2; ++second) {
        // At second 1000, for example, this takes progress.db.corrupt-1000 itself and claims
        // progress.db.corrupt-1000-1 through a leftover log, so neither the plain name nor its
        // first numbered variant is free.
        const std::string name = db + ".corrupt-" + std::to_string(second);
        decoys.push_back(name);             // an earlier moved-aside database
        decoys.push_back(name + "-1-wal");  // a log whose database is gone still claims its name
    }
    // Each decoy contains its own name, so one that was overwritten or exchanged with another is
    // noticed.
    for (const std::string& decoy : decoys) WriteBytes(decoy, "decoy " + decoy);
    WriteGarbage(db);

    ASSERT_NE(SettingsStore::Open(folder.path(), nullptr), nullptr);
    for (const std::string& decoy : decoys) EXPECT_EQ(ReadBytes(decoy), "decoy " + decoy);
    std::vector<fs::path> moved = MovedAsideDatabases(folder.path());
    // Three decoy databases and the one just moved. The -wal decoys are not counted as databases.
    ASSERT_EQ(moved.size(), 4u);
    const std::string expected = std::string(5000, '\x5a') + "not a database";
    // Exactly one file holds the garbage, so it was moved whole and not copied over a decoy.
    EXPECT_EQ(std::count_if(moved.begin(), moved.end(), [&](const fs::path& p) { return ReadBytes(p) == expected; }),
              1);
}

// A write-ahead-log database whose pages are damaged; its header is intact, so SQLite does open it.
void WriteDamagedWalDatabase(const fs::path& file) {
    WriteDamagedDatabase(file);
    RawDatabase raw(file);
    // The mode is written to the file's header, so a later open treats a -wal file beside the
    // database as its log.
    ASSERT_EQ(raw.Exec("PRAGMA journal_mode = WAL"), SQLITE_OK);
}

// No fixture folder here: the body creates its own and places all three files in it.
class LogFilesTest : public ::testing::TestWithParam<UnusableDatabase> {};

INSTANTIATE_TEST_SUITE_P(Kinds, LogFilesTest,
                         ::testing::Values(UnusableDatabase{"GarbageBytes", WriteGarbage},
                                           UnusableDatabase{"DamagedPages", WriteDamagedWalDatabase}),
                         [](const auto& test) { return std::string(test.param.name); });

// The old log is evidence, and left in place SQLite would replay it into the fresh database.
TEST_P(LogFilesTest, MoveWithTheirDatabaseUntouched) {
    TempFolder folder;
    const std::string db = folder.database().string();
    GetParam().make(db);
    const std::string oldLog = "old log " + std::string(100, 'w');
    // Written after make, so these bytes replace any log the raw connection may have left. They
    // are not a valid log, which is no matter, since they are only compared.
    WriteBytes(db + "-wal", oldLog);
    WriteBytes(db + "-shm", "old index");

    auto store = SettingsStore::Open(folder.path(), nullptr);
    ASSERT_NE(store, nullptr);
    std::vector<fs::path> moved = MovedAsideDatabases(folder.path());
    ASSERT_EQ(moved.size(), 1u);
    // The log must match byte for byte, while for the index only its presence is checked, as
    // SQLite may rewrite that file when it opens a WAL database.
    EXPECT_EQ(ReadBytes(moved[0].string() + "-wal"), oldLog);
    EXPECT_TRUE(fs::exists(moved[0].string() + "-shm"));
    EXPECT_EQ(store->ToJson(), "{}");
    store->SetInt("coins", 4);
    // The fresh database now writes under the same -wal name the old log had, and the reopen below
    // proves that the two do not mix.
    store->Save();
    store.reset();
    EXPECT_EQ(SettingsStore::Open(folder.path(), nullptr)->GetInt("coins", 0), 4);
}

TEST(SettingsStoreRecoveryTest, AnEmptyFileIsAnEmptyDatabaseNotDamage) {
    TempFolder folder;
    // SQLite treats a file of zero length as a new database, so there is nothing to preserve and
    // nothing to warn about.
    WriteBytes(folder.database(), "");
    LogCapture log;
    auto store = SettingsStore::Open(folder.path(), nullptr);
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(log.entries().empty());
    EXPECT_TRUE(MovedAsideDatabases(folder.path()).empty());
}

TEST(SettingsStoreRecoveryTest, MissingFoldersAreCreated) {
    TempFolder folder;
    // None of the three levels exists yet, so creating just the last one would fail.
    const fs::path nested = folder.path() / "a" / "b" / "bellybash";
    std::string error;
    auto store = SettingsStore::Open(nested, &error);
    ASSERT_NE(store, nullptr) << error;
    EXPECT_TRUE(fs::is_regular_file(nested / "progress.db"));
}

// A database held by another process is healthy: it must be left alone, not moved aside.
TEST(SettingsStoreRecoveryTest, ADatabaseLockedByAnotherProcessIsLeftAlone) {
    TempFolder folder;
    SettingsStore::Open(folder.path(), nullptr)->SetInt("coins", 8);
    std::string error;
    {
        RawDatabase holder(folder.database());
        // In WAL mode BEGIN EXCLUSIVE still lets other connections read. The exclusive locking
        // mode, set before the first access, shuts readers out too, so the open cannot even
        // inspect the schema.
        ASSERT_EQ(holder.Exec("PRAGMA locking_mode = EXCLUSIVE"), SQLITE_OK);
        ASSERT_EQ(holder.Exec("BEGIN EXCLUSIVE"), SQLITE_OK);
        EXPECT_EQ(SettingsStore::Open(folder.path(), &error), nullptr);
        EXPECT_NE(error.find("in use"), std::string::npos) << error;
        // Being unable to read a locked file must not be mistaken for damage, or a second running
        // copy would set aside the first one's progress.
        EXPECT_TRUE(MovedAsideDatabases(folder.path()).empty());
    }
    // The holder closed at the end of the block, and its lock went with it.
    auto store = SettingsStore::Open(folder.path(), &error);
    ASSERT_NE(store, nullptr) << error;
    EXPECT_EQ(store->GetInt("coins", 0), 8);
}

// make prepares the obstacle inside temp and returns the path to pass to Open, which need not
// exist.
struct UnusableFolder {
    const char* name;
    std::function<fs::path(const fs::path& temp)> make;
};

void PrintTo(const UnusableFolder& kind, std::ostream* out) { *out << kind.name; }

class UnusableFolderTest : public ::testing::TestWithParam<UnusableFolder> {};

INSTANTIATE_TEST_SUITE_P(Kinds, UnusableFolderTest,
                         ::testing::Values(UnusableFolder{"UnderARegularFile",
                                                          [](const fs::path& temp) {
                                                              WriteBytes(temp / "file", "x");
                                                              // The parent is a regular file, so this folder can
                                                              // be neither found nor created.
                                                              return temp / "file" / "data";
                                                          }},
                                           UnusableFolder{"IsARegularFile",
                                                          [](const fs::path& temp) {
                                                              WriteBytes(temp / "file", "x");
                                                              return temp / "file";
                                                          }},
                                           UnusableFolder{"Empty", [](const fs::path&) { return fs::path(); }}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_P(UnusableFolderTest, IsRefusedWithOneSentence) {
    TempFolder temp;
    const fs::path dataDir = GetParam().make(temp.path());
    LogCapture log;
    std::string error;
    EXPECT_EQ(SettingsStore::Open(dataDir, &error), nullptr);
    // An ASSERT, because back() on an empty string is undefined.
    ASSERT_FALSE(error.empty());
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    EXPECT_EQ(error.back(), '.') << error;
    // Searching for an empty string succeeds at position 0, so for the empty path this check would
    // prove nothing.
    if (!dataDir.empty()) {
        EXPECT_NE(error.find(dataDir.string()), std::string::npos) << error;
    }
    EXPECT_EQ(ReadBytes(temp.path() / "file"), dataDir.empty() ? "" : "x");  // left as it was
    EXPECT_EQ(SettingsStore::Open(dataDir, nullptr), nullptr);               // no error pointer: still safe
}

TEST(SettingsStoreRecoveryTest, AReadOnlyFolderIsRefused) {
    // Permission bits do not hold root back, so the open would succeed and the test would fail for
    // no reason.
    if (geteuid() == 0) GTEST_SKIP() << "root writes to read-only folders";
    TempFolder temp;
    // Mode 0500 lets the owner list and enter the folder but not create a file in it.
    fs::permissions(temp.path(), fs::perms::owner_read | fs::perms::owner_exec);
    std::string error;
    EXPECT_EQ(SettingsStore::Open(temp.path(), &error), nullptr);
    EXPECT_NE(error.find("not writable"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine
