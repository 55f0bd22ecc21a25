/*
 * Feeds key and pointer events to an InputState and checks how the walk keys act as a finger on
 * the screen. Events are queued and take effect at BeginFrame, which also ends the one-frame
 * signals down() and up(). Pointer state and key state are separate: a walk key changes both,
 * other keys their own state alone. The last test covers the table of key names.
 */
#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/core/InputKeys.h"

using namespace engine;

namespace {

void Press(InputState& s, Key k) { s.QueueKey({k, true}); }
void Lift(InputState& s, Key k) { s.QueueKey({k, false}); }

}  // namespace

TEST(KeyboardFinger, WalkKeysHoldThePointerAndOtherKeysDoNot) {
    for (Key walk : {Key::Space, Key::Left, Key::Right, Key::Up, Key::Down}) {
        SCOPED_TRACE(KeyName(walk));
        InputState s;
        Press(s, walk);
        s.BeginFrame();
        // down() is true just for the frame of the press, while held() lasts until the release.
        EXPECT_TRUE(s.down() && s.held() && !s.up());
        EXPECT_TRUE(s.pressFromKeys());
        EXPECT_TRUE(s.keyDown(walk));
        s.BeginFrame();
        EXPECT_TRUE(!s.down() && s.held());
        Lift(s, walk);
        s.BeginFrame();
        EXPECT_TRUE(!s.down() && !s.held() && s.up());
        // Code that reacts to up() can thus still tell that the press came from the keyboard.
        EXPECT_TRUE(s.pressFromKeys()) << "through the frame of its release";
        s.BeginFrame();
        EXPECT_FALSE(s.pressFromKeys());
    }
    for (Key other : {Key::Enter, Key::Escape, Key::M}) {
        InputState s;
        Press(s, other);
        s.BeginFrame();
        EXPECT_TRUE(s.keyDown(other));
        EXPECT_FALSE(s.held()) << KeyName(other);
    }
}

TEST(KeyboardFinger, TwoWalkKeysMakeOnePressAndATapInOneFrameIsSeenWhole) {
    InputState s;
    Press(s, Key::Space);
    s.BeginFrame();
    Press(s, Key::Right);
    Lift(s, Key::Space);
    // The finger is held as long as any walk key is down. Right goes down as Space comes up, so
    // the frame shows neither a release nor a second press.
    s.BeginFrame();
    EXPECT_TRUE(!s.down() && s.held() && !s.up()) << "Right keeps the finger down";
    Lift(s, Key::Right);
    s.BeginFrame();
    EXPECT_TRUE(s.up());

    InputState tap;
    Press(tap, Key::Space);
    Lift(tap, Key::Space);
    tap.BeginFrame();
    // held() tells the state at the end of the frame, so a tap shorter than a frame appears only
    // in down() and up().
    EXPECT_TRUE(tap.down() && tap.up() && !tap.held());
    EXPECT_TRUE(tap.keyDown(Key::Space) && tap.keyUp(Key::Space));
}

TEST(KeyboardFinger, LeftAndRightDragThePointerWhileHeld) {
    InputState s;
    s.Queue({PointerEvent::Kind::Move, {100.0f, 50.0f}});
    s.BeginFrame();
    Press(s, Key::Right);
    s.BeginFrame();
    // A held key moves the pointer by one step per frame, and axisX() is that movement times the
    // sensitivity.
    EXPECT_FLOAT_EQ(s.position().x, 100.0f + s.keySteerPixelsPerFrame);
    EXPECT_FLOAT_EQ(s.axisX(), s.keySteerPixelsPerFrame * s.axisSensitivity);
    Press(s, Key::Left);
    s.BeginFrame();
    EXPECT_FLOAT_EQ(s.axisX(), 0.0f) << "both sides cancel";
    Lift(s, Key::Right);
    s.BeginFrame();
    // Step by step: Right moves to 100 plus one step, both keys together add nothing, and Left
    // alone takes the step back.
    EXPECT_FLOAT_EQ(s.position().x, 100.0f);
    EXPECT_FLOAT_EQ(s.position().y, 50.0f);
}

TEST(KeyboardFinger, TheMouseTakesOverAndRepeatsAreIgnored) {
    InputState s;
    // The mouse holds the pointer before the key arrives, so the press belongs to the mouse until
    // it is lifted.
    s.Queue({PointerEvent::Kind::Down, {10.0f, 10.0f}});
    s.BeginFrame();
    Press(s, Key::Space);
    s.BeginFrame();
    EXPECT_FALSE(s.down()) << "already held by the mouse";
    EXPECT_FALSE(s.pressFromKeys());
    Lift(s, Key::Space);
    s.BeginFrame();
    EXPECT_TRUE(s.held()) << "lifting the key does not lift the mouse";

    InputState r;
    Press(r, Key::Space);
    r.BeginFrame();
    // Pressing again without a lift between stands for the repeats a system sends for a held key;
    // a change of state is needed for a new press.
    Press(r, Key::Space);
    r.BeginFrame();
    EXPECT_FALSE(r.keyDown(Key::Space)) << "a held key repeating is no new press";
    Lift(r, Key::Enter);
    r.BeginFrame();
    EXPECT_FALSE(r.keyUp(Key::Enter)) << "a key never pressed is not released";
}

TEST(KeyNames, RoundTripAndUnknownNames) {
    // Relies on the key values running from 0 to kKeyCount - 1 without gaps.
    for (int i = 0; i < kKeyCount; ++i) {
        const Key k = static_cast<Key>(i);
        EXPECT_EQ(KeyFromName(KeyName(k)), k);
    }
    // Names are matched with their case, so "space" is unknown although "Space" is a key.
    EXPECT_FALSE(KeyFromName("space"));
    EXPECT_FALSE(KeyFromName(""));
    EXPECT_EQ(KeyNames(), "Space, Enter, Escape, Left, Right, Up, Down, M");
}
