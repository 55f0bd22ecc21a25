#include "game/run/FailTrigger.h"

#include "engine/camera/CameraBrain.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneAccess.h"
#include "game/run/RunLinks.h"
#include "game/run/Walking_Player.h"
#include "game/shell/LevelInterface.h"
#include "game/shell/LevelLinks.h"

namespace {

// The driver on the object tagged "MainCamera", or the scene's only driver.
engine::CameraBrain* MainCameraDriver() {
    for (engine::CameraBrain* brain : engine::FindObjectsOfType<engine::CameraBrain>())
        if (brain->gameObject().tag == "MainCamera") return brain;
    return engine::FindObjectOfType<engine::CameraBrain>();
}

}  // namespace

void FailTrigger::OnTriggerEnter(engine::Collider& other) {
    if (isFailed || !level::IsRunner(other)) return;
    // The view stays where it is while the runner drops out of it.
    if (engine::CameraBrain* brain = MainCameraDriver()) brain->SetEnabled(false);
    Walking_Player* runner = level::RunnerOf(other);
    if (!runner) runner = level::Runner();
    if (runner && runner->SF) runner->SF->followSpeed = 0.0f;
    if (LevelInterface* ui = level::Interface()) {
        if (ui->gamePlayPanel) ui->gamePlayPanel->SetActive(false);
        if (ui->levelRunFailPanel) ui->levelRunFailPanel->SetActive(true);
    }
    isFailed = true;
    LevelInterface::isFail = true;
}
