#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace engine::storetest {

namespace fs = std::filesystem;

// A fresh folder under the test temp dir, removed with everything in it afterwards.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const fs::path& path() const { return path_; }
    fs::path database() const { return path_ / "progress.db"; }

private:
    fs::path path_;
};

std::string ReadBytes(const fs::path& file);
void WriteBytes(const fs::path& file, std::string_view bytes);
// The moved-aside databases in the folder (not their -wal or -shm files), sorted.
std::vector<fs::path> MovedAsideDatabases(const fs::path& folder);

// A value to put in a row as is, whatever the row's kind says.
using RawValue = std::variant<std::int64_t, double, std::string, std::vector<unsigned char>>;

// A second, direct connection to a database file, to craft rows or watch what the store wrote.
class RawDatabase {
public:
    explicit RawDatabase(const fs::path& file);
    ~RawDatabase();
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;

    // Runs fixed SQL (no values in it); returns the SQLite result code.
    int Exec(std::string_view sql);
    // First column of the first row, or `fallback` when there is none.
    std::int64_t QueryInt(std::string_view sql, std::int64_t fallback = -1);
    std::string QueryText(std::string_view sql);
    void InsertRow(std::string_view key, std::string_view kind, const RawValue& value);

private:
    sqlite3* db_ = nullptr;
};

// The table as the store creates it.
inline constexpr std::string_view kPrefsTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, "
    "kind TEXT NOT NULL CHECK (kind IN ('int','float','string')), value NOT NULL)";

}  // namespace engine::storetest
