#include "tests/game/fight/BarTestScene.h"

#include "engine/core/SceneAccess.h"
#include "game/shell/LevelLinks.h"
#include "game/shell/PrefKeys.h"
#include "tests/support/level/TestLevel.h"

BarTestScene BarTestScene::Build(const BarTestSetup& setup) {
    TestLevelSetup kit;
    kit.kind = setup.bonusFight ? LevelKind::bonus : LevelKind::normal;
    kit.gender = setup.gender;
    kit.storedInts = {{PrefKeys::barvalue, static_cast<int>(setup.strength)}};
    kit.withRunner = false;
    // The bar leaves the fighter for a holder of its own, so it shows from the start and the
    // fighter's turn loop leaves it alone.
    kit.afterBuild = [](engine::Scene& scene) {
        if (engine::GameObject* holder = scene.FindByName("barParent")) holder->SetParent(nullptr, true);
    };
    BarTestScene scene;
    scene.world = BootTestLevel(kit);
    scene.TakeLevelPieces();
    scene.bar = BarMeter::instance.get();
    scene.arrow = scene.bar->gameObject().child(0);
    scene.stopSound = scene.ui->GetComponent<engine::AudioSource>();
    scene.cameraDriver = engine::FindObjectOfType<engine::CameraBrain>(true);
    scene.ui->ReducedEHealth = fixtureEnemyHealth;
    // The fighter hides itself until the fight and so has not introduced itself to the interface.
    scene.ui->fightPlayer = scene.fighter;
    return scene;
}

void BarTestScene::HoldArrowAt(float x) const {
    bar->anim->Stop();
    glm::vec3 position = arrow->transform.localPosition();
    position.x = x;
    arrow->transform.SetLocalPosition(position);
}

void BarTestScene::GiveTurn() const {
    fighter->isplayerTurn = true;
    fighter->isReadyToTap = false;
}
