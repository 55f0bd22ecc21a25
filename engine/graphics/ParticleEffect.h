#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// A burst of particles (pickup pops, hit sparks, upgrade glows). Play() emits `burstCount`
// particles at the object's world position; they fly out, fall and fade over `duration`
// seconds of game time, after which the effect stops (or bursts again when looping).
//
// The pattern is deterministic: it depends only on `seed` (derived from the object's name when
// left at 0) and on how many times the effect has played, never on the game's Random, so
// playing effects does not change the game's random sequence.
class ParticleEffect : public Component {
public:
    struct Particle {
        glm::vec3 position;
        glm::vec3 velocity;
        float age;
        float lifetime;
        float size;
        glm::vec4 color;  // alpha fades to 0 over the lifetime
    };

    float duration = 1.0f;
    int burstCount = 20;
    bool loop = false;
    bool playOnAwake = false;
    float startSpeed = 3.0f;
    float startSize = 0.15f;
    glm::vec4 startColor{1.0f};
    float gravity = 4.0f;  // downward acceleration, m/s^2
    std::uint32_t seed = 0;

    // Restarts the burst. Ignored while the component or its object is inactive.
    void Play();
    // Stops and clears the particles.
    void Stop();
    bool isPlaying() const { return playing_; }
    // Number of Play calls that started a burst: tests and tools read what was shown.
    int playCount() const { return playCount_; }
    float elapsed() const { return elapsed_; }
    const std::vector<Particle>& particles() const { return particles_; }

    // Advances the particles by `deltaTime` seconds; LateUpdate calls it with the frame's game
    // time. Does nothing unless playing.
    void Simulate(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void Emit();

    std::vector<Particle> particles_;
    float elapsed_ = 0.0f;
    int playCount_ = 0;
    int burstIndex_ = 0;
    bool playing_ = false;
};

}  // namespace engine
