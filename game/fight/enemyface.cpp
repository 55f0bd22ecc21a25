/*
 * Start picks the hair and then dresses the model in one of two ways: a fly girl through its own
 * blendshape, others through the level's Enemy, and that only when Charactermanager exists and
 * isMale is false. Separately, each enabling runs the portrait camera for a second.
 */
#include "game/fight/enemyface.h"

#include <cstddef>

#include "engine/core/Random.h"
#include "game/fight/Enemy.h"
#include "game/fight/FightLinks.h"
#include "game/shell/Charactermanager.h"

void enemyface::OnEnable() { StartRoutine(HeaderCameraDeactive()); }

engine::Routine enemyface::HeaderCameraDeactive() {
    if (headerCamera) headerCamera->SetActive(true);
    co_await engine::Wait(1.0f);
    if (headerCamera) headerCamera->SetActive(false);
}

void enemyface::Start() {
    ShowRandomHair();
    if (isFlyGirl) {
        DressFlyGirl();
        return;
    }
    Charactermanager* characters = Charactermanager::Instance.get();
    if (Enemy* enemy = level::Opponent(); characters && !characters->isMale && enemy) enemy->ChangeDress(dress, 0);
}

void enemyface::ShowRandomHair() {
    if (!hairParent) return;
    engine::GameObject& styles = *hairParent;
    const auto chosen = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(styles.childCount())));
    // Hiding the styles first keeps one left active in the scene from showing beside the chosen
    // one.
    for (std::size_t i = 0; i < styles.childCount(); ++i) styles.child(i)->SetActive(false);
    // False for a parent without children, where there is no style to index.
    if (chosen < styles.childCount()) styles.child(chosen)->SetActive(true);
}

void enemyface::DressFlyGirl() {
    if (blendshape) Enemy::PutRandomDress(*blendshape, dress);
}
