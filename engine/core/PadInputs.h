// SPDX-License-Identifier: MIT
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The game controller's buttons and axes the game reads, named as SDL's game controller API
// names them. The shoulders and triggers hold the finger, as does A where no screen button is
// shown (A presses the shown screen's main button); the d-pad walks and steers as the arrow keys
// do, and the left stick steers while the finger is held. B and Back close a popup, Start pauses.
enum class PadInput {
    A,
    B,
    X,
    Y,
    Back,
    Start,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    // Axes from here on: the stick from -1 to 1, the triggers from 0 to 1.
    LeftX,
    LeftY,
    LeftTrigger,
    RightTrigger,
    Count
};
inline constexpr int kPadInputCount = static_cast<int>(PadInput::Count);

// A button going down (1) or up (0), or an axis moving to `value`.
struct PadEvent {
    PadInput input;
    float value;
};

bool IsPadAxis(PadInput input);
// A trigger pulled this far counts as held.
inline constexpr float kTriggerHeld = 0.5f;
// The stick's dead centre: smaller deflections do not steer.
inline constexpr float kStickDeadZone = 0.25f;

// The names scripts and recordings use ("a", "leftshoulder", "dpleft", "leftx", ...); reading
// ignores case, so "A" and "Start" do too.
const char* PadInputName(PadInput input);
std::optional<PadInput> PadInputFromName(std::string_view name);
// Every name, comma separated, for error messages.
std::string PadInputNames();

}  // namespace engine
