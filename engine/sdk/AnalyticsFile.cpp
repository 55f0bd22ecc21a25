#include "engine/sdk/AnalyticsFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <utility>

#include "engine/log/Log.h"
#include "engine/sdk/SdkJson.h"

namespace engine {
namespace {

// How many of the bytes were written: all of them, or fewer when writing failed.
std::size_t WriteAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    return done;
}

}  // namespace

AnalyticsFile::AnalyticsFile(std::filesystem::path file, std::uintmax_t rotateBytes)
    : path_(std::move(file)), rotateBytes_(rotateBytes) {
    if (!path_.empty() && !Open()) Failed("cannot be opened for appending");
}

AnalyticsFile::~AnalyticsFile() {
    if (fd_ >= 0) close(fd_);
}

bool AnalyticsFile::Open() {
    // Non-blocking: a FIFO in the file's place must never stall the game.
    fd_ = open(path_.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0644);
    if (fd_ < 0) return false;
    // A line left unfinished (a crash, a write that failed) is ended, so ours start on their own.
    struct stat info {};
    char last = '\n';
    if (fstat(fd_, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0 &&
        pread(fd_, &last, 1, info.st_size - 1) == 1 && last != '\n' && WriteAll(fd_, "\n") != 1) {
        close(fd_);
        fd_ = -1;
        return false;
    }
    return true;
}

bool AnalyticsFile::Append(std::string_view line) {
    if (path_.empty()) return false;
    std::string whole(line);
    whole += '\n';
    waiting_.push_back(std::move(whole));
    if (waiting_.size() > kMaxWaitingLines) {
        waiting_.pop_front();
        ++dropped_;
    }
    if (fd_ < 0 && !Open()) {
        Failed("cannot be opened for appending");
        return false;
    }
    return WriteWaiting();
}

bool AnalyticsFile::RotateBefore(std::size_t bytes) {
    struct stat info {};
    if (fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size == 0 ||
        static_cast<std::uintmax_t>(info.st_size) + bytes <= rotateBytes_)
        return true;
    const std::filesystem::path old = path_.string() + ".1";
    close(fd_);
    fd_ = -1;
    // One older file is kept; when it cannot be moved this file grows on, said once.
    if (std::rename(path_.c_str(), old.c_str()) != 0) {
        Log::Warning("Analytics file " + SdkJsonString(path_.string()) + " could not be moved to " +
                     SdkJsonString(old.string()) + "; it is no longer kept small.");
        rotateBytes_ = UINTMAX_MAX;
    }
    return Open();
}

bool AnalyticsFile::WriteWaiting() {
    while (!waiting_.empty()) {
        if (!RotateBefore(waiting_.front().size())) {
            Failed("cannot be opened for appending");
            return false;
        }
        struct stat before {};
        const bool regular = fstat(fd_, &before) == 0 && S_ISREG(before.st_mode);
        const std::string& next = waiting_.front();
        if (WriteAll(fd_, next) < next.size()) {
            // A line cut short is cut off again where the file allows it, else ended at the next open.
            if (regular && ftruncate(fd_, before.st_size) != 0) {
                Log::Info("Analytics file " + SdkJsonString(path_.string()) + ": a line cut short stays in it.");
            }
            close(fd_);
            fd_ = -1;
            Failed("could not be written");
            return false;
        }
        waiting_.pop_front();
    }
    if (failing_) {
        Log::Info("Analytics file " + SdkJsonString(path_.string()) + " is written again" +
                  (dropped_ > 0 ? "; " + std::to_string(dropped_) + " older line(s) could not wait and were dropped"
                                : std::string()) +
                  ".");
        failing_ = false;
        dropped_ = 0;
    }
    return true;
}

void AnalyticsFile::Failed(const char* what) {
    if (failing_) return;
    failing_ = true;
    Log::Warning("Analytics file " + SdkJsonString(path_.string()) + " " + what +
                 "; analytics are kept in memory and the file is tried again at the next event.");
}

}  // namespace engine
