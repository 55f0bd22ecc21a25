/*
 * Checks how hard the enemy hits and when. Enemy::BlowFor is compared directly with kBands, a
 * table by draw, strength and level; then whole turns run through the Health routine, and the blow
 * is read back as the drop in the interface's ReducedPHealth. The last test measures the wait
 * before that drop for each gender.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>

#include "engine/core/Random.h"
#include "game/shell/PrefKeys.h"
#include "tests/game/fight/EnemyTestLevel.h"

using namespace engine;

namespace {

struct BandCase {
    std::string name;
    int strength;
    int level;
    std::array<float, 6> blows;  // for draws 1 to 6
};

// The rows sit on both sides of the band edges: levels 1 to 4, 5 to 10, and 11 upwards. In the
// early band the first two blows are the strength less 15 and less 20 (37 gives 22 and 17), the
// others truncated shares; the later bands use shares throughout, such as 95 % of 85, 80.75,
// giving 80.
const BandCase kBands[] = {
    {"default strength on level 1", 35, 1, {20, 15, 14, 10, 7, 3}},
    {"last early level", 35, 4, {20, 15, 14, 10, 7, 3}},
    {"first middle level", 35, 5, {10, 7, 17, 21, 14, 10}},
    {"last middle level", 60, 10, {18, 12, 30, 36, 24, 18}},
    {"first late level", 85, 11, {80, 76, 76, 68, 59, 51}},
    {"late level far on", 85, 40, {80, 76, 76, 68, 59, 51}},
    // Shares are whole points: 37 x 10% is 3, not 3.7.
    {"shares truncate", 37, 1, {22, 17, 14, 11, 7, 3}},
};

}  // namespace

TEST(EnemyBlows, TableOverTheLevelBands) {
    for (const BandCase& c : kBands) {
        SCOPED_TRACE(c.name);
        for (int a = 1; a <= 6; ++a)
            EXPECT_FLOAT_EQ(Enemy::BlowFor(a, c.strength, c.level), c.blows[static_cast<std::size_t>(a - 1)])
                << "draw " << a;
    }
}

// The turn draws every row of its band's table, and nothing else, off the player's health.
TEST(EnemyBlows, TurnsDrawEveryBlowOfTheBand) {
    const BandCase* picked[] = {&kBands[0], &kBands[4]};
    for (const BandCase* c : picked) {
        SCOPED_TRACE(c->name);
        EnemyTestLevel level =
            EnemyTestLevel::Build({{{PrefKeys::enemystrength, c->strength}, {PrefKeys::levelnumber, c->level}}});
        ASSERT_EQ(level.enemy->reduceHealth, c->strength);
        ASSERT_EQ(level.ui->levelPrefNo, c->level);
        // A set, because draws may share a blow: the late band has 76 twice, so its six draws give
        // five values.
        const std::set<float> expected(c->blows.begin(), c->blows.end());
        std::set<float> seen;
        for (int i = 0; i < 80; ++i) {
            // Refilled each round so that the blow is simply 1000 minus what is left and the
            // player's health cannot run out over the 80 turns.
            level.ui->ReducedPHealth = 1000.0f;
            level.enemy->StartRoutine(level.enemy->Health());
            // One second outlasts both gender waits, 0.9 s and 0.5 s, so the blow has landed
            // before it is read.
            level.world->StepSeconds(1.0f);
            const float blow = 1000.0f - level.ui->ReducedPHealth;
            EXPECT_TRUE(expected.count(blow)) << "blow " << blow;
            seen.insert(blow);
        }
        EXPECT_EQ(seen, expected);
    }
}

TEST(EnemyBlows, BlowLandsAfterTheGendersWait) {
    struct Case {
        int gender;
        float wait;
    };
    for (const Case c : {Case{0, 0.9f}, Case{1, 0.5f}}) {
        SCOPED_TRACE("gender " + std::to_string(c.gender));
        EnemyTestLevel level = EnemyTestLevel::Build({{{PrefKeys::genders, c.gender}}});
        level.ui->ReducedPHealth = 200.0f;
        level.enemy->StartRoutine(level.enemy->Health());
        level.world->StepSeconds(c.wait - 0.05f);
        EXPECT_FLOAT_EQ(level.ui->ReducedPHealth, 200.0f);
        level.world->StepSeconds(0.1f);
        EXPECT_LT(level.ui->ReducedPHealth, 200.0f);
        // The player's bar follows the same blow.
        level.world->StepSeconds(2.5f);
        // The bar began at the level's 100 while the number was set to 200, so only the drop is
        // comparable: a blow of 20 leaves 180 and a bar at 80.
        EXPECT_FLOAT_EQ(level.ui->player_slider->value(), 100.0f - (200.0f - level.ui->ReducedPHealth));
    }
}
