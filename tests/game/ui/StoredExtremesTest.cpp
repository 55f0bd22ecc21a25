// Stored counters at the ends of the int range (an edited or ancient store): the arithmetic on
// them stops at the range's ends instead of wrapping; ordinary values are untouched (the other
// outcome and upgrade tests pin those).
#include <gtest/gtest.h>

#include <climits>

#include "engine/core/SaturatingInt.h"
#include "game/fight/Enemy.h"
#include "game/shell/PrefKeys.h"
#include "tests/game/ui/OutcomeTestLevel.h"

TEST(StoredExtremes, SaturatingArithmeticStopsAtTheEnds) {
    EXPECT_EQ(engine::SaturatingAdd(INT_MAX, 15), INT_MAX);
    EXPECT_EQ(engine::SaturatingAdd(INT_MIN, -1), INT_MIN);
    EXPECT_EQ(engine::SaturatingAdd(100, 15), 115);
    // INT_MIN has no positive counterpart: 0 - INT_MIN is one more than INT_MAX, so the result is
    // held at INT_MAX.
    EXPECT_EQ(engine::SaturatingSub(0, INT_MIN), INT_MAX);
    EXPECT_EQ(engine::SaturatingSub(-10, INT_MAX), INT_MIN);
    EXPECT_EQ(engine::SaturatingSub(700, 50), 650);
    EXPECT_EQ(engine::SaturatingMul(INT_MAX, 100), INT_MAX);
    EXPECT_EQ(engine::SaturatingMul(INT_MIN, 100), INT_MIN);
    EXPECT_EQ(engine::SaturatingMul(-3, 100), -300);
}

TEST(StoredExtremes, RewardsOfExtremeLevelNumbersSaturate) {
    struct Case {
        int level;
        bool win;
        int reward;
    };
    // The reward is capped first and halved afterwards. A loss at level INT_MAX therefore pays
    // INT_MAX / 2, although half of the true product would still be far above the range.
    for (const Case c : {Case{INT_MAX, true, INT_MAX}, Case{INT_MIN, true, INT_MIN}, Case{INT_MAX, false, INT_MAX / 2},
                         Case{INT_MIN, false, INT_MIN / 2}}) {
        SCOPED_TRACE(std::to_string(c.level) + (c.win ? " win" : " loss"));
        OutcomeTestLevel level;
        level.Open(2, {{PrefKeys::levelnumber, c.level}, {PrefKeys::coins, 10}});
        InGameUI& ui = level.ui();
        c.win ? ui.win() : ui.lose();
        // The balance has its own cap: 10 plus a reward of INT_MAX stays at INT_MAX, while 10 plus
        // INT_MAX / 2 fits and is added exactly.
        EXPECT_EQ(level.StoredInt(PrefKeys::coins), engine::SaturatingAdd(10, c.reward));
    }
}

TEST(StoredExtremes, NextAtTheTopOfTheRangeStaysThere) {
    OutcomeTestLevel level;
    level.Open(2, {{PrefKeys::levelnumber, INT_MAX},
                   {PrefKeys::eventlevelnumber, INT_MAX},
                   {PrefKeys::enemyhealth, INT_MAX},
                   {PrefKeys::extraenemyhealth, INT_MAX},
                   {PrefKeys::enemystrength, INT_MAX},
                   {PrefKeys::playerhealth, INT_MIN},
                   {PrefKeys::extraplayerhealth, INT_MAX}});
    // The values are read without a Step, so they are those written by the press. A plain addition
    // of 1 or 15 at INT_MAX would overflow, which is undefined for a signed int.
    level.ui().OnNextButtonpress();
    EXPECT_EQ(level.StoredInt(PrefKeys::levelnumber), INT_MAX);
    EXPECT_EQ(level.StoredInt(PrefKeys::eventlevelnumber), INT_MAX);
    EXPECT_EQ(level.StoredInt(PrefKeys::enemyhealth), INT_MAX);
    EXPECT_EQ(level.StoredInt(PrefKeys::extraenemyhealth), INT_MAX);
    EXPECT_EQ(level.StoredInt(PrefKeys::enemystrength), INT_MAX);
}

TEST(StoredExtremes, BlowsOfExtremeStrengthsAreTheirShare) {
    // The expected shares are worked out in long long, because INT_MIN * 40 and INT_MAX * 90 don't
    // fit in an int. The same formula gives 35 * 40 / 100 = 14 for the ordinary strength below.
    EXPECT_FLOAT_EQ(Enemy::BlowFor(3, INT_MIN, 1), static_cast<float>(static_cast<long long>(INT_MIN) * 40 / 100));
    EXPECT_FLOAT_EQ(Enemy::BlowFor(2, INT_MAX, 20), static_cast<float>(static_cast<long long>(INT_MAX) * 90 / 100));
    EXPECT_FLOAT_EQ(Enemy::BlowFor(3, 35, 1), 14.0f);
}
