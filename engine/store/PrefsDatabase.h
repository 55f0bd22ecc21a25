#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/store/SqliteStatement.h"
#include "engine/store/StoredValue.h"

namespace engine {

// Why opening failed. Only a `damaged` file may be moved aside: one that is `locked` by another
// process, read-only or on a failing disk is healthy and must be left as it is.
struct PrefsOpenFailure {
    std::string reason;
    bool locked = false;
    bool damaged = false;
};

// What an open read from the file: the usable rows, and the keys of rows whose value did not fit their kind.
struct PrefsContents {
    PrefsMap values;
    std::vector<std::string> skippedKeys;
};

// The SQLite side of the settings store: the prefs table in one WAL database file, opened and checked
// (integrity and schema), read once, then written by batched upserts.
class PrefsDatabase {
public:
    // Opens or creates the file. Returns nullptr and fills *failure when it cannot be opened, read,
    // or holds a table layout other than ours.
    static std::unique_ptr<PrefsDatabase> Open(const std::filesystem::path& file, PrefsContents* contents,
                                               PrefsOpenFailure* failure);
    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    // Writes the named keys' values in one transaction; `durable` fsyncs it before returning. On
    // failure nothing is written and *error says why. Every key must be in `values`.
    bool Commit(const KeySet& keys, const PrefsMap& values, bool durable, std::string* error);
    // Every row replaced by `values`, in one durable transaction: all of it or, on failure, none.
    bool ReplaceAll(const PrefsMap& values, std::string* error);
    // Makes earlier non-durable commits durable.
    bool Sync(std::string* error);

private:
    struct Closer {
        void operator()(sqlite3* db) const;
    };
    PrefsDatabase() = default;
    bool Prepare(const std::filesystem::path& file, PrefsContents* contents, PrefsOpenFailure* failure);
    bool CheckIntegrity(PrefsOpenFailure* failure);
    bool CheckOrCreateSchema(PrefsOpenFailure* failure);
    bool PrepareStatements(PrefsOpenFailure* failure);
    bool LoadRows(PrefsContents* contents, PrefsOpenFailure* failure);
    bool Fail(int rc, PrefsOpenFailure* failure) const;
    static bool Damaged(PrefsOpenFailure* failure, std::string reason);
    bool WriteRows(const KeySet& keys, const PrefsMap& values, std::string* error, bool deleteFirst = false);
    std::string LastError() const;

    // Declared first so it closes after every statement below has been finalized.
    std::unique_ptr<sqlite3, Closer> db_;
    SqliteStatement upsert_;
    SqliteStatement deleteAll_;
    SqliteStatement begin_;
    SqliteStatement commit_;
    SqliteStatement rollback_;
    SqliteStatement syncFull_;
    SqliteStatement syncNormal_;
    SqliteStatement checkpoint_;
    SqliteStatement truncateLog_;
    bool unsynced_ = false;
};

}  // namespace engine
