/*
 * Carries a pickup from scene start to its take. StartPickup fixes the item index that the show
 * window and the collect effect use later; the runner's first touch then calls the family's Take,
 * which draws on CollectAndShrink and PlayHint.
 */
#include "game/run/TrackPickup.h"

#include "engine/physics/Collider.h"
#include "game/run/PickupItems.h"
#include "game/run/RunLinks.h"
#include "game/run/RunnerEffects.h"
#include "game/run/Walking_Player.h"
#include "game/shell/LevelLinks.h"

void TrackPickup::StartPickup(bool& isRandom, int& randomItemNo) {
    itemNo = PickupItems::Choose(PickupItems::StoredItemNo(), isRandom, randomItemNo);
    if (changeParent) Invoke(&TrackPickup::ChangingParent, 1.0f);
}

void TrackPickup::OnTriggerEnter(engine::Collider& other) {
    if (!level::IsRunner(other) || isEnd) return;
    // Set before Take because the object outlives the touch, for the length of the shrink or
    // longer, and must not count twice.
    isEnd = true;
    Take(level::Runner());
}

void TrackPickup::CollectAndShrink(Walking_Player* runner, bool fattens) {
    if (runner)
        if (RunnerEffects* fx = runner->effects()) fx->CollectEffect(fattens, itemNo);
    PickupItems::ShrinkAndDestroy(gameObject());
}

void TrackPickup::PlayHint() {
    if (engine::Animator* hint = tutAnim.get()) hint->SetTrigger("burger");
}

void TrackPickup::EnableObj() { PickupItems::SetItemShown(gameObject(), itemNo, true); }

void TrackPickup::DisableObj() { PickupItems::SetItemShown(gameObject(), itemNo, false); }

void TrackPickup::ChangingParent() {
    if (engine::GameObject* platform = rotatingPlatform.get()) gameObject().SetParent(platform, true);
}
