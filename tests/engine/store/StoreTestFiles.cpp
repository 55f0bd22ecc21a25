/*
 * Gives the store tests a throwaway folder, whole-file reads and writes, and a direct SQLite
 * connection that bypasses the store. A test can damage a file or craft rows before the store
 * opens it, or look at what the store wrote. Trouble in setting up is mostly reported as a test
 * failure instead of an exception, and the test carries on unless it checks for itself.
 */
#include "StoreTestFiles.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace engine::storetest {

TempFolder::TempFolder() {
    std::string pattern = (fs::path(::testing::TempDir()) / "store-XXXXXX").string();
    // mkdtemp replaces the X's in place, so the pattern has to be a writable string and afterwards
    // holds the real path.
    if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed for " << pattern;
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // Owner rights are added back first, since a folder left read-only could not be emptied. The
    // error_code overloads keep the destructor from throwing.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
}

// A file that can't be opened reads as an empty string, just like an empty file.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const fs::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) ADD_FAILURE() << "could not write " << file;
}

std::vector<fs::path> MovedAsideDatabases(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        bool companion = name.ends_with("-wal") || name.ends_with("-shm");
        if (name.starts_with("progress.db.corrupt-") && !companion) found.push_back(entry.path());
    }
    // Directory iteration has no set order, so sorting makes the result repeatable.
    std::sort(found.begin(), found.end());
    return found;
}

RawDatabase::RawDatabase(const fs::path& file) {
    if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) ADD_FAILURE() << "cannot open " << file;
}

RawDatabase::~RawDatabase() { sqlite3_close(db_); }

int RawDatabase::Exec(std::string_view sql) {
    // Copied into a string because sqlite3_exec needs a terminating zero, which a string_view need
    // not have.
    return sqlite3_exec(db_, std::string(sql).c_str(), nullptr, nullptr, nullptr);
}

// The fallback also covers SQL that fails to prepare or run. A NULL in the column is not a missing
// row and reads as 0.
std::int64_t RawDatabase::QueryInt(std::string_view sql, std::int64_t fallback) {
    sqlite3_stmt* statement = nullptr;
    std::int64_t result = fallback;
    if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        result = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    return result;
}

std::string RawDatabase::QueryText(std::string_view sql) {
    sqlite3_stmt* statement = nullptr;
    std::string result;
    if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        // The text belongs to the statement, so it is copied before finalize. Taking the byte
        // count keeps any embedded zeros.
        const unsigned char* text = sqlite3_column_text(statement, 0);
        if (text != nullptr)
            result.assign(reinterpret_cast<const char*>(text),
                          static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
    }
    sqlite3_finalize(statement);
    return result;
}

void RawDatabase::InsertRow(std::string_view key, std::string_view kind, const RawValue& value) {
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(
        sqlite3_prepare_v2(db_, "INSERT INTO prefs(key, kind, value) VALUES (?1, ?2, ?3)", -1, &statement, nullptr),
        SQLITE_OK)
        << sqlite3_errmsg(db_);
    sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    sqlite3_bind_text64(statement, 2, kind.data(), kind.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    // The variant holds one alternative, so exactly one of these four binds runs. The bound type
    // is independent of the kind text, which allows rows whose kind and value disagree.
    if (const auto* i = std::get_if<std::int64_t>(&value)) sqlite3_bind_int64(statement, 3, *i);
    if (const auto* d = std::get_if<double>(&value)) sqlite3_bind_double(statement, 3, *d);
    if (const auto* s = std::get_if<std::string>(&value))
        sqlite3_bind_text64(statement, 3, s->data(), s->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    if (const auto* b = std::get_if<std::vector<unsigned char>>(&value))
        sqlite3_bind_blob64(statement, 3, b->data(), b->size(), SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE) << sqlite3_errmsg(db_);
    sqlite3_finalize(statement);
}

}  // namespace engine::storetest
