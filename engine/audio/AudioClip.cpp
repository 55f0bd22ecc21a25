/*
 * Holds a clip's samples, either handed over whole or drawn once on demand through samples(),
 * while the length is fixed at construction in both cases.
 */
#include "engine/audio/AudioClip.h"

#include <utility>

namespace engine {
namespace {

int ValidRate(int sampleRate) { return sampleRate > 0 ? sampleRate : 22050; }

}  // namespace

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<float> samples)
    : name_(std::move(name)),
      sampleRate_(ValidRate(sampleRate)),
      sampleCount_(samples.size()),
      samples_(std::move(samples)) {
    // Uses up the once flag, so samples() returns the given data and never reaches the resize.
    std::call_once(drawOnce_, [] {});
    drawn_.store(true, std::memory_order_release);
}

AudioClip::AudioClip(std::string name, int sampleRate, std::size_t sampleCount, Draw draw)
    : name_(std::move(name)), sampleRate_(ValidRate(sampleRate)), sampleCount_(sampleCount), draw_(std::move(draw)) {}

const std::vector<float>& AudioClip::samples() const {
    std::call_once(drawOnce_, [this] {
        if (draw_) samples_ = draw_();
        // The length was promised before drawing; the clock of every source relies on it.
        samples_.resize(sampleCount_, 0.0f);
        draw_ = nullptr;
        // Pairs with the acquire in drawn(): whoever reads true also sees the filled samples_.
        drawn_.store(true, std::memory_order_release);
    });
    return samples_;
}

}  // namespace engine
