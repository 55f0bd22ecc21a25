#pragma once
#include "content/prefabs/track/LevelLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

// What the ring stands in: "ground", a floor a little below the track reaching the horizon all
// round the level, and under the ring "stage", a stepped platform with stands behind the crowd
// (children of the ring, so they go with it where a level hides it). Nothing here is solid.
engine::GameObject* BuildGround(engine::Scene& scene, const LevelLayout& layout);
void AddArenaStage(engine::GameObject& arena);

class Enemy;
class Player;

// "playerShadow" and "enemyShadow": a soft round shadow on the ring under whichever of a
// fighter's models is shown (the girl, the boy, or the bonus fight's crate).
void AddFighterShadows(engine::Scene& scene, const LevelLayout& layout, const Player& fighter, const Enemy& enemy);
