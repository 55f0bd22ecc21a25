#pragma once
#include <filesystem>
#include <memory>
#include <string>

// Keeps a second game off a data folder while this one uses it: advisory locks on the folder
// itself and on "instance.lock" beside progress.db, held until the object is gone (or the process
// ends, however it ends). Two games writing one store would put each other's older progress back.
// Deleting the lock file under a running game does not let a second one in: the folder stays locked.
class InstanceLock {
public:
    // Prepares the folder and takes the lock; nullptr with *error (one sentence naming the folder)
    // when the folder is unusable or another game holds it.
    static std::unique_ptr<InstanceLock> Acquire(const std::filesystem::path& dataDir, std::string* error);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

private:
    explicit InstanceLock(int folderFd) : folderFd_(folderFd) {}
    int folderFd_;  // -1 where the file system cannot lock folders
    int fileFd_ = -1;
};
