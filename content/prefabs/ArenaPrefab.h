#pragma once
#include "content/prefabs/LevelLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

// The fighting ring "FightingArena" (solid, so thrown fighters land on it) at the layout's
// ring centre.
engine::GameObject* BuildArena(engine::Scene& scene, const LevelLayout& layout);

// "New Audience": spectators standing round the ring on the far side from the fight cameras.
// The level manager hides it at scene start and the runner shows it at the finish line.
engine::GameObject* BuildAudience(engine::Scene& scene, const LevelLayout& layout);

// "Directional Light", shining down the track from behind the runner's shoulder.
engine::GameObject* BuildSunlight(engine::Scene& scene);
