#include "game/fight/Player.h"

#include "game/ui/InGameUI.h"

void Player::Awake() {
    if (!instance) instance = this;
}

// The health hand-over of the fight's start; the fight player work adds the rest.
void Player::Start() {
    auto ui = InGameUI::instance.get();
    if (!ui) return;
    player_total_health = static_cast<float>(ui->playerPrefHealth);
    ui->fightPlayer = this;
}
