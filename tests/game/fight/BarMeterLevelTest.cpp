// The timing bar in a shipped fight-only level: the fighter's tap stops it and the blow lands.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/fight/BarMeter.h"
#include "game/fight/Player.h"
#include "game/run/Gamemanager.h"
#include "game/shell/PrefKeys.h"
#include "game/ui/InGameUI.h"
#include "tests/support/TestWorld.h"

namespace {

constexpr int kFightOnlyScene = 14;
// Bounds the wait, so a turn that does not come fails the test instead of hanging it.
constexpr int kTurnFrameBudget = 60 * 10;

// Steps until the fighter can tap and the bar is active. The instances are looked up again each
// frame, since they may not exist yet.
bool WaitForPlayersTurn(TestWorld& world) {
    for (int i = 0; i < kTurnFrameBudget; ++i) {
        const Player* fighter = Player::instance.get();
        if (fighter && fighter->CanTap() && BarMeter::instance && BarMeter::instance->isActiveAndEnabled()) return true;
        world.Step();
    }
    return false;
}

}  // namespace

TEST(BarMeterLevel, TapInTheMiddleDealsTheFullStrengthAtOnceAndTheBarFollows) {
    TestWorld world;
    // Stored before Boot so that the level finds it while starting; the bar's strength of 40 below
    // comes from here.
    world.store().SetInt(PrefKeys::barvalue, 40);
    ASSERT_TRUE(world.Boot(kFightOnlyScene));
    ASSERT_TRUE(WaitForPlayersTurn(world));
    BarMeter& bar = *BarMeter::instance;
    InGameUI& ui = *InGameUI::instance;
    ASSERT_EQ(bar.UI.get(), &ui);
    ASSERT_TRUE(bar.Stopaudio);
    EXPECT_EQ(&bar.Stopaudio->gameObject(), &ui.gameObject());
    EXPECT_FLOAT_EQ(bar.barvalue, 40.0f);
    ASSERT_TRUE(bar.anim && bar.anim->isPlaying());

    // A quarter of the way through its clip the arrow is in the middle of the bar.
    bar.anim->SetNormalizedTime(0.25f);
    // Stopping the clip holds the arrow at the middle, so the frame that handles the tap cannot
    // move it on.
    bar.anim->Stop();
    ASSERT_NEAR(bar.pos1->transform.localPosition().x, 0.0f, 0.01f);
    const float enemyBefore = ui.ReducedEHealth;
    const float enemyBarBefore = ui.enemy_slider->value();

    world.Press(270.0f, 300.0f);
    world.Step();
    world.Release();

    // No Step has run since the release, so the damage came from the press alone. The health
    // number drops at once, while the slider is compared again only after the longer waits below.
    EXPECT_FLOAT_EQ(ui.ReducedEHealth, enemyBefore - 40.0f);
    EXPECT_TRUE(Player::instance->isReadyToTap);
    EXPECT_TRUE(bar.stop);
    EXPECT_TRUE(bar.Stopaudio->isPlaying());
    EXPECT_FALSE(bar.audio->enabled());
    EXPECT_FLOAT_EQ(ui.enemy_slider->value(), enemyBarBefore) << "the bar waits for the hit reaction";

    world.StepSeconds(0.8f);
    EXPECT_FALSE(bar.pos1->activeSelf()) << "the interface hides the bar's parts";
    world.StepSeconds(0.6f);
    ASSERT_TRUE(ui.smile);
    EXPECT_TRUE(ui.smile->activeSelf());
    EXPECT_TRUE(ui.smile->child(1)->activeSelf()) << "perfect";
    world.StepSeconds(2.0f);
    EXPECT_LT(ui.enemy_slider->value(), enemyBarBefore);
}
