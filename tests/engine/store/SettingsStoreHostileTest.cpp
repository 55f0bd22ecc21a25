// Stores an examiner or a crash leaves behind: odd files in the database's place, foreign rows,
// logs without their database, files the game may not write, names the system refuses.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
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

// Leaves a socket file at the path: bind creates the entry on disk, and closing the descriptor
// does not remove it. Nothing listens on it afterwards.
void MakeSocket(const fs::path& file) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path is a fixed array, so the name must be strictly shorter than it. The copy below
    // writes at most size - 1 bytes into a zeroed struct, which keeps the terminating NUL.
    ASSERT_LT(file.string().size(), sizeof address.sun_path) << "temp path too long for a socket";
    std::strncpy(address.sun_path, file.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << std::strerror(errno);
    close(fd);
}

// Something that is not a regular file where the database or its log belongs.
struct OddFile {
    const char* name;
    const char* suffix;                         // "" for the database itself
    std::function<bool(const fs::path&)> make;  // false: this machine cannot make it
};

// GoogleTest finds this overload by argument lookup and prints the case's name instead of the
// struct's raw bytes.
void PrintTo(const OddFile& kind, std::ostream* out) { *out << kind.name; }

// GoogleTest builds a new fixture for each kind, so no case sees files left by another.
class OddFileTest : public ::testing::TestWithParam<OddFile> {
protected:
    TempFolder folder;
};

INSTANTIATE_TEST_SUITE_P(
    Kinds, OddFileTest,
    ::testing::Values(OddFile{"Fifo", "", [](const fs::path& f) { return mkfifo(f.c_str(), 0644) == 0; }},
                      OddFile{"Socket", "",
                              [](const fs::path& f) {
                                  MakeSocket(f);
                                  // A failed ASSERT inside MakeSocket only returns from that
                                  // function, so success is read back from the disk.
                                  return fs::is_socket(f);
                              }},
                      OddFile{"CharacterDevice", "",
                              [](const fs::path& f) { return mknod(f.c_str(), S_IFCHR | 0644, makedev(1, 3)) == 0; }},
                      OddFile{"FifoWal", "-wal",
                              [](const fs::path& f) {
                                  // The temporary store makes a real database and closes at the
                                  // end of this statement. The -wal name must be free by then, or
                                  // mkfifo fails and the case is skipped.
                                  SettingsStore::Open(f.parent_path(), nullptr)->SetInt("coins", 3);
                                  return mkfifo(f.c_str(), 0644) == 0;
                              }}),
    [](const auto& test) { return std::string(test.param.name); });

// Opened without waiting (a FIFO would block a plain open for ever), moved aside with one line.
TEST_P(OddFileTest, IsMovedAsideWithoutWaiting) {
    // The suffix is joined to the file name as text; the path operator / would look for it inside
    // a folder instead.
    const fs::path odd = folder.database().string() + GetParam().suffix;
    // Making a device node needs privileges, so an ordinary user's run skips that kind instead of
    // failing.
    if (!GetParam().make(odd)) GTEST_SKIP() << "cannot make " << GetParam().name << " here";
    LogCapture log;
    std::string error;
    auto store = SettingsStore::Open(folder.path(), &error);
    ASSERT_NE(store, nullptr) << error;
    // This covers FifoWal too: the database itself is expected aside although only its log is odd.
    EXPECT_EQ(MovedAsideDatabases(folder.path()).size(), 1u);
    ASSERT_EQ(log.entries().size(), 1u);
    EXPECT_NE(log.entries()[0].message.find("not a regular file"), std::string::npos) << log.entries()[0].message;
    store->SetInt("coins", 5);
    store.reset();
    EXPECT_EQ(SettingsStore::Open(folder.path(), &error)->GetInt("coins", 0), 5);
}

TEST(SettingsStoreHostileTest, ARowOfAnUnknownKindIsSkippedAlone) {
    TempFolder folder;
    // The store is a temporary, so it commits and closes at the semicolon, before the raw
    // connection opens the file.
    SettingsStore::Open(folder.path(), nullptr)->SetInt("coins", 40);
    {
        RawDatabase raw(folder.database());
        // SQLite would otherwise enforce the table's CHECK constraints and could reject the
        // foreign kind. The setting belongs to this connection alone.
        ASSERT_EQ(raw.Exec("PRAGMA ignore_check_constraints = ON"), SQLITE_OK);
        // The key carries an escape byte that begins a terminal colour sequence, so a log line
        // printing it raw would reach the terminal as a command.
        raw.InsertRow("odd\x1b[31m", "blob", std::int64_t{1});
    }
    LogCapture log;
    std::string error;
    auto store = SettingsStore::Open(folder.path(), &error);
    ASSERT_NE(store, nullptr) << error;
    // One bad row does not count as damage: the database stays in place and its other rows load.
    EXPECT_TRUE(MovedAsideDatabases(folder.path()).empty());
    EXPECT_EQ(store->GetInt("coins", 0), 40);
    ASSERT_EQ(log.entries().size(), 1u);
    const std::string& line = log.entries()[0].message;
    EXPECT_NE(line.find("skipped 1 row"), std::string::npos) << line;
    EXPECT_EQ(line.find('\x1b'), std::string::npos) << "control characters are escaped: " << line;
}

