#pragma once
#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// One prepared statement, prepared once and run many times. Text is bound without copying, so
// every run clears its bindings before returning.
class SqliteStatement {
public:
    SqliteStatement() = default;
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Returns the SQLite result code (SQLITE_OK on success).
    int Prepare(sqlite3* db, std::string_view sql);

    void BindText(int index, std::string_view text);
    void BindInt(int index, std::int64_t value);
    void BindDouble(int index, double value);

    // Steps once: SQLITE_ROW while rows remain, then SQLITE_DONE or an error code.
    int Step();
    // Runs to completion and makes the statement ready for its next use; returns SQLITE_DONE on success.
    int Run();
    void Reset();

    // Column access for the current row (valid after Step returned SQLITE_ROW).
    int ColumnType(int column) const;
    std::int64_t ColumnInt(int column) const;
    double ColumnDouble(int column) const;
    std::string ColumnText(int column) const;

private:
    sqlite3_stmt* statement_ = nullptr;
};

}  // namespace engine
