#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

float Time::deltaTime() {
    const TimeState& t = Engine::Current().time();
    return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::unscaledDeltaTime() { return Engine::Current().time().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return Engine::Current().time().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) { Engine::Current().time().fixedDeltaTime = std::max(seconds, 0.0001f); }
float Time::timeScale() { return Engine::Current().time().timeScale; }
void Time::SetTimeScale(float scale) { Engine::Current().time().timeScale = std::max(scale, 0.0f); }
double Time::time() { return Engine::Current().time().time; }
double Time::unscaledTime() { return Engine::Current().time().unscaledTime; }
std::int64_t Time::frameCount() { return Engine::Current().time().frameCount; }

double GameTimeNow() { return Engine::Current().time().time; }
double RealTimeNow() { return Engine::Current().time().unscaledTime; }

}  // namespace engine
