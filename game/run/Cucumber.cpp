#include "game/run/Cucumber.h"

#include "engine/physics/Collider.h"
#include "game/outfit/walkPrefab.h"
#include "game/run/PickupItems.h"
#include "game/run/Walking_Player.h"
#include "game/shell/AudioManager.h"
#include "game/shell/LevelLinks.h"

namespace {
// A wall takes what four cucumbers would.
constexpr float kWallFactor = 4.0f;
}  // namespace

void Cucumber::Start() {
    itemNo = PickupItems::Choose(PickupItems::StoredItemNo(), isThinRandom, ThinrandomItemNo);
    if (changeParent) Invoke(&Cucumber::ChangingParent, 1.0f);
}

void Cucumber::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().tag != "WalkingPlayer" || isEnd) return;
    wP = level::Runner();
    isEnd = true;
    aM = level::Sound();
    Walking_Player* runner = wP.get();
    if (isWall) {
        increamentValue *= kWallFactor;
        if (runner) runner->BendDecreament(increamentValue);
        if (AudioManager* sounds = aM.get()) sounds->Play("wall");
    } else {
        if (runner) {
            runner->BendDecreament(increamentValue);
            if (walkPrefab* outfit = runner->walkplayer.get()) outfit->CollectEffect(false, itemNo);
        }
        PickupItems::ShrinkAndDestroy(gameObject());
        if (AudioManager* sounds = aM.get()) sounds->Play("small");
    }
    if (!isTutorial) {
        isTutorial = true;
        if (engine::Animator* hint = tutAnim.get()) hint->SetTrigger("burger");
    }
}

void Cucumber::EnableObj() { PickupItems::SetItemShown(gameObject(), itemNo, true); }

void Cucumber::DisableObj() { PickupItems::SetItemShown(gameObject(), itemNo, false); }

void Cucumber::ChangingParent() {
    if (engine::GameObject* platform = rotatingPlatform.get()) gameObject().SetParent(platform, true);
}
