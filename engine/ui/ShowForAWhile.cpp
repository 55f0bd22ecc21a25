/*
 * Each enable restarts the count from zero, and unscaled time drives it, so a paused or slowed
 * game still lets the moment end.
 */
#include "engine/ui/ShowForAWhile.h"

#include "engine/core/Time.h"

namespace engine {

void ShowForAWhile::OnEnable() {
    shown_ = 0.0f;
    for (const Ref<GameObject>& object : alongside)
        if (object) object->SetActive(true);
}

void ShowForAWhile::Update() {
    shown_ += Time::unscaledDeltaTime();
    if (shown_ < seconds) return;
    for (const Ref<GameObject>& object : alongside)
        if (object) object->SetActive(false);
    gameObject().SetActive(false);
}

}  // namespace engine
