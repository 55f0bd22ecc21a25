/*
 * Picks the gift figure by genderPref: 0 shows child 0, other values child 1; without a level
 * interface or two children nothing changes.
 */
#include "game/outfit/BonusUnlockingDataBase.h"

#include "game/shell/LevelInterface.h"
#include "game/shell/LevelLinks.h"

void BonusUnlockingDataBase::ShowFigureOfCurrentGender() {
    LevelInterface* ui = level::Interface();
    if (!ui) return;
    engine::GameObject& figure = gameObject();
    if (figure.childCount() < 2) return;
    const bool boy = ui->genderPref != 0;
    figure.child(0)->SetActive(!boy);
    figure.child(1)->SetActive(boy);
}
