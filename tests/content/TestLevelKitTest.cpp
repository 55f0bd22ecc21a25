// The test level kit finds the level's pieces by the names the content gives them: when a
// prefab renames one, a switch must not silently stop working.
#include <gtest/gtest.h>

#include "engine/core/SceneAccess.h"
#include "game/fight/Enemy.h"
#include "game/fight/Player.h"
#include "game/run/Walking_Player.h"
#include "game/services/admanager.h"
#include "game/services/pluginScript.h"
#include "game/shell/AudioManager.h"
#include "game/shell/Charactermanager.h"
#include "game/shell/PrefKeys.h"
#include "game/ui/InGameUI.h"
#include "tests/support/level/TestLevel.h"

// The defaults matter to the other tests that use the kit, since they name just the switches they
// change. This test and the next cover the two sides of the same switches.
TEST(TestLevelKit, EveryPieceIsThereByDefault) {
    TestLevel level({.kind = LevelKind::fightOnly});
    EXPECT_NE(level.runner(), nullptr);
    EXPECT_NE(level.audio(), nullptr);
    EXPECT_NE(engine::FindObjectOfType<admanager>(), nullptr);
    EXPECT_NE(engine::FindObjectOfType<pluginScript>(), nullptr);
    EXPECT_TRUE(level.enemy().enabled());
    EXPECT_EQ(level.activeScene(), TestLevel::firstScene);
    // The second argument is the fallback for a missing key. Getting -1 back shows that nothing
    // was stored.
    EXPECT_EQ(level.Stored(PrefKeys::genders, -1), -1) << "no gender is stored unless asked";
}

TEST(TestLevelKit, SwitchedOffPiecesAreGoneAndTheCharacterSwitchStays) {
    TestLevel level({.kind = LevelKind::fightOnly,
                     .gender = 1,
                     .withRunner = false,
                     .withAudio = false,
                     .withServices = false,
                     .liveEnemy = false});
    level.world().Step();
    EXPECT_EQ(level.runner(), nullptr);
    EXPECT_EQ(level.ui().walkingPlayer.get(), nullptr);
    // The run cameras belong to the runner's switch and have to go with it.
    EXPECT_EQ(level.world().Find("RunCameras"), nullptr);
    EXPECT_EQ(level.audio(), nullptr);
    EXPECT_EQ(engine::FindObjectOfType<admanager>(), nullptr);
    EXPECT_EQ(engine::FindObjectOfType<pluginScript>(), nullptr);
    EXPECT_FALSE(level.enemy().enabled());
    // The stored gender 1 must still reach the character switch, which therefore cannot live on
    // the runner's object.
    EXPECT_TRUE(level.characters().isMale) << "the stored boy, on the switch that outlived the runner";
}

TEST(TestLevelKit, LevelKindsAndStoredValuesReachTheLevel) {
    struct Case {
        LevelKind kind;
        bool bonus, flying, onlyFighting;
    };
    // Normal sets none of the three flags and each other kind sets exactly one, so a flag raised
    // for the wrong kind fails as well as a missing one.
    for (const Case& c : {Case{LevelKind::normal, false, false, false}, Case{LevelKind::fightOnly, false, false, true},
                          Case{LevelKind::bonus, true, false, false}, Case{LevelKind::fly, false, true, false}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // The value given here has to be in the preferences by the time the interface reads its
        // coins.
        TestLevel level({.kind = c.kind, .storedInts = {{PrefKeys::coins, 321}}});
        EXPECT_EQ(level.fighter().isBonus, c.bonus);
        EXPECT_EQ(level.fighter().isFlying, c.flying);
        EXPECT_EQ(level.ui().onlyFighting, c.onlyFighting);
        EXPECT_EQ(level.ui().coins, 321);
    }
}
