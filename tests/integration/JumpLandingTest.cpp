// Big jumps played on a real runner come down where the level checks expect them to.
#include <gtest/gtest.h>

#include "content/level/JumpReach.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "game/run/Walking_Player.h"
#include "game/shell/PrefKeys.h"
#include "game/ui/InGameUI.h"
#include "tests/support/level/TestLevel.h"

namespace {

constexpr float kPadZ = 20.0f;

TrackItem Item(TrackItemType type, glm::vec3 at, glm::vec3 size) {
    TrackItem item;
    item.type = type;
    item.position = at;
    item.size = size;
    return item;
}

struct Touchdown {
    bool landed = false;
    float distance = 0.0f;  // along the track, from where the runner touched the pad
};

// Walks a runner whose health display holds `display` onto a pad and follows it down.
Touchdown JumpWithDisplay(float display) {
    TestLevelSetup setup;
    setup.trackLength = 100.0f;
    TrackItem pad = Item(TrackItemType::jumpPad, {0.0f, 0.0f, kPadZ}, {5.8f, 0.3f, 2.0f});
    pad.gapLength = 10.0f;
    setup.items = {pad, Item(TrackItemType::failZone, {0.0f, -6.0f, kPadZ + 6.0f}, {12.0f, 2.0f, 12.0f})};
    setup.storedInts = {{PrefKeys::playerhealth, 400}};
    TestLevel level(setup);
    TestWorld& world = level.world();
    engine::EventSystem& events = engine::EventSystem::Current();
    engine::Button* start = events.FindButton("StartGame");
    if (!start || !events.ClickButton(*start)) return {};
    world.StepSeconds(0.6f);
    world.Press(270.0f, 300.0f);
    Walking_Player* runner = level.runner();
    Touchdown out;
    float touchZ = 0.0f;
    bool airborne = false;
    for (int frame = 0; frame < 60 * 20; ++frame) {
        if (!runner->isJump) {
            level.ui().healthShowSlider->SetValue(display);
            runner->playersliderValue = display;
        }
        const bool wasJumping = runner->isJump;
        world.Step(1);
        const glm::vec3 at = runner->transform().position();
        if (!wasJumping && runner->isJump) touchZ = at.z;
        airborne = airborne || at.y > 0.5f;
        if (airborne && at.y <= 0.05f) {
            out.landed = true;
            out.distance = at.z - touchZ;
            break;
        }
    }
    return out;
}

TEST(JumpLanding, TheRunnerComesDownWhereTheReachSays) {
    // Raised to the least force, across the plain range, and capped with its faster follow.
    for (float display : {10.0f, 29.0f, 30.0f, 40.0f, 50.0f, 60.0f, 61.0f, 120.0f, 400.0f}) {
        SCOPED_TRACE("health display " + std::to_string(display));
        const Touchdown measured = JumpWithDisplay(display);
        ASSERT_TRUE(measured.landed);
        // A frame of travel at the climb's time scale, either way.
        EXPECT_NEAR(measured.distance, BigJumpFlight(display).distance, 0.4f);
    }
}

}  // namespace
