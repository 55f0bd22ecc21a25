#pragma once
#include "content/level/LevelDescription.h"
#include "content/prefabs/characters/CharacterModelPrefab.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/RendererBase.h"

class Enemy;

// The opponent's looks, built onto an enemy whose models (`girl`, `boy`) are already wired
// (femaleplayer, malePlayer). Each model gets "HairStyles" under its head (its own hair is style 0),
// the dress choices of its kind and an enemyface that picks one of each at scene start. In a
// bonus fight both models are hidden and the breakable "bonusHitObject" stands in for them:
// the intact crate's renderer, a "hit" controller and four hidden pieces, each a kinematic
// body until the break shows them and lets them fall.
void BuildEnemyLooks(Enemy& enemy, const CharacterModel& girl, const CharacterModel& boy,
                     const LevelDescription& level);

namespace EnemyLooks {

inline constexpr const char* hairStylesName = "HairStyles";
inline constexpr const char* bonusObjectName = "bonusHitObject";
inline constexpr int bonusPieceCount = 4;

// The dress materials an enemy model draws from: entry 0 is the model's own dress (never drawn),
// then plain colours and patterned cloth. New materials on every call.
engine::RendererBase::MaterialList DressChoices(bool girl);
// How many hair styles each model offers.
int HairStyleCount(bool girl);

}  // namespace EnemyLooks
