#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class Enemy;
class InGameUI;

// The level manager: the level's cameras, effects, pickup containers and the two flags the run
// and the fight share. For now it only registers itself; the level manager work fills in the
// scene-start steps (pickup steps, impulse sources, final sound) and the shakes.
class Gamemanager : public engine::Component {
public:
    static inline engine::Ref<Gamemanager> Instance;

    bool startFighting = false;

    // Cameras and effects wired in the level scene.
    engine::Ref<engine::GameObject> playerCam;
    engine::Ref<engine::GameObject> enemyCam;
    engine::Ref<engine::GameObject> FinalCam;
    engine::Ref<engine::GameObject> FinalCam_Enemy;
    engine::Ref<engine::GameObject> endCam;
    engine::Ref<engine::GameObject> endCam_Enemy;
    engine::Ref<engine::GameObject> starBlast;
    engine::Ref<engine::GameObject> popEffects;

    // Written by the enemy at its scene start.
    engine::Ref<Enemy> enemyScript;
    bool isGameOver = false;

    // Found by name at scene start ("BurgerParent", "CucumberParent", "New Audience").
    engine::Ref<engine::GameObject> burgerParnet;
    engine::Ref<engine::GameObject> cucumberParnet;
    float Burgervalue = 0.0f;
    float cucumbervalue = 0.0f;

    engine::Ref<InGameUI> UI;
    engine::Ref<engine::GameObject> NewAudience;

    void Awake() override;
};
