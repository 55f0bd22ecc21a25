/*
 * Follows the enemy's health and strength from the stored preferences into the level and back. A
 * level reads them when it is built, IncreaseHealth and IncreaseStrength raise both the live and
 * the stored values, and a reload must pick up whatever is stored. After a reload the enemy is a
 * new object, so the tests fetch it through Enemy::instance instead of the pointer kept in
 * EnemyTestLevel.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "game/shell/PrefKeys.h"
#include "tests/game/fight/EnemyTestLevel.h"

using namespace engine;

TEST(EnemyGrowth, StrengthIsReadAtCreation) {
    // The temporary level lives until the end of the full expression, so its enemy still exists
    // while the value is compared.
    EXPECT_EQ(EnemyTestLevel::Build().enemy->reduceHealth, 35) << "the default";
    EXPECT_EQ(EnemyTestLevel::Build({{{PrefKeys::enemystrength, 60}}}).enemy->reduceHealth, 60);
}

// In a bonus fight the stored 130 is ignored and health is three times the halved bar value. The
// half is truncated before the multiplication: 35 gives 17 and then 51, not 52, and 1 gives 0.
TEST(EnemyGrowth, HealthAtSceneStart) {
    struct Case {
        std::string name;
        bool bonus;
        int barValue;
        int storedHealth;
        int expected;
    };
    const Case cases[] = {
        {"normal level takes the stored health", false, 35, 130, 130},
        {"bonus fight, bar value 35 (the half truncates)", true, 35, 130, 51},
        {"bonus fight, bar value 36", true, 36, 130, 54},
        {"bonus fight, bar value 1", true, 1, 130, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnemyTestLevel level = EnemyTestLevel::Build(
            {{{PrefKeys::barvalue, c.barValue}, {PrefKeys::enemyhealth, c.storedHealth}}, c.bonus});
        EXPECT_EQ(level.enemy->enemy_total_health, c.expected);
        EXPECT_FLOAT_EQ(level.ui->ReducedEHealth, static_cast<float>(c.expected));
        EXPECT_FLOAT_EQ(level.ui->enemy_slider->maxValue(), static_cast<float>(c.expected));
        EXPECT_EQ(level.manager->enemyScript.get(), level.enemy);
    }
}

TEST(EnemyGrowth, IncreaseHealthAndStrengthStepTheStoredValues) {
    struct Case {
        int health;
        int extra;
        int strength;
    };
    // The second case is the state after three steps from the defaults: 100 + 3 x 15 = 145, 3 x 13
    // = 39 and 35 + 3 x 5 = 50.
    for (const Case c : {Case{100, 0, 35}, Case{145, 39, 50}}) {
        SCOPED_TRACE("from health " + std::to_string(c.health));
        EnemyTestLevel level = EnemyTestLevel::Build({{{PrefKeys::enemyhealth, c.health},
                                                       {PrefKeys::extraenemyhealth, c.extra},
                                                       {PrefKeys::enemystrength, c.strength}}});
        level.enemy->IncreaseHealth();
        EXPECT_EQ(level.enemy->enemy_total_health, c.health + 15);
        EXPECT_EQ(Prefs::GetInt(PrefKeys::enemyhealth, 0), c.health + 15);
        EXPECT_EQ(Prefs::GetInt(PrefKeys::extraenemyhealth, 0), c.extra + 13);
        EXPECT_FLOAT_EQ(level.ui->ReducedEHealth, static_cast<float>(c.health + 15));

        level.enemy->IncreaseStrength();
        EXPECT_EQ(level.enemy->reduceHealth, c.strength + 5);
        EXPECT_EQ(Prefs::GetInt(PrefKeys::enemystrength, 0), c.strength + 5);
    }
}

// Next grows the enemy before it loads the next level: the n-th level reached that way has
// health 100 + 15 (n - 1) and strength 35 + 5 (n - 1).
TEST(EnemyGrowth, EachNextLevelMeetsAStrongerEnemy) {
    EnemyTestLevel level = EnemyTestLevel::Build();
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        // Looked up on each pass, because the load at the end of the previous one replaced the
        // scene and its enemy.
        Enemy* enemy = Enemy::instance.get();
        ASSERT_NE(enemy, nullptr);
        EXPECT_EQ(enemy->enemy_total_health, 100 + 15 * (n - 1));
        EXPECT_EQ(enemy->reduceHealth, 35 + 5 * (n - 1));
        enemy->IncreaseHealth();
        enemy->IncreaseStrength();
        // The raised values must be stored before this load, since the new enemy reads them as it
        // is created; two frames then let the new scene come up.
        SceneManager::LoadScene(level.world->engine().activeSceneIndex());
        level.world->Step(2);
    }
}

// A lost level is retried by reloading it: nothing but Next writes the enemy's stored values.
TEST(EnemyGrowth, RetryAfterALossKeepsTheSameEnemy) {
    EnemyTestLevel level = EnemyTestLevel::Build({{{PrefKeys::enemyhealth, 160}, {PrefKeys::enemystrength, 55}}});
    // With 1 point left a single blow ends the fight: even the smallest share in the blow tables,
    // 10 % of 55, is 5.
    level.ui->ReducedPHealth = 1.0f;
    level.GiveEnemyTheTurn();
    level.world->StepSeconds(6.0f);
    ASSERT_TRUE(level.manager->isGameOver);

    // IncreaseHealth and IncreaseStrength are not called before this reload, so the stored 160 and
    // 55 must come through the loss unchanged.
    SceneManager::LoadScene(level.world->engine().activeSceneIndex());
    level.world->Step(2);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::enemyhealth, 0), 160);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::enemystrength, 0), 55);
    ASSERT_TRUE(Enemy::instance);
    EXPECT_EQ(Enemy::instance->enemy_total_health, 160);
    EXPECT_EQ(Enemy::instance->reduceHealth, 55);
}
