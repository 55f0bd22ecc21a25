#pragma once
#include "content/prefabs/track/LevelLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

class Enemy;
class Player;

// The player's fighter, "player": both models ("Girl" child 0, "Boy" child 1, each a ragdoll
// body while the fight's end throws it), "hitParticle" with the hit effect and two hit sounds,
// and the timing bar ("barParent/barMeter") it shows on its turns. The level kind flags are set
// from `level`; on an ordinary level the fighter hides itself at creation until the finish line.
Player* BuildFighter(engine::Scene& scene, const LevelLayout& layout, const LevelDescription& level,
                     engine::GameObject& arena);

// The opponent, "enemy": both models as for the fighter (hidden in a bonus fight, where the
// breakable "bonusHitObject" stands in for them), "hitParticle", and two hit sounds on itself.
Enemy* BuildEnemy(engine::Scene& scene, const LevelLayout& layout, const LevelDescription& level);
