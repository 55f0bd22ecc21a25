#include "engine/store/PrefsDatabase.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "engine/store/DataFolder.h"
#include "engine/store/StoredValueCodec.h"

namespace engine {
namespace {

// Opening may wait a while for another process; a frame commit must not stall the game loop for long.
constexpr int kOpenBusyTimeoutMs = 2000;
constexpr int kCommitBusyTimeoutMs = 100;

// The log is folded back into the database before it outgrows this many bytes (SQLite's default
// is 1000 pages, about 4 MB), and a log that grew further while folding was held up is cut back to
// it. Each fold costs three fsyncs; a frame's commit rewrites one whole page, so a new file gets
// small pages: more commits fit in the same log between two folds.
constexpr int kLogBytes = 262144;
constexpr int kNewFilePageBytes = 1024;
// Each page in the log carries a 24-byte frame header; the log starts with a 32-byte header.
constexpr int kLogFrameHeaderBytes = 24;
constexpr int kLogHeaderBytes = 32;

// Every SQLite database file starts with these 16 bytes, the terminating NUL included.
constexpr char kHeader[] = "SQLite format 3";

constexpr std::string_view kCreateTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, "
    "kind TEXT NOT NULL CHECK (kind IN ('int','float','string')), value NOT NULL)";

constexpr std::string_view kUpsert =
    "INSERT INTO prefs(key, kind, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";

struct ExpectedColumn {
    std::string_view name;
    std::string_view type;
    bool primaryKey;
};
constexpr ExpectedColumn kColumns[] = {{"key", "TEXT", true}, {"kind", "TEXT", false}, {"value", "", false}};

// A file that is neither empty nor starts like an SQLite database is refused before SQLite opens it,
// so neither it nor its -wal and -shm files are touched before they are moved aside. Opened without
// blocking: a FIFO or device in the file's place must never stall the game.
bool LooksLikeDatabase(const std::filesystem::path& file) {
    const int fd = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return true;  // missing or unreadable: let SQLite report it
    struct stat info {};
    char header[sizeof kHeader - 1] = {};
    ssize_t got = 0;
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        while (got < static_cast<ssize_t>(sizeof header)) {
            const ssize_t n = read(fd, header + got, sizeof header - static_cast<std::size_t>(got));
            if (n <= 0) break;
            got += n;
        }
    }
    close(fd);
    if (got == 0) return true;
    return got == static_cast<ssize_t>(sizeof header) &&
           std::string_view(header, sizeof header) == std::string_view(kHeader, sizeof header);
}

// The database and its log files must be plain files; anything else in their place is damage.
std::optional<std::string> NonRegularFile(const std::filesystem::path& file) {
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const std::filesystem::path path = file.string() + suffix;
        if (std::optional<std::string> kind = NonRegularKind(path))
            return (*suffix ? path.filename().string() + " is " : "it is ") + *kind + ", not a regular file";
    }
    return std::nullopt;
}

// Damage SQLite itself finds; anything else (read-only, no space, I/O) says nothing about the file.
bool IsDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

bool IsLocked(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

}  // namespace

void PrefsDatabase::Closer::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

std::unique_ptr<PrefsDatabase> PrefsDatabase::Open(const std::filesystem::path& file, PrefsContents* contents,
                                                   PrefsOpenFailure* failure) {
    std::unique_ptr<PrefsDatabase> database(new PrefsDatabase());
    if (!database->Prepare(file, contents, failure)) return nullptr;
    return database;
}

PrefsDatabase::~PrefsDatabase() = default;

std::string PrefsDatabase::LastError() const { return db_ ? sqlite3_errmsg(db_.get()) : "out of memory"; }

bool PrefsDatabase::Fail(int rc, PrefsOpenFailure* failure) const {
    failure->reason = db_ ? LastError() : sqlite3_errstr(rc);
    failure->locked = IsLocked(rc);
    failure->damaged = IsDamage(rc);
    return false;
}

bool PrefsDatabase::Damaged(PrefsOpenFailure* failure, std::string reason) {
    failure->reason = std::move(reason);
    failure->damaged = true;
    return false;
}

