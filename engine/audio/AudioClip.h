#pragma once
#include <string>
#include <vector>

namespace engine {

// A decoded mono sound, shared read-only between sources (std::shared_ptr<const AudioClip>).
// Samples are floats in [-1, 1].
class AudioClip {
public:
    // A sample rate below 1 becomes 22050.
    AudioClip(std::string name, int sampleRate, std::vector<float> samples);

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    const std::vector<float>& samples() const { return samples_; }
    std::size_t sampleCount() const { return samples_.size(); }
    // Seconds at normal pitch.
    float length() const { return static_cast<float>(samples_.size()) / static_cast<float>(sampleRate_); }

private:
    std::string name_;
    int sampleRate_;
    std::vector<float> samples_;
};

}  // namespace engine
