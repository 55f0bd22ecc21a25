/*
 * Puts a SQLite VFS in front of the default one, so that writes fail with SQLITE_FULL once the
 * files together would pass a set capacity. Open wraps each real file in a DiskFile, and the file
 * methods forward to the real one, with writes, truncations and size hints asking Grow first.
 * SQLite's callbacks find the disk through the static TinyDisk::current, so only one can be in use
 * at a time.
 */
#include "tests/support/TinyDisk.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

namespace {

// Our file in front of the real one, which SQLite allocates right behind it (szOsFile).
struct DiskFile {
    // Must stay the first member: SQLite only knows the sqlite3_file, and Of casts that pointer
    // back to the whole struct.
    sqlite3_file base;
    sqlite3_file* real;
    std::string* path;  // empty for temporary files, which are not counted
};

DiskFile* Of(sqlite3_file* file) { return reinterpret_cast<DiskFile*>(file); }
const sqlite3_io_methods* RealMethods(sqlite3_file* file) { return Of(file)->real->pMethods; }

// When no disk is current, or the file has no name, calls pass straight through without a limit.
bool Counted(sqlite3_file* file) { return TinyDisk::current != nullptr && !Of(file)->path->empty(); }

// SQLite frees the file's own memory but not the path string, so it is deleted here whatever the
// real close returns. The recorded size stays, since a closed file still takes up space.
int Close(sqlite3_file* file) {
    const int rc = RealMethods(file)->xClose(Of(file)->real);
    delete Of(file)->path;
    return rc;
}

int Read(sqlite3_file* file, void* out, int amount, sqlite3_int64 offset) {
    return RealMethods(file)->xRead(Of(file)->real, out, amount, offset);
}

int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    // Only the end of the write matters, so rewriting bytes inside the file costs nothing. The
    // check comes before the real write, so a refused one leaves the file untouched.
    if (Counted(file) && !TinyDisk::current->Grow(*Of(file)->path, offset + amount)) return SQLITE_FULL;
    return RealMethods(file)->xWrite(Of(file)->real, data, amount, offset);
}

int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    // A truncate can also lengthen a file, which needs room; a shorter size passes Grow unchanged
    // and is recorded below, once the real truncate has succeeded.
    if (Counted(file) && !TinyDisk::current->Grow(*Of(file)->path, size)) return SQLITE_FULL;
    const int rc = RealMethods(file)->xTruncate(Of(file)->real, size);
    if (rc == SQLITE_OK && Counted(file)) TinyDisk::current->Resize(*Of(file)->path, size);
    return rc;
}

int Sync(sqlite3_file* file, int flags) { return RealMethods(file)->xSync(Of(file)->real, flags); }
int FileSize(sqlite3_file* file, sqlite3_int64* size) { return RealMethods(file)->xFileSize(Of(file)->real, size); }
int Lock(sqlite3_file* file, int level) { return RealMethods(file)->xLock(Of(file)->real, level); }
int Unlock(sqlite3_file* file, int level) { return RealMethods(file)->xUnlock(Of(file)->real, level); }
int CheckReservedLock(sqlite3_file* file, int* out) {
    return RealMethods(file)->xCheckReservedLock(Of(file)->real, out);
}

// The size hint carries the expected size of the whole file, not an increase, which is the form
// Grow takes.
int FileControl(sqlite3_file* file, int op, void* arg) {
    // The pager grows the database ahead of a checkpoint through this hint: it takes space too.
    if (op == SQLITE_FCNTL_SIZE_HINT && Counted(file) &&
        !TinyDisk::current->Grow(*Of(file)->path, *static_cast<sqlite3_int64*>(arg)))
        return SQLITE_FULL;
    return RealMethods(file)->xFileControl(Of(file)->real, op, arg);
}

int SectorSize(sqlite3_file* file) { return RealMethods(file)->xSectorSize(Of(file)->real); }
int DeviceCharacteristics(sqlite3_file* file) { return RealMethods(file)->xDeviceCharacteristics(Of(file)->real); }
// The shared memory used by WAL mode is forwarded without being counted.
int ShmMap(sqlite3_file* file, int page, int size, int extend, void volatile** out) {
    return RealMethods(file)->xShmMap(Of(file)->real, page, size, extend, out);
}
int ShmLock(sqlite3_file* file, int offset, int n, int flags) {
    return RealMethods(file)->xShmLock(Of(file)->real, offset, n, flags);
}
void ShmBarrier(sqlite3_file* file) { RealMethods(file)->xShmBarrier(Of(file)->real); }
int ShmUnmap(sqlite3_file* file, int deleteFlag) { return RealMethods(file)->xShmUnmap(Of(file)->real, deleteFlag); }

// The entries are positional. Version 2 ends with ShmUnmap; the two null slots belong to version
// 3, the memory-mapped access that SQLite therefore does not use.
const sqlite3_io_methods kMethods = {
    2,
    Close,
    Read,
    Write,
    Truncate,
    Sync,
    FileSize,
    Lock,
    Unlock,
    CheckReservedLock,
    FileControl,
    SectorSize,
    DeviceCharacteristics,
    ShmMap,
    ShmLock,
    ShmBarrier,
    ShmUnmap,
    nullptr,
    nullptr,
};

// Forwarded calls must pass this VFS, not ours, because the real one may read its own fields from
// that argument.
sqlite3_vfs* Real(sqlite3_vfs* vfs) { return static_cast<sqlite3_vfs*>(vfs->pAppData); }

