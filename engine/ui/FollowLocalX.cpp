/*
 * Writes one object's scaled local x into a RectTransform each LateUpdate, leaving y alone.
 */
#include "engine/ui/FollowLocalX.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void FollowLocalX::LateUpdate() {
    auto* rect = gameObject().GetComponent<RectTransform>();
    if (!rect || !source) return;
    rect->anchoredPosition.x = source->transform.localPosition().x * scale;
}

}  // namespace engine
