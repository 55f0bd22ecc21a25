/*
 * Checks which taps become a blow. The fight has to be running and not over, the turn has to be
 * the player's, the fighter has to be shown, and isReadyToTap, canHit and isBonusWin must all be
 * false, since each of them blocks when true. The tests bring a level to the wanted state, tap,
 * let time pass and count the swings in the model's log.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/game/fight/PlayerTestScene.h"

using namespace engine;

namespace {

// The log also records Attack being switched off, so only entries with the value 1 count;
// otherwise one finished swing would be counted twice.
int Swings(const Animator& model) {
    int count = 0;
    for (const AnimatorLogEntry& entry : model.log().entries())
        if (entry.name == "Attack" && entry.value == 1.0f) ++count;
    return count;
}

// Every condition of a blow but one holds; the tap must start nothing.
TEST(PlayerTap, IgnoredInEveryWrongState) {
    struct Case {
        const char* name;
        std::function<void(PlayerFightScene&)> breakIt;
    };
    const Case cases[] = {
        {"fight not started", [](PlayerFightScene& l) { l.manager->startFighting = false; }},
        {"game over", [](PlayerFightScene& l) { l.manager->isGameOver = true; }},
        {"enemy's turn", [](PlayerFightScene& l) { l.fighter->ActiveTurn(); }},
        {"blow exchange running", [](PlayerFightScene& l) { l.fighter->isReadyToTap = true; }},
        {"scene holds taps back", [](PlayerFightScene& l) { l.fighter->canHit = true; }},
        {"bonus object broken", [](PlayerFightScene& l) { l.fighter->isBonusWin = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerFightScene level = PlayerFightScene::Build();
        // The first turn is reached before the row breaks its condition, so a refused tap can be
        // put down to that one change.
        level.BeginFightUntilFirstTurn();
        c.breakIt(level);
        // This is read after the change because one row sets the guard itself. A refused tap must
        // leave the guard as it found it, neither taken nor freed.
        const bool wasReady = level.fighter->isReadyToTap;
        level.Tap();
        // A blow would have landed within this time, so a hit on the enemy would already be in its
        // log.
        level.world->StepSeconds(1.5f);
        EXPECT_EQ(Swings(level.shownModel()), 0);
        EXPECT_FALSE(level.enemy->anim->log().Count(AnimatorLogKind::Trigger) > 0) << "nothing lands";
        EXPECT_EQ(level.fighter->isReadyToTap, wasReady);
    }
}

TEST(PlayerTap, IgnoredWhileWaitingForTheFirstTurn) {
    PlayerFightScene level = PlayerFightScene::Build();
    // BeginFight returns while the opening delay still runs, so the taps below come before any
    // turn is given.
    level.BeginFight();
    level.world->StepSeconds(1.0f);
    level.Tap();
    level.world->StepSeconds(1.5f);
    EXPECT_EQ(Swings(level.shownModel()), 0);
}

TEST(PlayerTap, IgnoredWhileHiddenBeforeTheFight) {
    PlayerFightScene level = PlayerFightScene::Build();
    level.manager->startFighting = true;
    level.fighter->isplayerTurn = true;  // even a player turn does not count while hidden
    level.Tap();
    level.world->StepSeconds(1.5f);
    EXPECT_EQ(Swings(*level.girl), 0);
}

TEST(PlayerTap, ValidTapStartsOneBlowAndASecondTapDuringItIsIgnored) {
    PlayerFightScene level = PlayerFightScene::Build();
    level.BeginFightUntilFirstTurn();
    ASSERT_TRUE(level.TapAndDeal(10.0f));
    level.world->StepSeconds(0.5f);
    EXPECT_FALSE(level.TapAndDeal(10.0f));
    level.world->StepSeconds(1.0f);
    EXPECT_EQ(Swings(level.shownModel()), 1);
    // The accepted blow takes 100 to 90; a second one would have left 80.
    EXPECT_FLOAT_EQ(level.ui->ReducedEHealth, 90.0f);
}

TEST(PlayerTap, StartBonusFightLetsTapsThrough) {
    PlayerFightScene level = PlayerFightScene::Build();
    level.fighter->canHit = true;
    level.BeginFightUntilFirstTurn();
    level.Tap();
    level.world->StepSeconds(0.5f);
    EXPECT_EQ(Swings(level.shownModel()), 0);

    // Nothing but this call comes between the refused tap and the accepted one, so clearing canHit
    // is what makes the difference.
    level.fighter->StartBonusFight();
    EXPECT_FALSE(level.fighter->canHit);
    level.Tap();
    level.world->StepSeconds(0.5f);
    EXPECT_EQ(Swings(level.shownModel()), 1);
}

}  // namespace
