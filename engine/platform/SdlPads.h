// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/PadInputs.h"

union SDL_Event;

namespace engine {

class InputState;

// The game controllers plugged in, through SDL's game controller API: opened as they arrive
// (those present at start arrive first), closed as they leave. Every controller drives the same
// pad; one that leaves lets go of everything, so a pulled cable cannot leave the finger held.
class SdlPads {
public:
    // Starts SDL's controller subsystem; without it the game simply has no controllers.
    SdlPads();
    ~SdlPads();
    SdlPads(const SdlPads&) = delete;
    SdlPads& operator=(const SdlPads&) = delete;

    // Handles a controller event (false for any other event). A press of Start sets *start and
    // is not queued; other presses are dropped while `pressesBlocked` (releases always go through).
    bool Handle(const SDL_Event& e, InputState& input, bool pressesBlocked, bool* start);

private:
    void ReleaseAll(InputState& input) const;

    bool started_ = false;
    std::vector<std::pair<std::int32_t, void*>> open_;  // instance id, SDL_GameController
};

// SDL's button and axis numbers as the game's controller inputs (nullopt for those it ignores).
std::optional<PadInput> PadButtonFromSdl(int button);
std::optional<PadInput> PadAxisFromSdl(int axis);
// An SDL axis reading (-32768 to 32767) from -1 to 1.
float PadAxisValue(std::int16_t raw);

}  // namespace engine
