#include "game/run/Burger.h"

#include "engine/physics/Collider.h"
#include "game/outfit/walkPrefab.h"
#include "game/run/PickupItems.h"
#include "game/run/Walking_Player.h"
#include "game/shell/AudioManager.h"
#include "game/shell/LevelLinks.h"

void Burger::Start() {
    itemNo = PickupItems::Choose(PickupItems::StoredItemNo(), isRandom, randomItemNo);
    if (changeParent) Invoke(&Burger::ChangingParent, 1.0f);
}

void Burger::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().tag != "WalkingPlayer" || isEnd) return;
    wP = level::Runner();
    isEnd = true;
    aM = level::Sound();
    if (Walking_Player* runner = wP.get()) {
        runner->BendIncreament(increamentValue);
        if (walkPrefab* outfit = runner->walkplayer.get()) outfit->CollectEffect(true, itemNo);
    }
    PickupItems::ShrinkAndDestroy(gameObject());
    if (AudioManager* sounds = aM.get()) sounds->Play("big");
    if (isTutorial) {
        isTutorial = false;
        // The hint's controller is required with isTutorial; a scene without one just skips it.
        if (engine::Animator* hint = tutAnim.get()) hint->SetTrigger("burger");
    }
}

void Burger::EnableObj() { PickupItems::SetItemShown(gameObject(), itemNo, true); }

void Burger::DisableObj() { PickupItems::SetItemShown(gameObject(), itemNo, false); }

void Burger::ChangingParent() {
    if (engine::GameObject* platform = rotatingPlatform.get()) gameObject().SetParent(platform, true);
}
