#pragma once
#include <filesystem>
#include <memory>
#include <string>

// Keeps a second game off a data folder while this one uses it: an advisory lock on
// "instance.lock" beside progress.db, held until the object is gone (or the process ends, however
// it ends). Two games writing one store would put each other's older progress back.
class InstanceLock {
public:
    // Prepares the folder and takes the lock; nullptr with *error (one sentence naming the folder)
    // when the folder is unusable or another game holds it.
    static std::unique_ptr<InstanceLock> Acquire(const std::filesystem::path& dataDir, std::string* error);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

private:
    explicit InstanceLock(int fd) : fd_(fd) {}
    int fd_;
};
