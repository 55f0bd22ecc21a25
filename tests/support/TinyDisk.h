#pragma once
#include <cstdint>
#include <map>
#include <string>

struct sqlite3_vfs;

// A small disk for SQLite, without root or a real file system: while it lives it is the default
// VFS, and the files SQLite opens through it (database, log, journal) share `capacity` bytes. A
// write that would grow them past that fails as a full disk does (SQLITE_FULL); shrinking or
// deleting a file gives its space back. One at a time.
class TinyDisk {
public:
    explicit TinyDisk(std::int64_t capacity);
    ~TinyDisk();
    TinyDisk(const TinyDisk&) = delete;
    TinyDisk& operator=(const TinyDisk&) = delete;

    // Another program filling the disk, or freeing it: the space SQLite's files may take in all.
    void SetCapacity(std::int64_t capacity) { capacity_ = capacity; }
    std::int64_t used() const;
    // Writes refused for lack of space so far.
    int refusedWrites() const { return refused_; }

    // For the VFS callbacks.
    static TinyDisk* current;
    bool Grow(const std::string& file, std::int64_t end);
    void Resize(const std::string& file, std::int64_t size) { sizes_[file] = size; }
    void Forget(const std::string& file) { sizes_.erase(file); }
    sqlite3_vfs* real() const { return real_; }

private:
    sqlite3_vfs* real_;
    std::int64_t capacity_;
    std::map<std::string, std::int64_t> sizes_;  // by path, for the files opened through the disk
    int refused_ = 0;
};
