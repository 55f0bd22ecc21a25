#include "app/cli/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/store/DataFolder.h"

namespace {

constexpr const char* kLockName = "instance.lock";

std::string Quoted(const std::filesystem::path& path) {
    std::string quoted = "'";
    quoted += path.string();
    quoted += '\'';
    return quoted;
}

}  // namespace

std::unique_ptr<InstanceLock> InstanceLock::Acquire(const std::filesystem::path& dataDir, std::string* error) {
    if (!engine::PrepareDataFolder(dataDir, error)) return nullptr;
    const std::filesystem::path file = dataDir / kLockName;
    // Non-blocking and no symlinks: whatever sits in the lock file's place must not stall the start.
    const int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0644);
    if (fd < 0) {
        *error = "Cannot lock the data folder " + Quoted(dataDir) + ": " + std::strerror(errno) + ".";
        return nullptr;
    }
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        *error = "Cannot lock the data folder " + Quoted(dataDir) + ": " + Quoted(file) + " is not a regular file.";
        return nullptr;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int why = errno;
        close(fd);
        *error = why == EWOULDBLOCK
                     ? "Another bellybash is already using the data folder " + Quoted(dataDir) +
                           "; close it first or pass another --data-dir."
                     : "Cannot lock the data folder " + Quoted(dataDir) + ": " + std::strerror(why) + ".";
        return nullptr;
    }
    return std::unique_ptr<InstanceLock>(new InstanceLock(fd));
}

InstanceLock::~InstanceLock() { close(fd_); }
