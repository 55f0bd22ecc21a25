#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "content/level/LevelLoader.h"
#include "content/level/LevelPaths.h"
#include "engine/core/SceneAccess.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/fight/Player.h"
#include "game/run/Gamemanager.h"
#include "game/run/Walking_Player.h"
#include "game/ui/InGameUI.h"
#include "tests/support/TestWorld.h"

namespace {

// Two minutes of play at 60 frames per second: the longest track is about 230 m at 8 m/s.
constexpr int kFrameBudget = 60 * 120;

struct RunOutcome {
    bool finished = false;
    int frames = 0;
    float bodyAtFinish = 0.0f;
    std::string where;  // the runner's last state when it did not finish
};

// Pixels of drag that move the runner one metre sideways on its first steering frame.
constexpr float kPixelsPerMetre = 1.0f / (0.4f * 0.7f * TestWorld::frameSeconds);

// Starts the level from its start button, presses a finger, drags it once so the runner walks in
// the lane at `laneX`, and holds it there until the runner hands over to the fight or the budget
// runs out.
RunOutcome RunWithHeldFinger(TestWorld& world, float laneX = 0.0f) {
    RunOutcome out;
    engine::EventSystem& events = engine::EventSystem::Current();
    engine::Button* start = events.FindButton("StartGame");
    if (!start || !events.ClickButton(*start)) {
        out.where = "no pressable StartGame button";
        return out;
    }
    world.StepSeconds(0.6f);
    const float halfDrag = laneX * kPixelsPerMetre * 0.5f;
    world.Press(270.0f - halfDrag, 300.0f);
    world.Step(1);
    world.MoveTo(270.0f + halfDrag, 300.0f);
    Walking_Player* runner = engine::FindObjectOfType<Walking_Player>(true);
    if (!runner) {
        out.where = "no runner";
        return out;
    }
    for (; out.frames < kFrameBudget; ++out.frames) {
        const float body = runner->bodyValue();
        world.Step(1);
        if (runner->isFinished) {
            out.finished = true;
            out.bodyAtFinish = body;
            break;
        }
    }
    if (!out.finished) {
        std::ostringstream text;
        const glm::vec3 p = runner->transform().position();
        text << "runner at (" << p.x << ", " << p.y << ", " << p.z << ")" << (runner->isJump ? " in a jump" : "")
             << (runner->stopmovementcontrol ? " locked" : "")
             << (runner->SF && !runner->SF->enabled() ? " follower off" : "");
        out.where = text.str();
    }
    return out;
}

TEST(RunLevelTest, SceneTwoRunsFromTheStartButtonToTheFight) {
    TestWorld world;
    ASSERT_TRUE(world.Boot(2));
    world.Step(2);
    Walking_Player* runner = engine::FindObjectOfType<Walking_Player>(true);
    ASSERT_NE(runner, nullptr);
    ASSERT_NE(InGameUI::instance.get(), nullptr);

    const RunOutcome outcome = RunWithHeldFinger(world);
    ASSERT_TRUE(outcome.finished) << outcome.where;
    world.Step(1);
    EXPECT_FALSE(runner->gameObject().activeSelf());
    InGameUI& ui = *InGameUI::instance;
    ASSERT_TRUE(ui.player);
    EXPECT_TRUE(ui.player->activeInHierarchy()) << "the fighter is shown";
    ASSERT_TRUE(ui.player_slider);
    EXPECT_FLOAT_EQ(ui.player_slider->maxValue(), runner->bodyValue());
    ASSERT_TRUE(Player::instance);
    // The bars took the runner's body value; the fighter's own start then resets its total to
    // the stored health.
    EXPECT_FLOAT_EQ(Player::instance->player_total_health, static_cast<float>(ui.playerPrefHealth));
    ASSERT_TRUE(Gamemanager::Instance);
    EXPECT_TRUE(Gamemanager::Instance->startFighting);
}

TEST(RunLevelTest, EveryNormalLevelReachesItsFinishWithAHeldFinger) {
    std::vector<std::string> failures;
    int normalLevels = 0;
    for (int index = 2; index <= 30; ++index) {
        const LevelLoadResult file = LoadLevelFile(LevelFilePath(index));
        ASSERT_TRUE(file.ok()) << "scene " << index << ": " << file.error;
        if (file.level->kind() != LevelKind::normal) continue;
        ++normalLevels;
        // A finger held in one lane: blocks and obstacles may close some lanes, not all.
        std::string tried;
        bool finished = false;
        for (const float lane : {0.0f, -1.5f, 1.5f, -0.75f, 0.75f}) {
            TestWorld world;
            ASSERT_TRUE(world.Boot(index));
            world.Step(2);
            const RunOutcome outcome = RunWithHeldFinger(world, lane);
            if (outcome.finished) {
                finished = true;
                break;
            }
            std::ostringstream line;
            line << "\n  lane " << lane << ": " << outcome.where;
            tried += line.str();
        }
        if (!finished) failures.push_back("scene " + std::to_string(index) + ":" + tried);
    }
    EXPECT_GT(normalLevels, 0);
    std::string all;
    for (const auto& line : failures) all += line + "\n";
    EXPECT_TRUE(failures.empty()) << "normal levels a held finger cannot finish:\n" << all;
}

}  // namespace
