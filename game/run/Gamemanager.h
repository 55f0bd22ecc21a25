#pragma once
#include "engine/camera/ImpulseSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class Boy_FightingPlayerShopData;
class Boy_walking_Player;
class Enemy;
class LevelInterface;

// The level manager: the level's cameras and shake sources, the pickup containers with the
// body-size step of one burger and one cucumber, and the two flags the run and the fight share.
// After scene start it decides nothing; the runner, pickups and fighters read it and call it.
class Gamemanager : public engine::Component {
public:
    static inline engine::Ref<Gamemanager> Instance;

    // Set by the interface when the fight begins; the runner stops, the fighters start.
    bool startFighting = false;

    // Cameras and effects wired in the level scene.
    engine::Ref<engine::GameObject> playerCam;       // carries the player's blow shake
    engine::Ref<engine::GameObject> enemyCam;        // carries the enemy's blow shake
    engine::Ref<engine::GameObject> FinalCam;        // shown by FinalShake
    engine::Ref<engine::GameObject> FinalCam_Enemy;  // shown by FinalShake_Enemy; carries both final shakes
    engine::Ref<engine::GameObject> endCam;
    engine::Ref<engine::GameObject> endCam_Enemy;
    engine::Ref<engine::GameObject> starBlast;
    engine::Ref<engine::GameObject> popEffects;

    // Taken at scene start from playerCam, enemyCam and FinalCam_Enemy.
    engine::Ref<engine::ImpulseSource> cI;
    engine::Ref<engine::ImpulseSource> cI1;
    engine::Ref<engine::ImpulseSource> cI2;

    // Written by the enemy at its scene start.
    engine::Ref<Enemy> enemyScript;
    // Set by the hit reaction that ends the fight.
    bool isGameOver = false;

    // Found by name at scene start ("BurgerParent", "CucumberParent"); their direct children
    // are the level's burgers and cucumbers.
    engine::Ref<engine::GameObject> burgerParnet;
    engine::Ref<engine::GameObject> cucumberParnet;
    // Body-size step of one burger and one cucumber (gates use twice these).
    float Burgervalue = 0.0f;
    float cucumbervalue = 0.0f;

    // The boy's outfit appliers, called by the boy shop preview.
    engine::Ref<Boy_walking_Player> boy_Walking_Player;
    engine::Ref<Boy_FightingPlayerShopData> boy_FightingPlayerShopData;

    engine::Ref<LevelInterface> UI;
    // "New Audience": hidden during the run, shown from the finish line on.
    engine::Ref<engine::GameObject> NewAudience;

    void Awake() override;
    void Start() override;

    // One upward impulse on the player's (true) or the enemy's (false) camera.
    void Shake(bool isPlayer);
    // Shows FinalCam / FinalCam_Enemy and shakes twice through FinalCam_Enemy's source.
    void FinalShake();
    void FinalShake_Enemy();
    // Enemy camera on for the enemy (false), off for the player (true); for scene events.
    void ChangeCamera(bool isPlayer);

    // Scene-start steps.
    void SetCI();
    void AddBurgerValues();
    void AddCuccumberValues();

    // The step of one pickup when `count` of them share `total` body size; 0 without pickups,
    // so a level with an empty container gets harmless steps instead of an infinite one.
    static float StepFor(float total, int count);
    // How many times the stored health the burgers of a level are worth together.
    static float BurgerShareFor(int levelNumber);
};
