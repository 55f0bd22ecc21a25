#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/recording/RecordingFile.h"

namespace engine {
struct ScreenState;
}

// Writes a recording as the game runs: the header first, then each frame's screen size when it
// changed and its pointer and key events, and the frame count when the game ends. Written as it
// goes, so even a crashed game leaves its input.
class Recorder {
public:
    // Refuses, with one line, a path that is not a regular file: a FIFO would block the start and
    // a device would swallow the recording. The file is emptied only once it is known to be one.
    static std::unique_ptr<Recorder> Open(const std::string& path, const RecordingHeader& header, std::string* error);
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    void Frame(std::int64_t frame, const engine::InputState& input, const engine::ScreenState& screen);
    bool Finish(std::int64_t frames, std::string* error);

private:
    Recorder(std::string path, int fd, int width, int height)
        : path_(std::move(path)), fd_(fd), width_(width), height_(height) {}
    // Written at once, so a game that crashes leaves every event up to its last frame.
    void Write(const std::string& text);

    std::string path_;
    int fd_;
    bool failed_ = false;  // a write failed (disk full?); said once, at the end
    int width_;            // the screen size last written
    int height_;
};

// Why `path` cannot take a recording of a game whose saved progress is in `dataDir`: it is one of
// the game's own files there (the saved progress, its lock, the analytics; an earlier recording
// kept there may be replaced), or no regular file. Empty when it can.
std::string RecordingTargetProblem(const std::string& path, const std::filesystem::path& dataDir);
