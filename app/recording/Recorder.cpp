#include "app/recording/Recorder.h"

#include "engine/core/Input.h"
#include "engine/core/Screen.h"

std::unique_ptr<Recorder> Recorder::Open(const std::string& path, const RecordingHeader& header, std::string* error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << RecordingHeaderText(header);
    out.flush();
    if (!out) {
        *error = "cannot write the recording " + path;
        return nullptr;
    }
    return std::unique_ptr<Recorder>(new Recorder(path, std::move(out), header.screenWidth, header.screenHeight));
}

void Recorder::Frame(std::int64_t frame, const engine::InputState& input, const engine::ScreenState& screen) {
    // A resized window moves the layout: the replay's hit tests need the new size from this frame.
    if (screen.width != width_ || screen.height != height_) {
        width_ = screen.width;
        height_ = screen.height;
        out_ << RecordedScreenLine(frame, width_, height_);
    }
    if (!input.queued().empty() || !input.queuedKeys().empty())
        out_ << RecordedEventLines(frame, input.queued(), screen.height, input.queuedKeys());
    // Flushed each frame, so a game that crashes leaves every event up to its last frame.
    out_.flush();
}

bool Recorder::Finish(std::int64_t frames, std::string* error) {
    out_ << RecordingTrailerText(frames);
    out_.flush();
    if (out_) return true;
    *error = "cannot write the recording " + path_ + " (disk full?)";
    return false;
}
