#pragma once
#include "content/prefabs/track/LevelLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

// The fighting ring "FightingArena" (solid, so thrown fighters land on it) at the layout's
// ring centre, on its stage, and the level's "ground" round it (ArenaSurroundings.h).
engine::GameObject* BuildArena(engine::Scene& scene, const LevelLayout& layout);

// "New Audience", everything round the ring that is shown from the finish line on (the level
// manager hides it at scene start and the runner shows it at the finish line):
// - child 0 "crowds": the crowd variants, half rings of spectators on the far side from the
//   fight cameras; only variant 1 is active, and the Audience on "New Audience" picks one;
// - "sumoFighters": two waiting wrestlers at the far corners, each a SumoFighter_AI with its
//   skins, dresses, hair styles, portrait camera and a ButtCollisionCheck marker;
// - "girlPortrait": the girl's GirlHeaderCamera, its camera in front of the fighter's face.
engine::GameObject* BuildAudience(engine::Scene& scene, const LevelLayout& layout);

// "Directional Light", shining down the track from behind the runner's shoulder.
engine::GameObject* BuildSunlight(engine::Scene& scene);
