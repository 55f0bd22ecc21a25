#pragma once
#include <exception>
#include <string>

#include "engine/log/Log.h"

namespace engine {

// Runs one game callback; an exception it throws (a dead Ref, a bad index) is logged and the
// frame goes on, as a stale reference must not end the game.
template <typename F>
void Guarded(const char* what, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error(std::string(what) + " failed: " + e.what());
    } catch (...) {
        Log::Error(std::string(what) + " failed with an unknown exception");
    }
}

}  // namespace engine
