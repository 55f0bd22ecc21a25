/*
 * Streams a game's input to a file while the game runs, and decides beforehand whether the target
 * path may be used. The header goes out as the file is opened, then the lines of each frame, then
 * the trailer, all with text built in RecordingFile.cpp. They share one write method with a
 * failure flag that stays set, which is looked at after the header and again at the end.
 */
#include "app/recording/Recorder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "engine/core/Input.h"
#include "engine/core/Screen.h"

namespace {

const char* KindOf(mode_t mode) {
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "something else";
}

std::string NotARegularFile(const std::string& path, mode_t mode) {
    return "cannot write the recording " + path + ": it is " + KindOf(mode) + ", not a regular file";
}

// Whether the file already holds a recording, which a new one may replace.
bool HoldsARecording(const std::filesystem::path& path) {
    const std::string magic = std::string("# ") + kRecordingMagic + "\n";
    std::ifstream in(path, std::ios::binary);
    std::string start(magic.size(), '\0');
    // A file shorter than the magic line leaves the stream in a failed state, as does one that did
    // not open, so both count as no recording.
    in.read(start.data(), static_cast<std::streamsize>(start.size()));
    return in && start == magic;
}

}  // namespace

std::string RecordingTargetProblem(const std::string& path, const std::filesystem::path& dataDir) {
    struct stat target {};
    if (stat(path.c_str(), &target) != 0) return {};  // a new file; opening it says what is wrong
    if (!S_ISREG(target.st_mode)) return NotARegularFile(path, target.st_mode);
    std::error_code ec;
    // A data folder that is missing or unreadable sets ec and ends the loop, which refuses
    // nothing.
    for (std::filesystem::directory_iterator it(dataDir, ec), end; !ec && it != end; it.increment(ec)) {
        struct stat own {};
        // Device and inode are compared instead of names, so a symlink, a hard link or another
        // spelling of the path is recognised too.
        if (stat(it->path().c_str(), &own) != 0 || own.st_dev != target.st_dev || own.st_ino != target.st_ino) continue;
        if (HoldsARecording(it->path())) return {};
        return "cannot write the recording " + path + ": it is the game's own " + it->path().filename().string() +
               " in its data folder";
    }
    return {};
}

std::unique_ptr<Recorder> Recorder::Open(const std::string& path, const RecordingHeader& header, std::string* error) {
    if (struct stat info{}; stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        *error = NotARegularFile(path, info.st_mode);
        return nullptr;
    }
    // Non-blocking and not truncated: a FIFO that appeared since cannot block, and nothing is
    // emptied before it is known to be a regular file.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0) {
        *error = "cannot write the recording " + path + ": " + std::strerror(errno);
        return nullptr;
    }
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || ftruncate(fd, 0) != 0) {
        *error = S_ISREG(info.st_mode) ? "cannot write the recording " + path : NotARegularFile(path, info.st_mode);
        close(fd);
        return nullptr;
    }
    // From here the recorder owns fd: the null return below destroys it, and its destructor closes
    // the file.
    std::unique_ptr<Recorder> recorder(new Recorder(path, fd, header.screenWidth, header.screenHeight));
    recorder->Write(RecordingHeaderText(header));
    if (recorder->failed_) {
        *error = "cannot write the recording " + path;
        return nullptr;
    }
    return recorder;
}

Recorder::~Recorder() { close(fd_); }

// write may take only part of the text, so the loop goes on from there: after 300 of 1000 bytes it
// offers the other 700. A call interrupted by a signal is retried. Once failed_ is set, later
// calls write nothing.
void Recorder::Write(const std::string& text) {
    std::size_t done = 0;
    while (!failed_ && done < text.size()) {
        const ssize_t n = write(fd_, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            failed_ = true;
        else
            done += static_cast<std::size_t>(n);
    }
}

void Recorder::Frame(std::int64_t frame, const engine::InputState& input, const engine::ScreenState& screen) {
    // A resized window moves the layout: the replay's hit tests need the new size from this frame.
    if (screen.width != width_ || screen.height != height_) {
        width_ = screen.width;
        height_ = screen.height;
        Write(RecordedScreenLine(frame, width_, height_));
    }
    // The y of these events is flipped with the current height, so a new screen line has to stand
    // before them.
    if (!input.queued().empty() || !input.queuedKeys().empty() || !input.queuedPad().empty())
        Write(RecordedEventLines(frame, input.queued(), screen.height, input.queuedKeys(), input.queuedPad()));
}

bool Recorder::Finish(std::int64_t frames, std::string* error) {
    // After an earlier failure this writes nothing, so one look at failed_ answers for the whole
    // recording.
    Write(RecordingTrailerText(frames));
    if (!failed_) return true;
    *error = "cannot write the recording " + path_ + " (disk full?)";
    return false;
}
