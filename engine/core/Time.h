#pragma once
#include <cstdint>

namespace engine {

struct TimeState {
    double time = 0.0;          // game time since boot, scaled
    double unscaledTime = 0.0;  // real time since boot
    double fixedAccumulator = 0.0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    bool inFixedStep = false;
    std::int64_t frameCount = 0;
};

// Frame time as the game reads it. Inside FixedUpdate, deltaTime is the fixed step.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float timeScale();
    static void SetTimeScale(float scale);
    static double time();
    static double unscaledTime();
    static std::int64_t frameCount();
};

}  // namespace engine
