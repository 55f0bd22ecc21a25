/*
 * Checks that the autoplay player can get through levels and that runs over many levels report,
 * save and stall as they should. Some tests step a world inside the test, asking the player for
 * its input before each frame. Others start the real program and parse the JSON lines it prints,
 * using a temporary data folder so that no earlier save affects the result. The stall test calls
 * the run's frame hook alone, without stepping the world.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/autoplay/Autoplay.h"
#include "app/autoplay/AutoplayLine.h"
#include "app/autoplay/AutoplayRun.h"
#include "app/autoplay/AutoplaySkill.h"
#include "engine/ui/Slider.h"
#include "game/run/Gamemanager.h"
#include "game/ui/InGameUI.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TestWorld.h"
#include "tests/support/level/TestLevel.h"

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
    // The limit turns a player that gets stuck into a failed assertion below instead of an endless
    // loop.
    for (int frame = 0; frame < 3000 && !fighting; ++frame) {
        player.BeforeFrame(world.engine());
        world.Step();
        // The instance is tested first because there may be no manager in a given frame.
        fighting = Gamemanager::Instance && Gamemanager::Instance->startFighting;
    }
    ASSERT_TRUE(fighting) << "the runner never reached the finish line";
    ASSERT_TRUE(InGameUI::instance);
    EXPECT_GT(InGameUI::instance->player_slider->maxValue(), 20.0f) << "it should have eaten on the way";
}

TEST(Autoplay, ThreeLevelsInOrderThenTheStoreHasMovedOn) {
    const std::string dir = MakeTempFolder();
    const ProgramResult run =
        RunProgram(BELLYBASH_BINARY, {"--headless", "--autoplay", "--levels", "3", "--seed", "1", "--data-dir", dir});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<nlohmann::json> levels;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) {
        // Every printed line has to be valid JSON, since parse throws on anything else; lines of
        // other types are then passed over.
        const nlohmann::json j = nlohmann::json::parse(line);
        if (j["type"] == "level") levels.push_back(j);
    }
    ASSERT_EQ(levels.size(), 3u) << run.out;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(levels[static_cast<std::size_t>(i)]["level"], i + 1);
        // Level 1 plays scene 2, so the scene number stays one ahead of the level number.
        EXPECT_EQ(levels[static_cast<std::size_t>(i)]["scene"], i + 2);
    }
    const ProgramResult store = RunProgram(BELLYBASH_BINARY, {"--dump-store", "--data-dir", dir});
    const nlohmann::json saved = nlohmann::json::parse(store.out);
    // The store points at what comes next: the last game was level 3 in scene 4, so it holds level
    // 4 and scene 5. The same data folder is passed to both programs, which is how the second sees
    // the first one's save.
    EXPECT_EQ(saved["levelnumber"], 4);
    EXPECT_EQ(saved["looplevels"], 5);
    EXPECT_EQ(saved["coins"], levels.back()["coins"]);
}

TEST(Autoplay, FortyLevelsLoopFromTheLastSceneBackToTen) {
    const std::string dir = MakeTempFolder();
    const ProgramResult run =
        RunProgram(BELLYBASH_BINARY, {"--headless", "--autoplay", "--levels", "40", "--seed", "1", "--data-dir", dir});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<int> scenes;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) {
        const nlohmann::json j = nlohmann::json::parse(line);
        if (j["type"] == "level") scenes.push_back(j["scene"].get<int>());
    }
    // Starting at scene 2 and going up by one, scene 30 is the 29th level, so forty levels reach
    // well past the jump back.
    ASSERT_EQ(scenes.size(), 40u);
    const auto last = std::find(scenes.begin(), scenes.end(), 30);
    ASSERT_NE(last, scenes.end()) << "the run never reached scene 30";
    // Guards the read below, which would go past the end if scene 30 were the last one played.
    ASSERT_NE(last + 1, scenes.end());
    EXPECT_EQ(*(last + 1), 10);
}

// A level that never shows an outcome (here: a scene with no level at all) ends the run within
// one level's frame budget instead of spinning for the whole run.
TEST(Autoplay, ALevelWithoutProgressStallsWithinOneLevelsBudget) {
    auto world = TestWorld::WithScene([](engine::Scene&) {});
    Options options;
    options.autoplay = true;
    // Far more levels than the test could wait for, so a budget for the whole run cannot be
    // mistaken for the budget of one level.
    options.levels = 1000;
    AutoplayRun run(options);
    std::int64_t frames = 0;
    // The loop may go one frame over the budget, so a stall that comes late shows up as a wrong
    // count.
    while (!run.Stalled() && frames <= AutoplayRun::kFramesPerLevel) {
        run.BeforeFrame(world->engine());
        ++frames;
    }
    ASSERT_TRUE(run.Stalled());
    EXPECT_EQ(frames, AutoplayRun::kFramesPerLevel);
    EXPECT_NE(run.Stalled()->find("no progress for 30000 frames"), std::string::npos) << *run.Stalled();
}

// A wall of cucumbers is as wide as it looks: the player steers through the gap between two
// walls rather than stopping as soon as it is clear of the nearer wall's middle.
TEST(Autoplay, SteersThroughTheGapBetweenTwoWalls) {
    TestLevelSetup setup;
    setup.trackLength = 60.0f;
    auto item = [](TrackItemType type, float x, float z, float width) {
        TrackItem it;
        it.type = type;
        it.position = {x, 0.0f, z};
        it.size = {width, 1.2f, type == TrackItemType::showWindow ? 60.0f : 0.5f};
        return it;
    };
    // Each wall reaches 1.05 to either side of its centre at 1.85, which leaves a gap from -0.8 to
    // 0.8. The burger at 1.5 draws the player into line with the right-hand wall, so it has to
    // steer back within the next 10 units.
    setup.items = {item(TrackItemType::showWindow, 0.0f, 30.0f, 6.0f), item(TrackItemType::burger, 1.5f, 10.0f, 0.5f),
                   item(TrackItemType::cucumberWall, -1.85f, 20.0f, 2.1f),
                   item(TrackItemType::cucumberWall, 1.85f, 20.0f, 2.1f)};
    setup.storedInts = {{"playerhealth", 100}};
    TestLevel level(setup);
    Autoplay player([](const LevelResult&) {}, *FindSkillProfile("expert"), 3);
    bool fighting = false;
    for (int frame = 0; frame < 3000 && !fighting; ++frame) {
        player.BeforeFrame(level.world().engine());
        level.world().Step();
        fighting = Gamemanager::Instance && Gamemanager::Instance->startFighting;
    }
    ASSERT_TRUE(fighting);
    // The burger fills the health to its maximum; a wall would take four times half of it.
    EXPECT_FLOAT_EQ(level.ui().healthShowSlider->value(), 100.0f);
}