int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    DiskFile* f = Of(file);
    // SQLite closes a file whose pMethods is set even after a failed open. Null until the real
    // open succeeds keeps Close away from a path not yet made.
    f->base.pMethods = nullptr;
    f->real = reinterpret_cast<sqlite3_file*>(f + 1);
    const int rc = Real(vfs)->xOpen(Real(vfs), name, f->real, flags, outFlags);
    if (rc != SQLITE_OK) return rc;
    f->path = new std::string(name != nullptr ? name : "");
    f->base.pMethods = &kMethods;
    sqlite3_int64 size = 0;
    // An existing file starts with its present size; otherwise rewriting its old bytes would be
    // charged as growth.
    if (Counted(file) && f->real->pMethods->xFileSize(f->real, &size) == SQLITE_OK)
        TinyDisk::current->Resize(*f->path, size);
    return SQLITE_OK;
}

int Delete(sqlite3_vfs* vfs, const char* name, int syncDir) {
    const int rc = Real(vfs)->xDelete(Real(vfs), name, syncDir);
    // The file's space is given back only after the real delete has worked.
    if (rc == SQLITE_OK && TinyDisk::current != nullptr) TinyDisk::current->Forget(name);
    return rc;
}

int Access(sqlite3_vfs* vfs, const char* name, int flags, int* out) {
    return Real(vfs)->xAccess(Real(vfs), name, flags, out);
}
int FullPathname(sqlite3_vfs* vfs, const char* name, int size, char* out) {
    return Real(vfs)->xFullPathname(Real(vfs), name, size, out);
}
void* DlOpen(sqlite3_vfs* vfs, const char* name) { return Real(vfs)->xDlOpen(Real(vfs), name); }
void DlError(sqlite3_vfs* vfs, int size, char* out) { Real(vfs)->xDlError(Real(vfs), size, out); }
// A function that returns a pointer to a void(void) function, the shape xDlSym needs.
void (*DlSym(sqlite3_vfs* vfs, void* handle, const char* symbol))(void) {
    return Real(vfs)->xDlSym(Real(vfs), handle, symbol);
}
void DlClose(sqlite3_vfs* vfs, void* handle) { Real(vfs)->xDlClose(Real(vfs), handle); }
int Randomness(sqlite3_vfs* vfs, int size, char* out) { return Real(vfs)->xRandomness(Real(vfs), size, out); }
int Sleep(sqlite3_vfs* vfs, int micros) { return Real(vfs)->xSleep(Real(vfs), micros); }
int CurrentTime(sqlite3_vfs* vfs, double* out) { return Real(vfs)->xCurrentTime(Real(vfs), out); }
int GetLastError(sqlite3_vfs* vfs, int size, char* out) { return Real(vfs)->xGetLastError(Real(vfs), size, out); }
int CurrentTimeInt64(sqlite3_vfs* vfs, sqlite3_int64* out) { return Real(vfs)->xCurrentTimeInt64(Real(vfs), out); }

// Static because SQLite keeps the pointer it is given at registration rather than a copy; each new
// disk fills it afresh.
sqlite3_vfs tinyDiskVfs{};

}  // namespace

TinyDisk* TinyDisk::current = nullptr;

// The default VFS is looked up before ours is registered, or the lookup would find ours and
// forward to itself.
TinyDisk::TinyDisk(std::int64_t capacity) : real_(sqlite3_vfs_find(nullptr)), capacity_(capacity) {
    EXPECT_EQ(current, nullptr) << "one tiny disk at a time";
    current = this;
    tinyDiskVfs = sqlite3_vfs{};
    tinyDiskVfs.iVersion = 2;
    // SQLite allocates this much per open file: our struct, then the real file that Open places at
    // f + 1.
    tinyDiskVfs.szOsFile = static_cast<int>(sizeof(DiskFile)) + real_->szOsFile;
    tinyDiskVfs.mxPathname = real_->mxPathname;
    tinyDiskVfs.zName = "tinydisk";
    tinyDiskVfs.pAppData = real_;
    tinyDiskVfs.xOpen = Open;
    tinyDiskVfs.xDelete = Delete;
    tinyDiskVfs.xAccess = Access;
    tinyDiskVfs.xFullPathname = FullPathname;
    tinyDiskVfs.xDlOpen = DlOpen;
    tinyDiskVfs.xDlError = DlError;
    tinyDiskVfs.xDlSym = DlSym;
    tinyDiskVfs.xDlClose = DlClose;
    tinyDiskVfs.xRandomness = Randomness;
    tinyDiskVfs.xSleep = Sleep;
    tinyDiskVfs.xCurrentTime = CurrentTime;
    tinyDiskVfs.xGetLastError = GetLastError;
    tinyDiskVfs.xCurrentTimeInt64 = CurrentTimeInt64;
    // The 1 makes it the default, so databases opened without naming a VFS use it too.
    EXPECT_EQ(sqlite3_vfs_register(&tinyDiskVfs, 1), SQLITE_OK);
}

TinyDisk::~TinyDisk() {
    sqlite3_vfs_unregister(&tinyDiskVfs);
    // Makes the earlier VFS the default again for whatever opens next.
    sqlite3_vfs_register(real_, 1);
    current = nullptr;
}

std::int64_t TinyDisk::used() const {
    std::int64_t total = 0;
    for (const auto& [file, size] : sizes_) total += size;
    return total;
}

// Takes the file's new end, not an amount, and charges only the difference. With capacity 10000,
// 8000 used and this file at 4096, an end of 5000 adds 904 and fits, while 7000 adds 2904 and is
// refused. Reaching the capacity exactly is allowed. A file not seen before starts at 0.
bool TinyDisk::Grow(const std::string& file, std::int64_t end) {
    std::int64_t& size = sizes_[file];
    if (end <= size) return true;
    if (used() + (end - size) > capacity_) {
        // A refusal is counted and leaves the recorded size as it was.
        ++refused_;
        return false;
    }
    size = end;
    return true;
}
