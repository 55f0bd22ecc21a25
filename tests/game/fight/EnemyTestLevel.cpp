/*
 * Boots a small fight level from the given settings, collects the pointers the enemy tests work
 * with, and can put the enemy on turn. The pieces are taken after the boot, because the fighter's
 * animator, the bar and the camera belong to objects the boot creates.
 */
#include "tests/game/fight/EnemyTestLevel.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneAccess.h"
#include "tests/support/level/TestLevel.h"

EnemyTestLevel EnemyTestLevel::Build(const EnemyLevelSetup& setup) {
    TestLevelSetup kit;
    kit.kind = setup.bonusFight ? LevelKind::bonus : LevelKind::normal;
    kit.storedInts = setup.storedInts;
    kit.withAudio = setup.withAudioManager;
    EnemyTestLevel level;
    level.world = BootTestLevel(kit);
    level.TakeLevelPieces();
    level.fighterAnim = level.fighter->anim.get();
    level.barMeter = level.fighter->barMeter.get();
    level.brain = engine::FindObjectOfType<engine::CameraBrain>(true);
    level.finalSound = level.manager->GetComponent<engine::AudioSource>();
    // The hidden fighter's scene start has not run; give it the links that start would take.
    level.fighter->eInstance = level.enemy;
    level.fighter->gM = level.manager;
    level.fighter->UI = level.ui;
    return level;
}

void EnemyTestLevel::GiveEnemyTheTurn() {
    manager->startFighting = true;
    enemy->isEnemyTurn = true;
    // The guard has to be free as well: with isReadyToTap set, the enemy's turn starts no attack.
    fighter->isReadyToTap = false;
}
