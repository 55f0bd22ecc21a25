/*
 * Picks one item model for a pickup family and handles showing and removing it.
 */
#include "game/run/PickupItems.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneAccess.h"
#include "game/shell/PrefKeys.h"

int PickupItems::StoredItemNo() { return engine::Prefs::GetInt(PrefKeys::itemno, 0); }

// A stored number of 3 is returned as it is; 5 or more uses the shared draw. The references belong
// to the family, so the flag set here makes its later calls return the same index.
int PickupItems::Choose(int storedItemNo, bool& isRandom, int& randomItemNo) {
    if (storedItemNo < itemKinds) return storedItemNo;
    if (!isRandom) {
        isRandom = true;
        randomItemNo = engine::Random::Range(0, itemKinds);
    }
    return randomItemNo;
}

void PickupItems::SetItemShown(engine::GameObject& pickup, int itemNo, bool shown) {
    if (pickup.childCount() == 0 || itemNo < 0) return;
    engine::GameObject* models = pickup.child(0);
    if (!models || static_cast<std::size_t>(itemNo) >= models->childCount()) return;
    if (engine::GameObject* model = models->child(static_cast<std::size_t>(itemNo))) model->SetActive(shown);
}

void PickupItems::ShrinkAndDestroy(engine::GameObject& pickup) {
    // The callback holds a Ref, because something else may destroy the pickup before the tween
    // ends.
    engine::Ref<engine::GameObject> target(&pickup);
    engine::Tweens::Scale(pickup.transform, glm::vec3(0.0f), shrinkSeconds).OnComplete([target] {
        if (engine::GameObject* object = target.get()) engine::Destroy(object);
    });
}
