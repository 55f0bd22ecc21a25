// The fighter's ragdoll: held still while the fight runs, thrown when the enemy wins.
#include "game/fight/FighterRagdoll.h"
#include "game/fight/Player.h"

void Player::DeactiveRagdoll() { FighterRagdoll::Hold(rigidbodies); }

void Player::ActiveRagdoll() {
    if (anim) anim->SetEnabled(false);
    FighterRagdoll::Throw(rigidbodies, transform());
}
