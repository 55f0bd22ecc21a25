/*
 * Forwards the game's screen queries and settings to the state held by the current Engine. The
 * setters store the value as given, without a range check.
 */
#include "engine/core/Screen.h"

#include "engine/core/Engine.h"

namespace engine {

int Screen::width() { return Engine::Current().screen().width; }
int Screen::height() { return Engine::Current().screen().height; }
int Screen::sleepTimeout() { return Engine::Current().screen().sleepTimeout; }
void Screen::SetSleepTimeout(int value) { Engine::Current().screen().sleepTimeout = value; }
int Screen::targetFrameRate() { return Engine::Current().screen().targetFrameRate; }
void Screen::SetTargetFrameRate(int value) { Engine::Current().screen().targetFrameRate = value; }

}  // namespace engine
