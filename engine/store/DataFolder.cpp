#include "engine/store/DataFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm"};
constexpr int kMaxNameAttempts = 100;

// Built by appending: GCC 12 gives a false -Wrestrict for "'" + string at -O2.
std::string Quoted(const fs::path& path) {
    std::string quoted = "'";
    quoted += path.string();
    quoted += '\'';
    return quoted;
}

bool Exists(const fs::path& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

// Renames without ever replacing `to`; errno is EEXIST when `to` is taken.
bool RenameNoReplace(const fs::path& from, const fs::path& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // The file system cannot refuse to replace by itself; nothing else writes this folder meanwhile.
    if (Exists(to)) {
        errno = EEXIST;
        return false;
    }
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool NameIsFree(const std::string& candidate) {
    if (Exists(candidate)) return false;
    for (const char* suffix : kCompanionSuffixes)
        if (Exists(candidate + suffix)) return false;
    return true;
}

}  // namespace

bool PrepareDataFolder(const fs::path& folder, std::string* error) {
    if (folder.empty()) {
        *error = "The data folder path is empty.";
        return false;
    }
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (!fs::is_directory(folder)) {
        std::string reason = ec ? ec.message() : "it is not a directory";
        *error = "Cannot use the data folder " + Quoted(folder) + ": " + reason + ".";
        return false;
    }
    if (access(folder.c_str(), W_OK | X_OK) != 0) {
        *error = "Cannot use the data folder " + Quoted(folder) + ": it is not writable (" +
                 std::strerror(errno) + ").";
        return false;
    }
    return true;
}

std::optional<fs::path> MoveDatabaseAside(const fs::path& file, std::string* error) {
    const std::string base = file.string() + ".corrupt-" + std::to_string(std::time(nullptr));
    for (int attempt = 0; attempt < kMaxNameAttempts; ++attempt) {
        std::string target = attempt == 0 ? base : base + "-" + std::to_string(attempt);
        if (!NameIsFree(target)) continue;
        if (!RenameNoReplace(file, target)) {
            if (errno == EEXIST) continue;
            *error = "Cannot move aside " + Quoted(file) + ": " + std::strerror(errno) + ".";
            return std::nullopt;
        }
        // The log files go too: left behind, SQLite would replay them into the fresh database.
        for (const char* suffix : kCompanionSuffixes) {
            fs::path companion = file.string() + suffix;
            if (Exists(companion) && !RenameNoReplace(companion, target + suffix)) {
                *error = "Cannot move aside " + Quoted(companion) + ": " + std::strerror(errno) + ".";
                return std::nullopt;
            }
        }
        return fs::path(target);
    }
    *error = "Cannot move aside " + Quoted(file) + ": every name tried for it is taken.";
    return std::nullopt;
}

}  // namespace engine
