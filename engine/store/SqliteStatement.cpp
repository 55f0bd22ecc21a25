/*
 * Owns one SQLite statement handle and finalizes it on destruction. After preparing, callers bind
 * values and either run the statement to its end, or step through rows, read columns and reset it
 * themselves. The bind calls return nothing; result codes come from preparing, stepping and
 * running.
 */
#include "engine/store/SqliteStatement.h"

#include <sqlite3.h>

namespace engine {

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

int SqliteStatement::Prepare(sqlite3* db, std::string_view sql) {
    // Frees an earlier statement when the object is prepared again; finalizing null does nothing.
    sqlite3_finalize(statement_);
    statement_ = nullptr;
    return sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &statement_,
                              nullptr);
}

void SqliteStatement::BindText(int index, std::string_view text) {
    // data() of an empty view may be null, which SQLite would bind as NULL rather than "".
    const char* data = text.empty() ? "" : text.data();
    // SQLITE_STATIC makes SQLite keep the caller's pointer, so the text must stay alive and
    // unchanged until Reset.
    sqlite3_bind_text64(statement_, index, data, text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

void SqliteStatement::BindInt(int index, std::int64_t value) { sqlite3_bind_int64(statement_, index, value); }

void SqliteStatement::BindDouble(int index, double value) { sqlite3_bind_double(statement_, index, value); }

int SqliteStatement::Step() { return sqlite3_step(statement_); }

int SqliteStatement::Run() {
    int rc = SQLITE_ROW;
    while (rc == SQLITE_ROW) rc = sqlite3_step(statement_);
    // The code from the last step is already in rc, so an error still reaches the caller after the
    // reset.
    Reset();
    return rc;
}

void SqliteStatement::Reset() {
    sqlite3_reset(statement_);
    // sqlite3_reset alone keeps the bindings, which would leave pointers to text the caller may
    // free.
    sqlite3_clear_bindings(statement_);
}

int SqliteStatement::ColumnType(int column) const { return sqlite3_column_type(statement_, column); }

std::int64_t SqliteStatement::ColumnInt(int column) const { return sqlite3_column_int64(statement_, column); }

double SqliteStatement::ColumnDouble(int column) const { return sqlite3_column_double(statement_, column); }

std::string SqliteStatement::ColumnText(int column) const {
    // Fetched before the size because this call may convert the value to UTF-8. Using the byte
    // count keeps embedded zero bytes.
    const unsigned char* text = sqlite3_column_text(statement_, column);
    int size = sqlite3_column_bytes(statement_, column);
    if (text == nullptr || size <= 0) return {};
    return std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size));
}

}  // namespace engine
