// SPDX-License-Identifier: MIT
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/platform/SdlPads.h"

using namespace engine;

TEST(SdlPads, SdlsButtonsAndAxesBecomeTheGamesInputs) {
    EXPECT_EQ(PadButtonFromSdl(SDL_CONTROLLER_BUTTON_A), PadInput::A);
    EXPECT_EQ(PadButtonFromSdl(SDL_CONTROLLER_BUTTON_DPAD_LEFT), PadInput::DpadLeft);
    EXPECT_EQ(PadButtonFromSdl(SDL_CONTROLLER_BUTTON_GUIDE), std::nullopt);
    EXPECT_EQ(PadAxisFromSdl(SDL_CONTROLLER_AXIS_TRIGGERRIGHT), PadInput::RightTrigger);
    EXPECT_EQ(PadAxisFromSdl(SDL_CONTROLLER_AXIS_RIGHTX), std::nullopt);
    EXPECT_EQ(PadAxisValue(32767), 1.0f);
    EXPECT_EQ(PadAxisValue(-32768), -1.0f);
    EXPECT_EQ(PadAxisValue(0), 0.0f);
}

TEST(SdlPads, StartPausesAndBlockedPressesWaitButReleasesGoThrough) {
    SdlPads pads;
    InputState input;
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.button = SDL_CONTROLLER_BUTTON_START;
    bool start = false;
    EXPECT_TRUE(pads.Handle(e, input, false, &start));
    EXPECT_TRUE(start);
    EXPECT_TRUE(input.queuedPad().empty()) << "Start is the window's, not the game's";

    e.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    pads.Handle(e, input, true, &start);
    EXPECT_TRUE(input.queuedPad().empty()) << "a press while paused";
    e.type = SDL_CONTROLLERBUTTONUP;
    pads.Handle(e, input, true, &start);
    ASSERT_EQ(input.queuedPad().size(), 1u);
    EXPECT_EQ(input.queuedPad()[0].value, 0.0f);

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    EXPECT_FALSE(pads.Handle(key, input, false, &start)) << "not a controller's event";
}
