#pragma once
#include <atomic>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

// A decoded mono sound, shared read-only between sources (std::shared_ptr<const AudioClip>).
// Samples are floats in [-1, 1].
//
// A clip made by code can wait to be drawn: its length is known at once (the audio model's clock
// needs only that), and its samples are drawn the first time anyone asks for them. Headless runs
// never ask, so they never pay for synthesis.
class AudioClip {
public:
    using Draw = std::function<std::vector<float>()>;

    // A sample rate below 1 becomes 22050.
    AudioClip(std::string name, int sampleRate, std::vector<float> samples);
    // Samples drawn on first use; `draw` is trimmed or padded with silence to `sampleCount`.
    AudioClip(std::string name, int sampleRate, std::size_t sampleCount, Draw draw);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    // Draws the samples on the first call.
    const std::vector<float>& samples() const;
    std::size_t sampleCount() const { return sampleCount_; }
    // Whether the samples exist yet.
    bool drawn() const { return drawn_.load(std::memory_order_acquire); }
    // Seconds at normal pitch.
    float length() const { return static_cast<float>(sampleCount_) / static_cast<float>(sampleRate_); }

private:
    std::string name_;
    int sampleRate_;
    std::size_t sampleCount_;
    mutable Draw draw_;
    mutable std::once_flag drawOnce_;
    mutable std::vector<float> samples_;
    mutable std::atomic<bool> drawn_{false};
};

}  // namespace engine
