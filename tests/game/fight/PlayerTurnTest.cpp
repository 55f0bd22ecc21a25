/*
 * Tests the fighter's side of the fight: whether it waits hidden, how turns are handed out, and
 * how long a blow takes for each gender. Timings come from stepping single frames and from the
 * animators' logs, counted from the frame of the tap. A blow holds isReadyToTap beyond the moment
 * isplayerTurn drops, so passing the turn and allowing the next tap are checked as separate
 * events.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "tests/game/fight/PlayerTestScene.h"

using namespace engine;

namespace {

// Seconds in one simulated frame. Frame differences are multiplied by it, and the tolerances are
// written as multiples of it.
constexpr double kFrame = TestWorld::frameSeconds;

// Counts the bar's re-enables (the real bar shows its parts again in its own OnEnable).
class EnableCounter : public Component {
public:
    int count = 0;
    void OnEnable() override { ++count; }
};

// Frame of the first change named one of `names` at or after `fromFrame`.
std::optional<std::int64_t> FirstChange(const Animator& animator, const std::vector<std::string>& names,
                                        std::int64_t fromFrame) {
    // The first match is returned, so this relies on the entries being in time order. Skipping
    // earlier frames keeps changes from before the tap out of the result.
    for (const AnimatorLogEntry& entry : animator.log().entries()) {
        if (entry.frame < fromFrame) continue;
        for (const std::string& name : names)
            if (entry.name == name) return entry.frame;
    }
    // No match gives an empty optional, which the caller has to test before using it.
    return std::nullopt;
}

TEST(PlayerStart, OrdinaryFighterWaitsHiddenUntilTheFightShowsIt) {
    PlayerFightScene level = PlayerFightScene::Build();
    Player& fighter = *level.fighter;
    EXPECT_EQ(Player::instance.get(), &fighter);
    EXPECT_FALSE(fighter.gameObject().activeSelf()) << "hidden through the run";
    EXPECT_FALSE(level.ui->fightPlayer) << "its scene start waits for the first activation";

    // 73 differs from the 100 that BeginFight puts into player_total_health, so the check below
    // shows that the fighter's health comes from this slider.
    level.ui->healthShowSlider->SetValue(73.0f);
    level.BeginFight();
    EXPECT_TRUE(fighter.gameObject().activeSelf());
    EXPECT_EQ(level.ui->fightPlayer.get(), &fighter);
    EXPECT_FLOAT_EQ(fighter.player_total_health, static_cast<float>(level.ui->playerPrefHealth));
    EXPECT_FLOAT_EQ(level.ui->ReducedPHealth, 73.0f) << "the run's health becomes the fighter's";
    EXPECT_EQ(fighter.audioSources.size(), 2u);
    EXPECT_TRUE(fighter.hitparticleSystem);
    EXPECT_EQ(fighter.barObject.get(), level.barMeter->child(0));
    EXPECT_EQ(fighter.barParent.get(), level.barParent);
    EXPECT_EQ(fighter.gM.get(), level.manager);
    EXPECT_EQ(fighter.eInstance.get(), level.enemy);
}

TEST(PlayerStart, BonusAndFlyFightersStayShownAtCreation) {
    struct Case {
        const char* name;
        bool bonus;
        bool flying;
        bool arenaShown;
    };
    for (const Case& c : {Case{"bonus fight", true, false, true}, Case{"fly bonus", false, true, false}}) {
        SCOPED_TRACE(c.name);
        // The scene holds just the fighter and its arena, and the flags are set before the first
        // step, so the two flags are all that differs between the cases.
        auto world = TestWorld::WithScene([&](Scene& s) {
            GameObject* object = s.Create("player");
            auto* fighter = object->AddComponent<Player>();
            fighter->isBonus = c.bonus;
            fighter->isFlying = c.flying;
            fighter->FightingArena = s.Create("Arena");
        });
        world->Step();
        Player* fighter = world->FindComponent<Player>();
        ASSERT_NE(fighter, nullptr);
        EXPECT_TRUE(fighter->gameObject().activeSelf());
        EXPECT_EQ(world->Find("Arena")->activeSelf(), c.arenaShown);
    }
}

TEST(PlayerTurn, FirstTurnIsThePlayersFourSecondsAfterTheFighterShows) {
    PlayerFightScene level = PlayerFightScene::Build();
    // The bar is hidden first, so finding it active later proves that the turn switched it on.
    level.barMeter->SetActive(false);
    level.BeginFight();
    // 3.9 s and then 4.05 s after the hand-over lie on either side of the first turn at 4 s.
    level.world->StepSeconds(3.9f);
    EXPECT_FALSE(level.fighter->isplayerTurn);
    EXPECT_FALSE(level.barMeter->activeSelf());

    level.world->StepSeconds(0.15f);
    EXPECT_TRUE(level.fighter->turn);
    EXPECT_TRUE(level.fighter->isplayerTurn);
    EXPECT_FALSE(level.enemy->isEnemyTurn);
    EXPECT_TRUE(level.barMeter->activeSelf()) << "the bar shows on the player's turn";
    EXPECT_FALSE(level.manager->enemyCam->activeSelf());
}

TEST(PlayerTurn, HandOutsAlternateExceptInABonusFight) {
    struct Case {
        const char* name;
        bool bonus;
        std::vector<bool> playerTurns;
    };
    for (const Case& c :
         {Case{"ordinary", false, {true, false, true, false}}, Case{"bonus fight", true, {true, true, true, true}}}) {
        SCOPED_TRACE(c.name);
        PlayerFightScene level = PlayerFightScene::Build({.bonusFight = c.bonus});
        level.BeginFight();
        Player& fighter = *level.fighter;
        for (std::size_t i = 0; i < c.playerTurns.size(); ++i) {
            SCOPED_TRACE("hand-out " + std::to_string(i));
            // ActiveTurn is called directly and no frame runs inside the loop, so the fighter's
            // own delayed first turn cannot slip in between two hand-outs.
            fighter.ActiveTurn();
            const bool mine = c.playerTurns[i];
            EXPECT_EQ(fighter.isplayerTurn, mine);
            EXPECT_EQ(level.enemy->isEnemyTurn, !mine);
            EXPECT_EQ(level.barMeter->activeSelf(), mine);
            if (!c.bonus) {
                EXPECT_EQ(level.manager->enemyCam->activeSelf(), !mine) << "the enemy camera on its turn";
            }
        }
        if (c.bonus) {
            EXPECT_FALSE(level.manager->enemyCam->activeSelf()) << "the camera is left alone";
        }
    }
}

TEST(PlayerTurn, BonusTurnReenablesAHiddenBarThroughItsParent) {
    PlayerFightScene level = PlayerFightScene::Build({.bonusFight = true});
    auto* counter = level.barMeter->AddComponent<EnableCounter>();
    level.BeginFight();
    // The count is taken after BeginFight, so enables caused by adding the counter or by the
    // hand-over are left out, and only differences from here on matter.
    const int before = counter->count;

    level.fighter->ActiveTurn();  // arrow shown: the bar is only set active
    // Setting an object active that already is active runs no OnEnable, so the count stays.
    EXPECT_EQ(counter->count, before);

    level.barMeter->child(0)->SetActive(false);  // the bar hid its parts after the stop
    level.fighter->ActiveTurn();
    // Switching the parent off and on reaches the bar's OnEnable although the bar itself was
    // active all along.
    EXPECT_EQ(counter->count, before + 1) << "switched off and on through its parent";
    EXPECT_TRUE(level.barMeter->activeInHierarchy());
    EXPECT_TRUE(level.barParent->activeSelf());
}

// Time after the tap until the enemy reacts, the turn passes and the next tap is allowed.
TEST(PlayerTurn, BlowTimingsOfTheGirlAndTheBoy) {
    struct Case {
        int gender;
        double reaction;
        double turnPasses;
        double exchangeEnds;
    };
    // The boy is 0.5 s earlier throughout. For both, the turn passes 1.2 s after the reaction (2.4
    // - 1.2 and 1.9 - 0.7), and the exchange ends 1 s after that.
    for (const Case& c : {Case{0, 1.2, 2.4, 3.4}, Case{1, 0.7, 1.9, 2.9}}) {
        SCOPED_TRACE("gender " + std::to_string(c.gender));
        PlayerFightScene level = PlayerFightScene::Build({.gender = c.gender});
        level.BeginFightUntilFirstTurn();
        Player& fighter = *level.fighter;
        ASSERT_TRUE(fighter.isplayerTurn);

        // The tap is handled in the frame that Tap steps, which is the one after the current
        // frame.
        const std::int64_t tapFrame = Time::frameCount() + 1;
        ASSERT_TRUE(level.TapAndDeal(10.0f));
        std::optional<std::int64_t> turnFrame;
        std::optional<std::int64_t> readyFrame;
        // 240 frames are 4 s, longer than the slowest exchange of 3.4 s. If the guard is never
        // released, the loop still ends and readyFrame stays empty for the assertion below.
        for (int i = 0; i < 240 && !readyFrame; ++i) {
            level.world->Step();
            if (!turnFrame && !fighter.isplayerTurn) turnFrame = Time::frameCount();
            // DealBlow has already taken the guard, so the first frame that shows it clear is its
            // release.
            if (!readyFrame && !fighter.isReadyToTap) readyFrame = Time::frameCount();
        }
        const auto reaction = FirstChange(*level.enemy->anim, {"HitReaction1", "HitReaction2"}, tapFrame);
        ASSERT_TRUE(reaction && turnFrame && readyFrame);
        // Waits end on whole frames and can run slightly late, so 2.5 frames of difference are
        // allowed, and 3.5 for the end of the exchange, which comes last.
        EXPECT_NEAR(static_cast<double>(*reaction - tapFrame) * kFrame, c.reaction, 2.5 * kFrame);
        EXPECT_NEAR(static_cast<double>(*turnFrame - tapFrame) * kFrame, c.turnPasses, 2.5 * kFrame);
        EXPECT_NEAR(static_cast<double>(*readyFrame - tapFrame) * kFrame, c.exchangeEnds, 3.5 * kFrame);

        // The first Attack entry from the tap on is the swing starting, because its end comes
        // later. It starts 0.2 s after the tap for both genders.
        const auto swingOn = FirstChange(level.shownModel(), {"Attack"}, tapFrame);
        ASSERT_TRUE(swingOn);
        EXPECT_NEAR(static_cast<double>(*swingOn - tapFrame) * kFrame, 0.2, 2.5 * kFrame);
        EXPECT_FALSE(level.shownModel().GetBool("Attack")) << "the swing is over";
        EXPECT_TRUE(level.enemy->isEnemyTurn);
        EXPECT_TRUE(level.manager->enemyCam->activeSelf());
        EXPECT_FALSE(level.barMeter->activeSelf());
        EXPECT_EQ(fighter.hitparticleSystem->playCount(), 1);
    }
}

TEST(PlayerTurn, OnlyTheBoyLogsAndDrawsAHitVariant) {
    for (const int gender : {0, 1}) {
        SCOPED_TRACE("gender " + std::to_string(gender));
        PlayerFightScene level = PlayerFightScene::Build({.gender = gender});
        level.BeginFightUntilFirstTurn();
        ASSERT_TRUE(level.TapAndDeal(10.0f));
        // 0.3 s is just past the start of the swing at 0.2 s, by which time the boy's log line and
        // variant must be there.
        level.world->StepSeconds(0.3f);
        const bool boy = gender == 1;
        EXPECT_EQ(level.world->log().Contains("Sumo Is Playing!"), boy);
        EXPECT_EQ(level.shownModel().HasParameter("hitno"), boy);
        // This is read for the girl too, whose animator has no hitno, so a missing parameter also
        // has to read as a number from 0 to 8.
        const int variant = level.shownModel().GetInteger("hitno");
        EXPECT_GE(variant, 0);
        EXPECT_LE(variant, 8);
        EXPECT_EQ(&level.shownModel(), boy ? level.boy : level.girl);
    }
}

TEST(PlayerTurn, TurnsAlternateWithTheEnemysAttacks) {
    PlayerFightScene level = PlayerFightScene::Build({.enemyActs = true});
    // 1000 leaves the enemy far from defeat, and two blows of 10 bring it to the 980 checked at
    // the end.
    level.BeginFightUntilFirstTurn(1000.0f);
    Player& fighter = *level.fighter;
    // The list starts with the current turn and grows only when the turn changes, so it records
    // the order of turns, not the frames.
    std::vector<bool> turns{fighter.isplayerTurn};
    for (std::size_t blow = 0; blow < 2; ++blow) {
        ASSERT_TRUE(fighter.isplayerTurn);
        ASSERT_TRUE(level.TapAndDeal(10.0f));
        // Up to 12 s for the player's exchange, the enemy's attack and the hand-back.
        const std::size_t handedBack = 3 + 2 * blow;
        // Each exchange adds two entries, away from the player and back: blow 0 waits for 3
        // entries and blow 1 for 5. The guard must be free as well, because it is held for another
        // second after the hand-back and the next tap would be ignored.
        for (int i = 0; i < 720 && !(turns.size() == handedBack && !fighter.isReadyToTap); ++i) {
            level.world->Step();
            if (fighter.isplayerTurn != turns.back()) turns.push_back(fighter.isplayerTurn);
        }
    }
    EXPECT_EQ(turns, (std::vector<bool>{true, false, true, false, true}));
    EXPECT_LT(level.ui->ReducedPHealth, 100.0f) << "the enemy's blows landed";
    EXPECT_FLOAT_EQ(level.ui->ReducedEHealth, 980.0f);
}

}  // namespace
