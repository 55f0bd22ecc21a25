/*
 * Resolves the level's manager and runner afresh on each call, through the manager's Instance and
 * the interface's link, so callers must check for null every time.
 */
#include "game/run/RunLinks.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/run/Gamemanager.h"
#include "game/run/Walking_Player.h"
#include "game/shell/LevelInterface.h"
#include "game/shell/LevelLinks.h"

namespace level {

Gamemanager* Manager() { return Gamemanager::Instance.get(); }

Walking_Player* Runner() {
    LevelInterface* ui = Interface();
    return ui ? ui->walkingPlayer.get() : nullptr;
}

Walking_Player* RunnerOf(const engine::Collider& other) {
    return other.gameObject().GetComponentInParent<Walking_Player>();
}

}  // namespace level
