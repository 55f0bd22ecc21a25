#include "engine/core/Time.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Routine.h"

namespace engine {

void Time::SetFixedDeltaTime(float seconds) { State().fixedDeltaTime = std::max(seconds, 0.0001f); }
void Time::SetTimeScale(float scale) { State().timeScale = std::max(scale, 0.0f); }

// The same failure as asking for the engine itself when none runs.
void Time::NoEngine() { throw std::logic_error("no Engine is running"); }

double GameTimeNow() { return Time::time(); }
double RealTimeNow() { return Time::unscaledTime(); }

}  // namespace engine
