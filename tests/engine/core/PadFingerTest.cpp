// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/core/PadInputs.h"

using namespace engine;

TEST(PadFinger, HoldersPressTheFingerAndOtherButtonsDoNot) {
    struct Case {
        PadInput input;
        float value;  // the press
        bool holds;
    };
    // The triggers are analogue: 0.8 is a press and 0.3 is not, so the threshold lies between
    // them. The stick's axis is no press even at full push.
    for (const Case& c :
         {Case{PadInput::A, 1, true}, Case{PadInput::LeftShoulder, 1, true}, Case{PadInput::RightShoulder, 1, true},
          Case{PadInput::DpadLeft, 1, true}, Case{PadInput::DpadUp, 1, true}, Case{PadInput::RightTrigger, 0.8f, true},
          Case{PadInput::LeftTrigger, 0.3f, false}, Case{PadInput::B, 1, false}, Case{PadInput::Back, 1, false},
          Case{PadInput::LeftX, 1, false}}) {
        SCOPED_TRACE(PadInputName(c.input));
        // A fresh state for each case, so no earlier press can still be holding the finger.
        InputState s;
        s.QueuePad({c.input, c.value});
        s.BeginFrame();
        EXPECT_EQ(s.held(), c.holds);
        EXPECT_EQ(s.down(), c.holds);
        // Without a hold there is no press to trace back to its source and nothing to lift.
        if (!c.holds) continue;
        EXPECT_TRUE(s.pressFromKeys()) << "a controller's press never clicks what lies under the mouse";
        s.QueuePad({c.input, 0.0f});
        s.BeginFrame();
        EXPECT_TRUE(s.up() && !s.held());
    }
}

TEST(PadFinger, TheStickSteersOnlyAHeldFingerAndPastItsDeadZone) {
    InputState s;
    // At 4 pixels a frame for a full push, x goes 0, 4, 2, 2, 6 below: no move, +4, -2, none, +4.
    s.keySteerPixelsPerFrame = 4.0f;
    s.QueuePad({PadInput::LeftX, 1.0f});
    s.BeginFrame();
    EXPECT_EQ(s.position().x, 0.0f) << "the stick alone neither walks nor steers";
    s.QueuePad({PadInput::RightShoulder, 1.0f});
    s.BeginFrame();
    EXPECT_EQ(s.position().x, 4.0f);
    // -0.5 moves exactly -0.5 * 4 = -2, so a push past the dead zone is used as it is and not
    // rescaled.
    s.QueuePad({PadInput::LeftX, -0.5f});
    s.BeginFrame();
    EXPECT_EQ(s.position().x, 2.0f) << "half a push, half the speed";
    s.QueuePad({PadInput::LeftX, 0.2f});
    s.BeginFrame();
    EXPECT_EQ(s.position().x, 2.0f) << "inside the dead zone";
    // Added together the two would move 8 pixels, from 2 to 10. The expected 6 allows for one full
    // push.
    s.QueuePad({PadInput::DpadRight, 1.0f});
    s.QueuePad({PadInput::LeftX, 1.0f});
    s.BeginFrame();
    EXPECT_EQ(s.position().x, 6.0f) << "the d-pad and the stick together steer no faster";
}

TEST(PadFinger, AConsumedPressNeitherHoldsNorLifts) {
    InputState s;
    s.QueuePad({PadInput::A, 1.0f});
    EXPECT_TRUE(s.PadPressQueued(PadInput::A));
    // The press has to be taken while it is still queued, before BeginFrame turns it into a held
    // finger.
    s.ConsumePadPress(PadInput::A);
    EXPECT_FALSE(s.PadPressQueued(PadInput::A));
    s.BeginFrame();
    EXPECT_FALSE(s.held());
    s.QueuePad({PadInput::RightShoulder, 1.0f});
    s.BeginFrame();
    // A's release arrives while only the shoulder button holds the finger. It must not be counted
    // against that hold.
    s.QueuePad({PadInput::A, 0.0f});
    s.BeginFrame();
    EXPECT_TRUE(s.held()) << "the consumed press's release lets go of nothing";
}

TEST(PadFinger, TheLastKindOfInputFollowsThePlayersOwnPresses) {
    // BeginFrame is never called in this test: the kind changes as soon as an event is queued.
    InputState s;
    EXPECT_EQ(s.lastKind(), InputKind::Pointer);
    s.QueueKey({Key::Space, true});
    EXPECT_EQ(s.lastKind(), InputKind::Keyboard);
    s.QueueClick({10.0f, 10.0f});
    EXPECT_EQ(s.lastKind(), InputKind::Keyboard) << "a click the game makes for a key is not the mouse";
    s.QueuePad({PadInput::LeftX, 0.1f});
    EXPECT_EQ(s.lastKind(), InputKind::Keyboard) << "a resting stick";
    s.QueuePad({PadInput::B, 1.0f});
    EXPECT_EQ(s.lastKind(), InputKind::Pad);
    s.QueueKey({Key::Space, false});
    EXPECT_EQ(s.lastKind(), InputKind::Pad) << "a release is no new choice";
    s.Queue({PointerEvent::Kind::Move, {1.0f, 1.0f}});
    EXPECT_EQ(s.lastKind(), InputKind::Pointer);
    // The text for the pad is the last of the three.
    EXPECT_STREQ(ForInputKind(InputKind::Pad, "TAP", "SPACE", "A"), "A");
}
