#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneAccess.h"
#include "engine/core/Time.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleEffect.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/run/TrajectoryScript.h"
#include "game/run/Walking_Player.h"
#include "game/run/flyBarMeter.h"
#include "game/run/flyenemy.h"
#include "game/ui/InGameUI.h"
#include "tests/support/TestWorld.h"

namespace {

// A minute and a half at 60 frames a second: the walk to the launch zone takes about 17 s,
// the bar up to 4 s of real time, the two flights and the win delay a few more.
constexpr int kFrameBudget = 60 * 90;
// Scene 9's blocks stand in the middle and right lanes; the left lane is clear to the zone.
constexpr float kLaneX = -1.5f;
// Pixels of drag that move the runner one metre sideways on its first steering frame.
constexpr float kPixelsPerMetre = 1.0f / (0.4f * 0.7f * TestWorld::frameSeconds);

bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }

void ClickStart(TestWorld& world) {
    engine::Button* start = engine::EventSystem::Current().FindButton("StartGame");
    ASSERT_NE(start, nullptr);
    const glm::vec2 centre = engine::EventSystem::ButtonCentre(*start);
    world.Press(centre.x, centre.y);
    world.Step(1);
    world.Release();
    world.StepSeconds(0.6f);
}

std::string Where(const InGameUI& ui) {
    std::ostringstream text;
    if (Walking_Player* runner = ui.walkingPlayer.get()) {
        const glm::vec3 p = runner->transform().position();
        text << "runner at (" << p.x << ", " << p.y << ", " << p.z << ") tag " << runner->gameObject().tag;
    }
    if (auto* enemy = engine::FindObjectOfType<flyenemy>(true)) {
        const glm::vec3 p = enemy->transform().position();
        text << "; enemy at (" << p.x << ", " << p.y << ", " << p.z << ")";
    }
    text << "; time scale " << engine::Time::timeScale();
    return text.str();
}

// Scene 9 played as a person would: the start button, a finger held down the track, one tap
// when the power bar shows (`tap`), and nothing more.
void PlaySceneNine(bool tap) {
    TestWorld world;
    ASSERT_TRUE(world.Boot(9));
    world.Step(2);
    InGameUI* ui = InGameUI::instance.get();
    ASSERT_NE(ui, nullptr);
    ClickStart(world);
    const float halfDrag = kLaneX * kPixelsPerMetre * 0.5f;
    world.Press(270.0f - halfDrag, 300.0f);
    world.Step(1);
    world.MoveTo(270.0f + halfDrag, 300.0f);

    auto* meter = engine::FindObjectOfType<flyBarMeter>(true);
    ASSERT_NE(meter, nullptr);
    bool tapped = false;
    bool barSeen = false;
    int frames = 0;
    for (; frames < kFrameBudget && !Shown(ui->levelwinPanel); ++frames) {
        if (!barSeen && meter->gameObject().activeInHierarchy()) {
            // The launch: slow motion, the run's controls gone, the runner out of the track's reach.
            barSeen = true;
            EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.2f);
            EXPECT_FALSE(Shown(ui->gamePlayPanel));
            ASSERT_TRUE(ui->walkingPlayer);
            EXPECT_EQ(ui->walkingPlayer->gameObject().tag, "Untagged");
            EXPECT_TRUE(ui->walkingPlayer->stopPlayer);
        }
        if (tap && !tapped && meter->gameObject().activeInHierarchy()) {
            world.Release();
            world.Step(1);
            world.Press(270.0f + halfDrag, 300.0f);
            tapped = true;
        }
        world.Step(1);
    }
    EXPECT_TRUE(barSeen);
    EXPECT_TRUE(Shown(ui->levelwinPanel)) << Where(*ui);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    // The enemy was knocked past the runner and the tiles stand raised.
    auto* enemy = engine::FindObjectOfType<flyenemy>(true);
    ASSERT_NE(enemy, nullptr);
    if (auto* tiles = engine::FindObject("endPart", true)) {
        int coloured = 0;
        for (std::size_t i = 0; i < tiles->childCount(); ++i) {
            engine::GameObject* tile = tiles->child(i);
            EXPECT_TRUE(tile->activeSelf());
            EXPECT_NEAR(tile->transform.localPosition().y, 0.0f, 1e-3f);
            auto* renderer = tile->GetComponent<engine::MeshRenderer>();
            if (renderer && renderer->sharedMaterial() && renderer->sharedMaterial()->name == "TileColor") ++coloured;
        }
        EXPECT_GT(coloured, 0) << "the enemy landed on no tile";
    } else {
        ADD_FAILURE() << "no floor tiles";
    }
    EXPECT_TRUE(world.log().Contains("Tik Tik_3"));
    // Where the enemy landed the coins burst, once, and the crowd cheers.
    auto* coins = enemy->gameObject().Find("coinBurst");
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->GetComponent<engine::ParticleEffect>()->playCount(), 1);
    auto* cheer = enemy->gameObject().Find("cheer")->GetComponent<engine::AudioSource>();
    EXPECT_TRUE(cheer->enabled() && cheer->clip());
    EXPECT_LT(frames, kFrameBudget);
}

TEST(FlyLevelTest, SceneNineIsWonWithAHeldFingerAlone) { PlaySceneNine(false); }

TEST(FlyLevelTest, SceneNineIsWonWithATapOnThePowerBar) { PlaySceneNine(true); }

}  // namespace
