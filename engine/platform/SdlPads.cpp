// SPDX-License-Identifier: MIT
#include "engine/platform/SdlPads.h"

#include <SDL.h>

#include <algorithm>
#include <iostream>

#include "engine/core/Input.h"

namespace engine {

// Buttons without a case, such as the guide button and the stick clicks, give nullopt; Handle then
// consumes their events without queueing anything.
std::optional<PadInput> PadButtonFromSdl(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return PadInput::A;
        case SDL_CONTROLLER_BUTTON_B:
            return PadInput::B;
        case SDL_CONTROLLER_BUTTON_X:
            return PadInput::X;
        case SDL_CONTROLLER_BUTTON_Y:
            return PadInput::Y;
        case SDL_CONTROLLER_BUTTON_BACK:
            return PadInput::Back;
        case SDL_CONTROLLER_BUTTON_START:
            return PadInput::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return PadInput::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return PadInput::RightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return PadInput::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return PadInput::DpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return PadInput::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return PadInput::DpadRight;
        default:
            return std::nullopt;
    }
}

// The left stick and the two triggers are mapped. The right stick falls to nullopt, so Handle
// drops its motion.
std::optional<PadInput> PadAxisFromSdl(int axis) {
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            return PadInput::LeftX;
        case SDL_CONTROLLER_AXIS_LEFTY:
            return PadInput::LeftY;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            return PadInput::LeftTrigger;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            return PadInput::RightTrigger;
        default:
            return std::nullopt;
    }
}

// The raw range has one more step below zero than above: 32767 gives exactly 1, but -32768 / 32767
// is about -1.00003, which the max lifts to -1.
float PadAxisValue(std::int16_t raw) { return std::max(-1.0f, static_cast<float>(raw) / 32767.0f); }

// A failed start is logged and leaves started_ false, so the destructor does not quit a subsystem
// this object never started.
SdlPads::SdlPads() {
    started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!started_) std::cerr << "bellybash: no game controllers (" << SDL_GetError() << ")\n";
}

SdlPads::~SdlPads() {
    // The handles belong to the controller subsystem, so they are closed before it is quit.
    for (const auto& [id, pad] : open_) SDL_GameControllerClose(static_cast<SDL_GameController*>(pad));
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Queues a zero for each index below kPadInputCount, which relies on the PadInput values running
// from 0 without gaps.
void SdlPads::ReleaseAll(InputState& input) const {
    for (int i = 0; i < kPadInputCount; ++i) input.QueuePad({static_cast<PadInput>(i), 0.0f});
}

bool SdlPads::Handle(const SDL_Event& e, InputState& input, bool pressesBlocked, bool* start) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // For an arrival `which` is a device index, while a removal carries the instance id.
            // The id is therefore read from the opened joystick, so that open_ can be searched by
            // it later.
            if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) {
                const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
                // A controller already open (its arrival reported twice) keeps its one handle.
                if (std::any_of(open_.begin(), open_.end(), [id](const auto& p) { return p.first == id; }))
                    SDL_GameControllerClose(pad);
                else
                    open_.emplace_back(id, pad);
            }
            return true;
        case SDL_CONTROLLERDEVICEREMOVED: {
            const auto gone =
                std::find_if(open_.begin(), open_.end(), [&](const auto& p) { return p.first == e.cdevice.which; });
            // A controller that could not be opened has no entry here, and its removal changes
            // nothing.
            if (gone != open_.end()) {
                SDL_GameControllerClose(static_cast<SDL_GameController*>(gone->second));
                open_.erase(gone);
                ReleaseAll(input);
            }
            return true;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
            const std::optional<PadInput> button = PadButtonFromSdl(e.cbutton.button);
            // An unmapped button is still a controller event, so the result is true and the caller
            // looks no further.
            if (!button) return true;
            // Start is taken before the pressesBlocked test, so it works while other presses are
            // blocked. Its release is consumed with no effect.
            if (*button == PadInput::Start) {
                if (down) *start = true;
                return true;
            }
            // Letting releases through means a button pressed before the block began does not stay
            // held during it.
            if (!down || !pressesBlocked) input.QueuePad({*button, down ? 1.0f : 0.0f});
            return true;
        }
        case SDL_CONTROLLERAXISMOTION:
            if (const std::optional<PadInput> axis = PadAxisFromSdl(e.caxis.axis))
                input.QueuePad({*axis, PadAxisValue(e.caxis.value)});
            return true;
        default:
            return false;
    }
}

}  // namespace engine
