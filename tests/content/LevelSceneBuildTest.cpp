// Every level scene builds from its shipped file without an error, with the set pieces the
// level's code finds by name, tag and child index.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/LevelScene.h"
#include "content/level/LevelLoader.h"
#include "content/level/LevelPaths.h"
#include "content/level/TrackItemTypes.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/log/Log.h"
#include "engine/track/SplineTrack.h"
#include "engine/ui/EventSystem.h"
#include "game/fight/BarMeter.h"
#include "game/fight/Player.h"
#include "game/run/Gamemanager.h"
#include "game/shell/SceneIndices.h"
#include "game/ui/InGameUI.h"
#include "tests/support/TestWorld.h"

namespace {

std::size_t CountItems(const LevelDescription& level, bool (*matches)(TrackItemType)) {
    return static_cast<std::size_t>(
        std::count_if(level.items.begin(), level.items.end(), [&](const TrackItem& i) { return matches(i.type); }));
}

bool IsBurger(TrackItemType t) { return t == TrackItemType::burger; }
bool IsCucumberKind(TrackItemType t) { return t == TrackItemType::cucumber || t == TrackItemType::cucumberWall; }

int ErrorCount(const engine::LogCapture& log) {
    return static_cast<int>(std::count_if(log.entries().begin(), log.entries().end(), [](const engine::LogEntry& e) {
        return e.level == engine::LogLevel::Error;
    }));
}

class LevelSceneBuild : public ::testing::TestWithParam<int> {};

TEST_P(LevelSceneBuild, BuildsAndRunsWithoutErrors) {
    const int index = GetParam();
    LevelLoadResult file = LoadLevelFile(LevelFilePath(index));
    ASSERT_TRUE(file.ok()) << file.error;
    const LevelDescription& level = *file.level;

    TestWorld world;
    ASSERT_TRUE(world.Boot(index));
    world.Step(10);
    for (const auto& entry : world.log().entries())
        EXPECT_NE(entry.level, engine::LogLevel::Error) << "scene " << index << ": " << entry.message;

    // The level kind reaches the scene settings.
    auto* ui = InGameUI::instance.get();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->onlyFighting, level.onlyFighting);
    ASSERT_TRUE(Player::instance);
    EXPECT_EQ(Player::instance->isBonus, level.isBonus);
    EXPECT_EQ(Player::instance->isFlying, level.isFlying);

    // Names the level's code looks up.
    for (const char* name : {"BurgerParent", "CucumberParent", "New Audience", "Directional Light", "Main Camera"})
        EXPECT_NE(world.Find(name), nullptr) << name;
    EXPECT_EQ(world.Find("BurgerParent")->childCount(), CountItems(level, IsBurger));
    EXPECT_EQ(world.Find("CucumberParent")->childCount(), CountItems(level, IsCucumberKind));
    for (const auto& pickup : world.Find("BurgerParent")->children()) EXPECT_EQ(pickup->tag, "obs");

    engine::GameObject* finish = world.Find("Finish");
    if (level.kind() == LevelKind::normal) {
        ASSERT_NE(finish, nullptr);
        EXPECT_EQ(finish->tag, "Finish");
        EXPECT_FLOAT_EQ(finish->transform.position().z, level.finishZ);
    } else {
        EXPECT_EQ(finish, nullptr);
    }
}

TEST_P(LevelSceneBuild, TimingBarArrowIsChildZero) {
    TestWorld world;
    ASSERT_TRUE(world.Boot(GetParam()));
    world.Step(1);
    ASSERT_TRUE(BarMeter::instance);
    engine::GameObject& bar = BarMeter::instance->gameObject();
    ASSERT_GE(bar.childCount(), 1u);
    EXPECT_EQ(bar.child(0)->name, "arrow");
    ASSERT_TRUE(Player::instance);
    EXPECT_EQ(Player::instance->barMeter.get(), &bar);
    EXPECT_NE(bar.parent(), nullptr) << "the bar needs a parent of its own to be re-shown through";
}

INSTANTIATE_TEST_SUITE_P(AllLevels, LevelSceneBuild,
                         ::testing::Range(SceneIndices::firstLevel, SceneIndices::lastLevel + 1),
                         [](const ::testing::TestParamInfo<int>& param) {
                             return "Scene" + std::to_string(param.param);
                         });