bool PrefsDatabase::Prepare(const std::filesystem::path& file, PrefsContents* contents, PrefsOpenFailure* failure) {
    if (std::optional<std::string> odd = NonRegularFile(file)) return Damaged(failure, *odd);
    if (!LooksLikeDatabase(file)) return Damaged(failure, "it is not an SQLite database");
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db_.reset(raw);
    if (rc != SQLITE_OK) return Fail(rc, failure);
    // Until the file has passed every check, closing must not fold its log into it.
    sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (sqlite3_db_readonly(db_.get(), "main") == 1) {
        failure->reason = "the file can only be opened read-only";
        return false;
    }
    sqlite3_busy_timeout(db_.get(), kOpenBusyTimeoutMs);
    // Our writes always bind a valid kind, and a row of a kind we do not know is skipped on
    // reading: such a row must not make the integrity check condemn the whole file.
    SqliteStatement skipChecks;
    if ((rc = skipChecks.Prepare(db_.get(), "PRAGMA ignore_check_constraints=ON")) != SQLITE_OK ||
        (rc = skipChecks.Run()) != SQLITE_DONE)
        return Fail(rc, failure);
    // Read-only checks first: a damaged file is moved aside as it was found.
    if (!CheckIntegrity(failure) || !CheckOrCreateSchema(failure)) return false;

    SqliteStatement journalMode;
    if ((rc = journalMode.Prepare(db_.get(), "PRAGMA journal_mode=WAL")) != SQLITE_OK) return Fail(rc, failure);
    if ((rc = journalMode.Step()) != SQLITE_ROW) return Fail(rc, failure);
    if (journalMode.ColumnText(0) != "wal") {
        failure->reason = "the file system does not support write-ahead logging";
        return false;
    }
    journalMode.Reset();
    SqliteStatement pageSize;
    if ((rc = pageSize.Prepare(db_.get(), "PRAGMA page_size")) != SQLITE_OK) return Fail(rc, failure);
    if ((rc = pageSize.Step()) != SQLITE_ROW) return Fail(rc, failure);
    const int foldPages =
        std::max(1, (kLogBytes - kLogHeaderBytes) / (static_cast<int>(pageSize.ColumnInt(0)) + kLogFrameHeaderBytes));
    pageSize.Reset();
    for (const std::string& pragma : {"PRAGMA wal_autocheckpoint=" + std::to_string(foldPages),
                                      "PRAGMA journal_size_limit=" + std::to_string(kLogBytes)}) {
        SqliteStatement setting;
        if ((rc = setting.Prepare(db_.get(), pragma)) != SQLITE_OK || (rc = setting.Run()) != SQLITE_DONE)
            return Fail(rc, failure);
    }

    if (!PrepareStatements(failure) || !LoadRows(contents, failure)) return false;
    if ((rc = syncNormal_.Run()) != SQLITE_DONE) return Fail(rc, failure);
    sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    sqlite3_busy_timeout(db_.get(), kCommitBusyTimeoutMs);
    return true;
}

bool PrefsDatabase::CheckIntegrity(PrefsOpenFailure* failure) {
    SqliteStatement check;
    int rc = check.Prepare(db_.get(), "PRAGMA integrity_check(1)");
    if (rc != SQLITE_OK) return Fail(rc, failure);
    if ((rc = check.Step()) != SQLITE_ROW) return Fail(rc, failure);
    std::string verdict = check.ColumnText(0);
    if (verdict != "ok") {
        // The report spans lines; the log wants one.
        std::replace(verdict.begin(), verdict.end(), '\n', ' ');
        return Damaged(failure, "integrity check failed: " + verdict);
    }
    return true;
}

bool PrefsDatabase::CheckOrCreateSchema(PrefsOpenFailure* failure) {
    SqliteStatement tables;
    int rc = tables.Prepare(db_.get(), "SELECT count(*) FROM sqlite_schema");
    if (rc != SQLITE_OK) return Fail(rc, failure);
    if ((rc = tables.Step()) != SQLITE_ROW) return Fail(rc, failure);
    const bool empty = tables.ColumnInt(0) == 0;
    tables.Reset();  // the page size of a new file is only taken outside a read
    if (empty) {
        SqliteStatement pageSize, create;
        if ((rc = pageSize.Prepare(db_.get(), "PRAGMA page_size=" + std::to_string(kNewFilePageBytes))) != SQLITE_OK ||
            (rc = pageSize.Run()) != SQLITE_DONE)
            return Fail(rc, failure);
        if ((rc = create.Prepare(db_.get(), kCreateTable)) != SQLITE_OK) return Fail(rc, failure);
        if ((rc = create.Run()) != SQLITE_DONE) return Fail(rc, failure);
        return true;
    }

    SqliteStatement columns;
    if ((rc = columns.Prepare(db_.get(), "SELECT name, type, \"notnull\", pk FROM pragma_table_info('prefs')")) !=
        SQLITE_OK)
        return Fail(rc, failure);
    std::size_t count = 0;
    bool matches = true;
    while ((rc = columns.Step()) == SQLITE_ROW) {
        if (count < std::size(kColumns)) {
            const ExpectedColumn& expected = kColumns[count];
            matches = matches && columns.ColumnText(0) == expected.name && columns.ColumnText(1) == expected.type &&
                      columns.ColumnInt(2) == 1 && (columns.ColumnInt(3) != 0) == expected.primaryKey;
        }
        ++count;
    }
    if (rc != SQLITE_DONE) return Fail(rc, failure);
    if (!matches || count != std::size(kColumns))
        return Damaged(failure, count == 0 ? "it has no prefs table" : "its prefs table has another layout");
    return true;
}

