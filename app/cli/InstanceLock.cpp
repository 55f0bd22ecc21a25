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

std::string CannotLock(const std::filesystem::path& dataDir, const std::string& why) {
    return "Cannot lock the data folder " + Quoted(dataDir) + ": " + why + ".";
}

std::string InUse(const std::filesystem::path& dataDir) {
    return "Another bellybash is already using the data folder " + Quoted(dataDir) +
           "; close it first or pass another --data-dir.";
}

// The folder itself cannot be deleted while the store is in it, unlike the lock file. A file system
// that cannot lock folders (NFS takes flock only on files open for writing) relies on the file.
bool LockFolder(const std::filesystem::path& dataDir, int* fd, std::string* error) {
    *fd = open(dataDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (*fd < 0) {
        *error = CannotLock(dataDir, std::strerror(errno));
        return false;
    }
    if (flock(*fd, LOCK_EX | LOCK_NB) == 0) return true;
    const int why = errno;
    close(*fd);
    *fd = -1;
    if (why != EWOULDBLOCK) return true;
    *error = InUse(dataDir);
    return false;
}

}  // namespace

std::unique_ptr<InstanceLock> InstanceLock::Acquire(const std::filesystem::path& dataDir, std::string* error) {
    if (!engine::PrepareDataFolder(dataDir, error)) return nullptr;
    int folderFd = -1;
    if (!LockFolder(dataDir, &folderFd, error)) return nullptr;
    std::unique_ptr<InstanceLock> lock(new InstanceLock(folderFd));
    const std::filesystem::path file = dataDir / kLockName;
    // Non-blocking and no symlinks: whatever sits in the lock file's place must not stall the start.
    const int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0644);
    if (fd < 0) {
        *error = CannotLock(dataDir, std::strerror(errno));
        return nullptr;
    }
    lock->fileFd_ = fd;
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        *error = CannotLock(dataDir, Quoted(file) + " is not a regular file");
        return nullptr;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int why = errno;
        *error = why == EWOULDBLOCK ? InUse(dataDir) : CannotLock(dataDir, std::strerror(why));
        return nullptr;
    }
    return lock;
}

InstanceLock::~InstanceLock() {
    if (fileFd_ >= 0) close(fileFd_);
    if (folderFd_ >= 0) close(folderFd_);
}
