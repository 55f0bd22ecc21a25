// The turn loop: who is on, the bar and the camera that go with it, and the tap that starts a blow.
#include "engine/core/Input.h"
#include "game/fight/BarMeter.h"
#include "game/fight/Enemy.h"
#include "game/fight/Player.h"
#include "game/run/Gamemanager.h"

void Player::ActiveTurn() {
    // Alternates, the player first; a bonus fight has only player turns.
    turn = turn ? isBonus : true;
    if (turn) {
        isplayerTurn = true;
        if (eInstance) eInstance->isEnemyTurn = false;
        if (!isBonus) {
            if (barMeter) barMeter->SetActive(true);
        } else if (barObject && barObject->activeInHierarchy()) {
            if (barMeter) barMeter->SetActive(true);
        } else if (barParent) {
            // The bar hid its parts after the last stop; re-enabling it shows them again.
            barParent->SetActive(false);
            barParent->SetActive(true);
        }
    } else {
        isplayerTurn = false;
        if (eInstance) eInstance->isEnemyTurn = true;
        if (barMeter) barMeter->SetActive(false);
    }
    if (!isBonus) CameraMovement();
}

void Player::CameraMovement() {
    if (gM && gM->enemyCam) gM->enemyCam->SetActive(!isplayerTurn);
}

void Player::StartBonusFight() { canHit = false; }

bool Player::CanTap() const {
    return gM && gM->startFighting && !gM->isGameOver && isplayerTurn && !isReadyToTap && !canHit && !isBonusWin;
}

void Player::Update() {
    if (!engine::Input::GetMouseButtonDown(0) || !CanTap()) return;
    StartRoutine(Attack());
    // The bar works out the blow and takes it off the enemy's health in this frame.
    if (BarMeter* bar = BarMeter::instance.get()) bar->stopBar();
}
