/*
 * Runs a burst effect on game time: Play starts it, LateUpdate passes the frame's time to
 * Simulate, and Simulate ends a burst by emitting the next or calling Stop. Emit refills a single
 * particle list, so bursts never overlap. Disabling the component clears the effect, and enabling
 * it starts one only with `playOnAwake`.
 */
#include "engine/graphics/ParticleEffect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/ContentRandom.h"
#include "engine/core/GameObject.h"
#include "engine/core/StableHash.h"
#include "engine/core/Time.h"

namespace engine {

void ParticleEffect::Play() {
    if (!isActiveAndEnabled()) return;
    ++playCount_;
    playing_ = true;
    elapsed_ = 0.0f;
    burstIndex_ = 0;
    Emit();
}

void ParticleEffect::Stop() {
    playing_ = false;
    elapsed_ = 0.0f;
    particles_.clear();
}

void ParticleEffect::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleEffect::OnDisable() { Stop(); }

void ParticleEffect::LateUpdate() {
    if (playing_) Simulate(Time::deltaTime());
}

void ParticleEffect::Emit() {
    const std::uint64_t base = seed != 0 ? seed : StableHash(gameObject().name);
    // The play count sits in the high 32 bits and the burst index in the low ones, so replays and
    // loops vary the pattern without one count cancelling the other.
    ContentRandom random(base ^ (static_cast<std::uint64_t>(playCount_) << 32) ^
                         static_cast<std::uint64_t>(burstIndex_));
    const glm::vec3 origin = transform().position();
    const int count = std::clamp(burstCount, 0, 4096);
    const float life = std::max(duration, 0.01f);
    particles_.clear();
    particles_.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Directions over the upper hemisphere, a little more up than sideways.
        const float azimuth = random.Range(0.0f, 2.0f * std::numbers::pi_v<float>);
        const float up = random.Range(0.2f, 1.0f);
        // Makes `dir` unit length: an `up` of 0.6 gives a `side` of 0.8. As `up` stays within 0.2
        // to 1, the root is of a non-negative number.
        const float side = std::sqrt(1.0f - up * up);
        const glm::vec3 dir(side * std::cos(azimuth), up, side * std::sin(azimuth));
        particles_.push_back({origin, dir * startSpeed * random.Range(0.6f, 1.0f), 0.0f,
                              life * random.Range(0.6f, 1.0f), startSize * random.Range(0.7f, 1.3f), startColor});
    }
}

void ParticleEffect::Simulate(float deltaTime) {
    if (!playing_ || deltaTime <= 0.0f) return;
    elapsed_ += deltaTime;
    for (Particle& p : particles_) {
        p.age += deltaTime;
        // Velocity changes before position, so gravity already bends the path in the same step;
        // swapping the lines would alter every trajectory.
        p.velocity.y -= gravity * deltaTime;
        p.position += p.velocity * deltaTime;
        const float left = p.lifetime > 0.0f ? 1.0f - p.age / p.lifetime : 0.0f;
        p.color.a = startColor.a * std::clamp(left, 0.0f, 1.0f);
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (elapsed_ < duration) return;
    if (loop && duration > 0.0f) {
        // Carries the overshoot into the next burst so that looping keeps its rhythm: with a
        // duration of 1, an elapsed 1.05 restarts at 0.05.
        elapsed_ = std::fmod(elapsed_, duration);
        ++burstIndex_;
        Emit();
    } else {
        Stop();
    }
}

}  // namespace engine
