#pragma once
#include "content/prefabs/track/LevelLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

class Gamemanager;

// The level manager, "GameManager": the Gamemanager with its final sound (the audio source on
// the same object) and, as children, the fight's cameras named after its fields ("playerCam",
// "enemyCam" and "FinalCam_Enemy" carry the impulse sources it shakes), the effect objects
// "starBlast" and "popEffects", and the interface's fight-intro camera "startCam" (returned
// through `startCam`). Only "playerCam" starts active: it shows once the run camera is off.
Gamemanager* BuildLevelManager(engine::Scene& scene, const LevelLayout& layout, engine::GameObject*& startCam);