bool PrefsDatabase::PrepareStatements(PrefsOpenFailure* failure) {
    // The kind CHECK stays in the table for other writers; ours always binds a valid kind, and
    // compiling the check into the upsert costs an ephemeral b-tree per row (about half a commit),
    // so the checks stay off as Prepare left them.
    int rc = SQLITE_OK;
    const std::pair<SqliteStatement*, std::string_view> statements[] = {
        {&upsert_, kUpsert},
        {&deleteAll_, "DELETE FROM prefs"},
        {&begin_, "BEGIN"},
        {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
        {&syncFull_, "PRAGMA synchronous=FULL"},
        {&syncNormal_, "PRAGMA synchronous=NORMAL"},
        {&checkpoint_, "PRAGMA wal_checkpoint(PASSIVE)"},
        {&truncateLog_, "PRAGMA wal_checkpoint(TRUNCATE)"},
    };
    for (const auto& [statement, sql] : statements) {
        if ((rc = statement->Prepare(db_.get(), sql)) != SQLITE_OK) return Fail(rc, failure);
    }
    return true;
}

bool PrefsDatabase::LoadRows(PrefsContents* contents, PrefsOpenFailure* failure) {
    SqliteStatement rows;
    int rc = rows.Prepare(db_.get(), "SELECT key, kind, value FROM prefs");
    if (rc != SQLITE_OK) return Fail(rc, failure);
    while ((rc = rows.Step()) == SQLITE_ROW) {
        std::string key = rows.ColumnText(0);
        StoredValue value;
        if (DecodeStoredValue(rows, 2, rows.ColumnText(1), &value))
            contents->values.insert_or_assign(std::move(key), std::move(value));
        else
            contents->skippedKeys.push_back(std::move(key));
    }
    if (rc != SQLITE_DONE) return Fail(rc, failure);
    return true;
}

bool PrefsDatabase::Commit(const KeySet& keys, const PrefsMap& values, bool durable, std::string* error) {
    if (durable && syncFull_.Run() != SQLITE_DONE) {
        *error = LastError();
        return false;
    }
    bool written = WriteRows(keys, values, error);
    if (durable) syncNormal_.Run();
    if (written) unsynced_ = !durable;
    return written;
}

bool PrefsDatabase::ReplaceAll(const PrefsMap& values, std::string* error) {
    if (syncFull_.Run() != SQLITE_DONE) {
        *error = LastError();
        return false;
    }
    KeySet keys;
    for (const auto& [key, value] : values) keys.insert(key);
    const bool written = WriteRows(keys, values, error, true);
    syncNormal_.Run();
    if (written) unsynced_ = false;
    return written;
}

bool PrefsDatabase::WriteRows(const KeySet& keys, const PrefsMap& values, std::string* error, bool deleteFirst) {
    bool ok = begin_.Run() == SQLITE_DONE;
    if (ok && deleteFirst) ok = deleteAll_.Run() == SQLITE_DONE;
    for (auto key = keys.begin(); ok && key != keys.end(); ++key) {
        const StoredValue& value = values.find(*key)->second;
        upsert_.BindText(1, *key);
        upsert_.BindText(2, KindName(KindOf(value)));
        BindStoredValue(upsert_, 3, value);
        ok = upsert_.Run() == SQLITE_DONE;
    }
    ok = ok && commit_.Run() == SQLITE_DONE;
    if (ok) return true;
    // Read the message before the rollback replaces it.
    *error = LastError();
    const int rc = sqlite3_errcode(db_.get());
    if (sqlite3_get_autocommit(db_.get()) == 0) rollback_.Run();
    // On a full disk the log itself may hold the space the next attempt needs: fold it into the
    // database and empty it. Another process's lock would only make this wait too.
    if (!IsLocked(rc)) truncateLog_.Run();
    return false;
}

bool PrefsDatabase::Sync(std::string* error) {
    if (!unsynced_) return true;
    if (checkpoint_.Run() != SQLITE_DONE) {
        *error = LastError();
        return false;
    }
    unsynced_ = false;
    return true;
}

}  // namespace engine
