// The enemy's growth between levels. Only the next-level button calls these, so a lost or
// retried level keeps the same enemy.
#include "engine/core/Prefs.h"
#include "engine/core/SaturatingInt.h"
#include "game/fight/Enemy.h"
#include "game/shell/LevelInterface.h"
#include "game/shell/LevelLinks.h"
#include "game/shell/PrefKeys.h"

namespace {
constexpr int kHealthStep = 15;
// The share of the health step that is not body size.
constexpr int kExtraHealthStep = 13;
constexpr int kStrengthStep = 5;
}  // namespace

void Enemy::IncreaseHealth() {
    if (!UI) UI = level::Interface();
    if (!UI) return;
    enemy_total_health = engine::SaturatingAdd(UI->enemyHealth, kHealthStep);
    engine::Prefs::SetInt(PrefKeys::extraenemyhealth, engine::SaturatingAdd(UI->enemyExtraHealth, kExtraHealthStep));
    engine::Prefs::SetInt(PrefKeys::enemyhealth, enemy_total_health);
    UI->ReducedEHealth = static_cast<float>(enemy_total_health);
}

void Enemy::IncreaseStrength() {
    reduceHealth = engine::SaturatingAdd(reduceHealth, kStrengthStep);
    engine::Prefs::SetInt(PrefKeys::enemystrength, reduceHealth);
}