TEST(SettingsStoreHostileTest, LogFilesWithoutTheirDatabaseAreKeptAside) {
    TempFolder folder;
    const std::string wal = folder.database().string() + "-wal";
    const std::string shm = folder.database().string() + "-shm";
    // The two files differ in length and letter, so the loop below can tell if their contents were
    // swapped or cut.
    WriteBytes(wal, std::string(4000, 'w'));
    WriteBytes(shm, std::string(100, 's'));
    LogCapture log;
    std::string error;
    auto store = SettingsStore::Open(folder.path(), &error);
    ASSERT_NE(store, nullptr) << error;
    ASSERT_EQ(log.entries().size(), 1u);
    int kept = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.path())) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with("progress.db.orphan-")) continue;
        ++kept;
        EXPECT_EQ(ReadBytes(entry.path()), name.ends_with("-wal") ? std::string(4000, 'w') : std::string(100, 's'));
        // The single warning has to name the kept log by its full path; the index file is checked
        // for its contents only.
        if (name.ends_with("-wal")) {
            EXPECT_NE(log.entries()[0].message.find(entry.path().string()), std::string::npos);
        }
    }
    // Without this count the loop would pass even if nothing had been kept.
    EXPECT_EQ(kept, 2);
}

// Runs `check` as an ordinary user in a child process (root may write anything); its exit code
// is the number of failed checks.
void ExpectAsUser(const std::function<int()>& check) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group goes first, because a process that has given up root may no longer change it.
        // Exit code 100 lies well above the counts the checks return, which reach 3 at most.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(100);
        // _exit skips destructors and exit handlers, so the test's cleanup and reporting run in
        // the parent alone.
        _exit(check());
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_NE(WEXITSTATUS(status), 100) << "could not become an ordinary user";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "failed checks in the child";
}

// A healthy database the game may not write is never moved aside: the open says why and stops.
TEST(SettingsStoreHostileTest, AReadOnlyDatabaseIsRefusedAndKept) {
    TempFolder folder;
    SettingsStore::Open(folder.path(), nullptr)->SetInt("coins", 12);
    const std::string before = ReadBytes(folder.database());
    // The folder is opened to everyone so that the database's own mode is the one obstacle the
    // child meets.
    fs::permissions(folder.path(), fs::perms::all);
    fs::permissions(folder.database(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    ExpectAsUser([&] {
        std::string error;
        // Failures are added up for the exit code, since an EXPECT in the child would not reach
        // the parent's results. A store that opened without a message and moved nothing gives 1 +
        // 1 + 0 = 2.
        const bool refused = SettingsStore::Open(folder.path(), &error) == nullptr;
        return (refused ? 0 : 1) + (error.find("Progress cannot be saved") != std::string::npos ? 0 : 1) +
               (MovedAsideDatabases(folder.path()).empty() ? 0 : 1);
    });
    EXPECT_EQ(ReadBytes(folder.database()), before);
}

TEST(SettingsStoreHostileTest, AReadOnlyFolderIsRefusedAsAnOrdinaryUser) {
    TempFolder folder;
    SettingsStore::Open(folder.path(), nullptr)->SetInt("coins", 12);
    // Mode 0755 lets a child that gave up root enter the folder but not create files there, as a
    // write-ahead log needs.
    fs::permissions(folder.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                       fs::perms::others_read | fs::perms::others_exec);
    // The file itself is writable, so a refusal has to come from the folder.
    fs::permissions(folder.database(), fs::perms::all);
    ExpectAsUser([&] {
        std::string error;
        const bool refused = SettingsStore::Open(folder.path(), &error) == nullptr;
        return (refused ? 0 : 1) + (error.find("not writable") != std::string::npos ? 0 : 1) +
               (MovedAsideDatabases(folder.path()).empty() ? 0 : 1);
    });
}

// Names the system refuses give one sentence, never an exception.
TEST(SettingsStoreHostileTest, OverLongFolderNamesAreRefusedWithOneSentence) {
    TempFolder temp;
    std::string deep = temp.path().string();
    while (deep.size() < 5000) deep += "/" + std::string(200, 'd');
    // The first path has one component of 300 characters, over the usual limit of 255. The second
    // has components of 200, each acceptable, but at 5000 or more in total it exceeds Linux's
    // limit of 4096 for a path.
    for (const fs::path& dataDir : {temp.path() / std::string(300, 'x'), fs::path(deep)}) {
        std::string error;
        EXPECT_EQ(SettingsStore::Open(dataDir, &error), nullptr);
        EXPECT_NE(error.find("Cannot use the data folder"), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace engine
