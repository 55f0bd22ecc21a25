#include "engine/audio/AudioClip.h"

#include <utility>

namespace engine {

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<float> samples)
    : name_(std::move(name)), sampleRate_(sampleRate > 0 ? sampleRate : 22050), samples_(std::move(samples)) {}

}  // namespace engine
