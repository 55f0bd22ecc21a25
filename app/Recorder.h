#pragma once
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/RecordingFile.h"

// Writes a recording as the game runs: the header first, then each frame's pointer events, and
// the frame count when the game ends. Written as it goes, so even a crashed game leaves its input.
class Recorder {
public:
    static std::unique_ptr<Recorder> Open(const std::string& path, const RecordingHeader& header, std::string* error);

    void Frame(std::int64_t frame, const engine::InputState& input, int screenHeight);
    bool Finish(std::int64_t frames, std::string* error);

private:
    Recorder(std::string path, std::ofstream out) : path_(std::move(path)), out_(std::move(out)) {}
    std::string path_;
    std::ofstream out_;
};
