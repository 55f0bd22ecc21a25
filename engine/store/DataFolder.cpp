#include "engine/store/DataFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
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

// Renames `file` (when present) and its -wal and -shm files to "<file>.<tag>-<unix seconds>[-N]",
// never replacing anything; returns the new name of `file`.
std::optional<fs::path> MoveAside(const fs::path& file, const char* tag, std::string* error) {
    const std::string base = file.string() + "." + tag + "-" + std::to_string(std::time(nullptr));
    for (int attempt = 0; attempt < kMaxNameAttempts; ++attempt) {
        std::string target = attempt == 0 ? base : base + "-" + std::to_string(attempt);
        if (!NameIsFree(target)) continue;
        if (Exists(file) && !RenameNoReplace(file, target)) {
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

}  // namespace

bool PrepareDataFolder(const fs::path& folder, std::string* error) {
    if (folder.empty()) {
        *error = "The data folder path is empty.";
        return false;
    }
    // Every call takes an error code: an over-long name must give a sentence, not an exception.
    std::error_code ec;
    fs::create_directories(folder, ec);
    std::error_code statError;
    const bool isDirectory = fs::is_directory(folder, statError);
    if (!isDirectory) {
        const std::error_code& why = ec ? ec : statError;
        std::string reason = why ? why.message() : "it is not a directory";
        *error = "Cannot use the data folder " + Quoted(folder) + ": " + reason + ".";
        return false;
    }
    if (access(folder.c_str(), W_OK | X_OK) != 0) {
        *error =
            "Cannot use the data folder " + Quoted(folder) + ": it is not writable (" + std::strerror(errno) + ").";
        return false;
    }
    return true;
}

std::optional<fs::path> MoveDatabaseAside(const fs::path& file, std::string* error) {
    return MoveAside(file, "corrupt", error);
}

std::optional<fs::path> MoveOrphanLogsAside(const fs::path& file, std::string* error) {
    error->clear();
    bool any = false;
    for (const char* suffix : kCompanionSuffixes) any = any || Exists(file.string() + suffix);
    if (!any || Exists(file)) return std::nullopt;
    std::optional<fs::path> moved = MoveAside(file, "orphan", error);
    if (!moved) return std::nullopt;
    for (const char* suffix : kCompanionSuffixes)
        if (Exists(moved->string() + suffix)) return fs::path(moved->string() + suffix);
    return moved;
}

std::optional<std::string> NonRegularKind(const fs::path& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) return std::nullopt;
    if (S_ISREG(info.st_mode)) return std::nullopt;
    if (S_ISDIR(info.st_mode)) return "a directory";
    if (S_ISFIFO(info.st_mode)) return "a FIFO";
    if (S_ISSOCK(info.st_mode)) return "a socket";
    if (S_ISCHR(info.st_mode)) return "a character device";
    if (S_ISBLK(info.st_mode)) return "a block device";
    return "a special file";
}

}  // namespace engine
