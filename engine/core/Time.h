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
// The getters are read by every component every frame, so they are inline reads of the running
// engine's clock rather than calls through the engine.
class Time {
public:
    static float deltaTime() {
        const TimeState& t = State();
        return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
    }
    static float unscaledDeltaTime() { return State().unscaledDeltaTime; }
    static float fixedDeltaTime() { return State().fixedDeltaTime; }
    static void SetFixedDeltaTime(float seconds);
    static float timeScale() { return State().timeScale; }
    static void SetTimeScale(float scale);
    static double time() { return State().time; }
    static double unscaledTime() { return State().unscaledTime; }
    static std::int64_t frameCount() { return State().frameCount; }

private:
    friend class Engine;  // points the clock at itself while it exists

    static TimeState& State() {
        if (!state_) [[unlikely]]
            NoEngine();
        return *state_;
    }
    [[noreturn]] static void NoEngine();

    static inline TimeState* state_ = nullptr;
};

}  // namespace engine
