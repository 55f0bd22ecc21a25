#pragma once
#include "engine/core/GameObject.h"

// What burgers and cucumbers share: the choice of the item model a family shows this level, the
// switching of that model and the shrink-away after a pickup is taken.
class PickupItems {
public:
    // Item models under a pickup's first child: indexes 0 to itemKinds - 1.
    static constexpr int itemKinds = 5;
    // Seconds a taken pickup takes to shrink to nothing before it is removed.
    static constexpr float shrinkSeconds = 0.3f;

    // The stored "itemno" (default 0).
    static int StoredItemNo();
    // `storedItemNo` itself below itemKinds; otherwise the family's shared random index, drawn
    // once while `isRandom` is clear (and the flag then set), so every member shows the same one.
    static int Choose(int storedItemNo, bool& isRandom, int& randomItemNo);

    // Activates or deactivates child `itemNo` of the pickup's first child; skips silently when
    // either is missing.
    static void SetItemShown(engine::GameObject& pickup, int itemNo, bool shown);
    // Scales the pickup to zero over shrinkSeconds and destroys it when that completes.
    static void ShrinkAndDestroy(engine::GameObject& pickup);
};
