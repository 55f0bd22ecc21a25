#pragma once
#include <cstdint>
#include <fstream>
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
    static std::unique_ptr<Recorder> Open(const std::string& path, const RecordingHeader& header, std::string* error);

    void Frame(std::int64_t frame, const engine::InputState& input, const engine::ScreenState& screen);
    bool Finish(std::int64_t frames, std::string* error);

private:
    Recorder(std::string path, std::ofstream out, int width, int height)
        : path_(std::move(path)), out_(std::move(out)), width_(width), height_(height) {}
    std::string path_;
    std::ofstream out_;
    int width_;  // the screen size last written
    int height_;
};
