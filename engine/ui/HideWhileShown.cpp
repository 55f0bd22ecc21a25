/*
 * Shows or hides an object by switching its own canvas, decided afresh in each LateUpdate from the
 * covers and needs lists.
 */
#include "engine/ui/HideWhileShown.h"

#include "engine/core/GameObject.h"

namespace engine {

void HideWhileShown::Awake() {
    canvas_ = gameObject().GetComponent<Canvas>();
    if (!canvas_) canvas_ = gameObject().AddComponent<Canvas>();
    // Applies the rule at once, so the canvas doesn't wait for the first LateUpdate.
    LateUpdate();
}

bool HideWhileShown::Hidden() const {
    for (const Ref<GameObject>& cover : covers) {
        if (!cover || !cover->activeInHierarchy()) continue;
        // A cover that hides itself through its own canvas covers nothing meanwhile.
        const Canvas* own = cover->GetComponent<Canvas>();
        if (!own || own->enabled()) return true;
    }
    // An empty reference hides the piece here, while among the covers it is skipped.
    for (const Ref<GameObject>& need : needs)
        if (!need || !need->activeInHierarchy()) return true;
    return false;
}

void HideWhileShown::LateUpdate() {
    if (Canvas* canvas = canvas_.get()) canvas->SetEnabled(!Hidden());
}

}  // namespace engine