// The runner's track reaches the finish line, and the ground leaves the openings after jump pads.
TEST(LevelSceneTrack, CentreLineAndGroundFollowTheDescription) {
    LevelDescription level;
    level.trackLength = 60.0f;
    level.finishZ = 55.0f;
    TrackItem pad;
    pad.type = TrackItemType::jumpPad;
    pad.position = {0.0f, 0.0f, 20.0f};
    pad.size = {3.0f, 0.3f, 2.0f};
    pad.gapLength = 8.0f;
    level.items.push_back(pad);

    auto world = TestWorld::WithScene([&](engine::Scene& s) { BuildLevelScene(s, level); });
    world->Step(1);
    auto* track = world->FindComponent<engine::SplineTrack>();
    ASSERT_NE(track, nullptr);
    EXPECT_FLOAT_EQ(track->length(), 60.0f);
    engine::GameObject* ground = world->Find("Ground");
    ASSERT_NE(ground, nullptr);
    ASSERT_EQ(ground->childCount(), 2u);
    // The opening runs from the pad's far edge (21) over its gap (to 29).
    EXPECT_FLOAT_EQ(ground->child(0)->transform.position().z, 10.5f);
    EXPECT_FLOAT_EQ(ground->child(1)->transform.position().z, 44.5f);
}

// Without a run the fight starts with the whole stored health (there is nothing to gain on the
// track): at once on a fight-only level, from the start button on a bonus fight. A run level
// starts the runner and its display at the same small value.
struct StartHealthCase {
    int scene;
    bool hasRun;
    bool pressStart;
    float healthShown;
};

class LevelSceneStartHealth : public ::testing::TestWithParam<StartHealthCase> {};

TEST_P(LevelSceneStartHealth, FollowsTheLevelKind) {
    const StartHealthCase& c = GetParam();
    TestWorld world;
    world.store().SetInt("playerhealth", 130);
    ASSERT_TRUE(world.Boot(c.scene));
    world.Step(3);
    InGameUI& ui = *InGameUI::instance;
    EXPECT_FLOAT_EQ(ui.healthShowSlider->value(), c.healthShown);
    EXPECT_EQ(world.Find("healthDisplay")->activeSelf(), c.hasRun);
    EXPECT_EQ(world.Find("swipeHelp")->activeSelf(), c.hasRun);
    if (c.pressStart) {
        auto& events = world.engine().GetSystem<engine::EventSystem>();
        ASSERT_TRUE(events.ClickButton(*events.FindButton("StartGame")));
        world.Step(1);
    }
    EXPECT_EQ(ui.gM->startFighting, !c.hasRun);
    if (!c.hasRun) {
        EXPECT_FLOAT_EQ(ui.ReducedPHealth, 130.0f);
        EXPECT_FLOAT_EQ(ui.player_slider->maxValue(), 130.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, LevelSceneStartHealth,
                         ::testing::Values(StartHealthCase{2, true, false, 20.0f},     // normal
                                           StartHealthCase{9, true, false, 20.0f},     // fly bonus
                                           StartHealthCase{14, false, false, 130.0f},  // fight only
                                           StartHealthCase{6, false, true, 130.0f}));  // bonus fight

// What the main camera shows as a level opens, and where the runner stands: on a run level at
// the track's start under the intro camera; without a run behind the fight cameras, on its own
// patch of ground, while the fight intro gives way to the fight's standing view.
struct OpeningCase {
    int scene;
    float seconds;
    const char* liveCamera;
    bool runnerAtTrackStart;
};

class LevelSceneOpening : public ::testing::TestWithParam<OpeningCase> {};

TEST_P(LevelSceneOpening, ShowsTheRightViewWithTheRunnerStanding) {
    const OpeningCase& c = GetParam();
    TestWorld world;
    ASSERT_TRUE(world.Boot(c.scene));
    world.StepSeconds(c.seconds);
    auto* brain = world.FindComponent<engine::CameraBrain>();
    ASSERT_NE(brain, nullptr);
    ASSERT_NE(brain->liveCamera(), nullptr);
    EXPECT_EQ(brain->liveCamera()->gameObject().name, c.liveCamera);

    const glm::vec3 runner = world.Find("walkingPlayer")->transform.position();
    EXPECT_NEAR(runner.y, 0.0f, 0.05f) << "the runner must stand on ground";
    if (c.runnerAtTrackStart)
        EXPECT_NEAR(runner.z, 1.0f, 0.05f);
    else
        EXPECT_LT(runner.z, world.Find("playerCam")->transform.position().z - 5.0f);
}

INSTANTIATE_TEST_SUITE_P(Views, LevelSceneOpening,
                         ::testing::Values(OpeningCase{2, 2.0f, "starCamera", true},
                                           OpeningCase{14, 0.5f, "startCam", false},
                                           OpeningCase{14, 2.0f, "playerCam", false}));

// A level file that cannot be read costs one error and leaves a playable fight.
TEST(LevelSceneFallback, UnreadableFileBuildsAFightOnlyLevel) {
    engine::BuildList list;
    list.Add(0, "Broken", LevelSceneBuilder(99));
    TestWorld world(std::move(list));
    ASSERT_TRUE(world.Boot(0));
    world.Step(2);
    EXPECT_EQ(ErrorCount(world.log()), 1);
    ASSERT_TRUE(InGameUI::instance);
    EXPECT_TRUE(InGameUI::instance->onlyFighting);
}

}  // namespace
