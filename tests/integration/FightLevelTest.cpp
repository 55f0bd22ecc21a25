/*
 * Plays whole fights in three shipped scenes with scripted taps and checks that each one ends.
 * Each test boots a world, brings its level to the fight (at once, through the start button, or
 * after a full run) and then calls PlayFightWithTaps. That loop drives the world frame by frame
 * and returns a FightRecord, from which turns and blows are judged, while the outcome is read from
 * the game's singletons. Those singletons must exist before the loop starts, since it dereferences
 * them unchecked.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/core/SceneAccess.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/fight/Enemy.h"
#include "game/fight/Player.h"
#include "game/run/Gamemanager.h"
#include "game/run/Walking_Player.h"
#include "game/ui/InGameUI.h"
#include "tests/support/TestWorld.h"

namespace {

constexpr int kFightOnlyScene = 14;
constexpr int kBonusFightScene = 6;
constexpr int kNormalScene = 2;

// A tap every this many frames: most land outside a turn or during an exchange and are ignored.
constexpr int kTapEveryFrames = 20;
// Three minutes of fight at most.
constexpr int kFightFrameBudget = 60 * 180;
// Two minutes of run at most.
constexpr int kRunFrameBudget = 60 * 120;

// An empty reference counts as not active, so callers need no check of their own.
bool Active(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }

// What a played fight left behind.
struct FightRecord {
    int frames = 0;
    // Taps that were allowed before the press and left the fighter ready after the frame; other
    // taps are not counted.
    int acceptedTaps = 0;
    // Whose turn it was, each time it changed (true: the player's).
    std::vector<bool> turns;
    bool enemyHadATurn = false;
};

// A bonus fight ends with a win and its end camera, or with the fail panel; it does not look at
// isGameOver. Other fights need isGameOver and one of the two end cameras, so a game over whose
// camera is still off keeps the loop running.
bool FightOver(const Gamemanager& manager, const Player& fighter, const InGameUI& ui) {
    if (fighter.isBonus) return (fighter.isBonusWin && Active(manager.endCam)) || Active(ui.levelFailPanel);
    return manager.isGameOver && (Active(manager.endCam) || Active(manager.endCam_Enemy));
}

// Taps at fixed frames until the fight is over (and its end camera is on) or the budget runs out.
FightRecord PlayFightWithTaps(TestWorld& world) {
    FightRecord record;
    Player& fighter = *Player::instance;
    Gamemanager& manager = *Gamemanager::Instance;
    InGameUI& ui = *InGameUI::instance;
    // Running out of budget, 10800 frames, ends the loop without an error, so each caller has to
    // check the outcome itself.
    for (; record.frames < kFightFrameBudget && !FightOver(manager, fighter, ui); ++record.frames) {
        const bool tap = record.frames % kTapEveryFrames == 0;
        // Asked before the press, because the step that handles the tap can change the answer.
        const bool accepted = tap && fighter.CanTap();
        // The finger goes down on frames 0, 20, 40 and so on, and comes up after a single step, so
        // each tap is a new press.
        if (tap) world.Press(270.0f, 300.0f);
        world.Step();
        if (tap) world.Release();
        if (accepted && fighter.isReadyToTap) ++record.acceptedTaps;
        // Adds an entry only when the side changes and one side really holds the turn. Frames
        // between turns, with neither flag set, are skipped: player, player, neither, enemy is
        // recorded as true, false.
        if (manager.startFighting && (record.turns.empty() || record.turns.back() != fighter.isplayerTurn) &&
            (fighter.isplayerTurn || (Enemy::instance && Enemy::instance->isEnemyTurn)))
            record.turns.push_back(fighter.isplayerTurn);
        record.enemyHadATurn = record.enemyHadATurn || (Enemy::instance && Enemy::instance->isEnemyTurn);
    }
    return record;
}

std::string Describe(const FightRecord& record) {
    std::ostringstream text;
    text << record.frames << " frames, " << record.acceptedTaps << " blows, player health "
         << InGameUI::instance->ReducedPHealth << ", enemy health " << InGameUI::instance->ReducedEHealth;
    return text.str();
}

// The emptiness check must come first, since front() on an empty vector is undefined. A fight that
// ends within the player's first turn has one entry and passes.
void ExpectAlternatingTurns(const FightRecord& record) {
    ASSERT_FALSE(record.turns.empty());
    EXPECT_TRUE(record.turns.front()) << "the player's turn comes first";
    for (std::size_t i = 1; i < record.turns.size(); ++i) EXPECT_NE(record.turns[i], record.turns[i - 1]);
}

// False both when the button is missing and when the click is not accepted.
bool PressStartButton() {
    engine::EventSystem& events = engine::EventSystem::Current();
    engine::Button* start = events.FindButton("StartGame");
    return start && events.ClickButton(*start);
}

TEST(FightLevelTest, FightOnlyLevelEndsWithTaps) {
    TestWorld world;
    ASSERT_TRUE(world.Boot(kFightOnlyScene));
    world.Step(2);
    ASSERT_TRUE(Player::instance && Gamemanager::Instance && InGameUI::instance);
    EXPECT_TRUE(Player::instance->gameObject().activeSelf()) << "the fight-only level shows the fighter at once";
    EXPECT_TRUE(Gamemanager::Instance->startFighting);

    const FightRecord record = PlayFightWithTaps(world);
    Gamemanager& manager = *Gamemanager::Instance;
    // Winning and losing both pass; only a fight still undecided when the budget ends fails, and
    // the message then gives frames, blows and remaining health.
    ASSERT_TRUE(manager.isGameOver) << Describe(record);
    EXPECT_TRUE(Active(manager.endCam) || Active(manager.endCam_Enemy));
    EXPECT_GT(record.acceptedTaps, 0);
    ExpectAlternatingTurns(record);
}

TEST(FightLevelTest, BonusFightLevelEndsWithTaps) {
    TestWorld world;
    ASSERT_TRUE(world.Boot(kBonusFightScene));
    world.Step(2);
    ASSERT_TRUE(Player::instance && Gamemanager::Instance && InGameUI::instance);
    ASSERT_TRUE(Player::instance->isBonus);
    // Unlike the fight-only level, this one has to be started from its button before startFighting
    // is expected.
    ASSERT_TRUE(PressStartButton()) << "the start button opens the bonus fight";
    world.Step();
    EXPECT_TRUE(Gamemanager::Instance->startFighting);

    const FightRecord record = PlayFightWithTaps(world);
    Player& fighter = *Player::instance;
    InGameUI& ui = *InGameUI::instance;
    // isGameOver is not used here, as FightOver has its own rule for bonus fights.
    ASSERT_TRUE(FightOver(*Gamemanager::Instance, fighter, ui)) << Describe(record);
    EXPECT_LE(record.acceptedTaps, 3) << "three blows at most";
    EXPECT_FALSE(record.enemyHadATurn);
    // The fixed tap rhythm may win or lose, so both endings are accepted. A loss must have used
    // all three hits and show the fail panel.
    if (fighter.isBonusWin) {
        EXPECT_TRUE(Active(Gamemanager::Instance->endCam));
    } else {
        EXPECT_EQ(fighter.bonusHitCount, 3);
        EXPECT_TRUE(Active(ui.levelFailPanel));
    }
}

// The finger stays down for the whole run, up to 7200 frames, until the runner reports that it is
// finished; only then does the fight begin.
TEST(FightLevelTest, NormalLevelRunsIntoTheFightAndEndsWithTaps) {
    TestWorld world;
    ASSERT_TRUE(world.Boot(kNormalScene));
    world.Step(2);
    ASSERT_TRUE(Player::instance);
    EXPECT_FALSE(Player::instance->gameObject().activeSelf()) << "the fighter waits hidden through the run";

    ASSERT_TRUE(PressStartButton());
    world.StepSeconds(0.6f);
    world.Press(270.0f, 300.0f);
    Walking_Player* runner = engine::FindObjectOfType<Walking_Player>(true);
    ASSERT_NE(runner, nullptr);
    int frames = 0;
    for (; frames < kRunFrameBudget && !runner->isFinished; ++frames) world.Step();
    ASSERT_TRUE(runner->isFinished) << "a held finger finishes the run";
    // The finger is lifted before the fight, because the tap loop presses again on its frame 0.
    // The extra step gives the finish a frame to show the fighter.
    world.Release();
    world.Step();
    EXPECT_TRUE(Player::instance->gameObject().activeSelf()) << "the finish line shows the fighter";

    const FightRecord record = PlayFightWithTaps(world);
    Gamemanager& manager = *Gamemanager::Instance;
    ASSERT_TRUE(manager.isGameOver) << Describe(record);
    EXPECT_TRUE(Active(manager.endCam) || Active(manager.endCam_Enemy));
    ExpectAlternatingTurns(record);
}

}  // namespace
