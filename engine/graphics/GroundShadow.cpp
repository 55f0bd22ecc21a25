/*
 * Keeps a shadow object on the ground beneath the first active caster, fading it as the caster
 * rises.
 */
#include "engine/graphics/GroundShadow.h"

#include <algorithm>

#include "engine/graphics/MeshRenderer.h"

namespace engine {

float GroundShadow::AlphaAt(float height) const {
    if (fadeHeight <= 0.0f) return alpha;
    // With alpha 0.5 and fadeHeight 4, height 1 gives 0.375. Heights below ground count as zero.
    return alpha * std::clamp(1.0f - std::max(height, 0.0f) / fadeHeight, 0.0f, 1.0f);
}

void GroundShadow::LateUpdate() {
    auto* renderer = gameObject().GetComponent<MeshRenderer>();
    if (!renderer) return;
    const GameObject* caster = nullptr;
    for (const Ref<GameObject>& c : casters)
        if (c && c->activeInHierarchy()) {
            caster = c.get();
            break;
        }
    const float strength = caster ? AlphaAt(caster->transform.position().y - groundY) : 0.0f;
    renderer->SetEnabled(strength > 0.0f);
    // Also protects the lines below from a null caster, since that gives zero strength.
    if (strength <= 0.0f) return;
    const glm::vec3 at = caster->transform.position();
    gameObject().transform.SetPosition({at.x, groundY + liftAboveGround, at.z});
    if (const auto material = renderer->material()) material->color.a = strength;
}

}  // namespace engine
