#include <gtest/gtest.h>

#include "app/Autoplay.h"
#include "app/AutoplayLine.h"
#include "game/run/Gamemanager.h"
#include "game/ui/InGameUI.h"
#include "tests/support/TestWorld.h"

TEST(Autoplay, LevelLineKeepsItsFieldOrder) {
    const LevelResult r{1, 2, "normal", "win", 100, 4211};
    EXPECT_EQ(LevelResultJson(r),
              "{\"type\":\"level\",\"level\":1,\"scene\":2,\"kind\":\"normal\",\"outcome\":\"win\",\"coins\":100,"
              "\"frames\":4211}");
}

TEST(Autoplay, WalksTheFirstLevelIntoTheFight) {
    TestWorld world;
    ASSERT_TRUE(world.Boot(2));
    int lines = 0;
    Autoplay player([&](const LevelResult&) { ++lines; });
    bool fighting = false;
    for (int frame = 0; frame < 3000 && !fighting; ++frame) {
        player.BeforeFrame(world.engine());
        world.Step();
        fighting = Gamemanager::Instance && Gamemanager::Instance->startFighting;
    }
    ASSERT_TRUE(fighting) << "the runner never reached the finish line";
    ASSERT_TRUE(InGameUI::instance);
    EXPECT_GT(InGameUI::instance->player_slider->maxValue(), 20.0f) << "it should have eaten on the way";
}
