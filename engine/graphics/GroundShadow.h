#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

// A soft round shadow on flat ground under the first shown of `casters` (a fighter's girl or
// boy model): after the frame's movement it moves below the caster's x and z at `groundY` and
// fades as the caster rises; with no caster shown, or one far above, its renderer is off. The
// object carries the shadow's MeshRenderer, a flat quad of one metre whose own material is faded.
class GroundShadow : public Component {
public:
    std::vector<Ref<GameObject>> casters;
    float groundY = 0.0f;
    float alpha = 0.45f;      // at the ground
    float fadeHeight = 2.5f;  // gone this far above the ground
    float liftAboveGround = 0.02f;

    void LateUpdate() override;
    // How strong the shadow is for a caster `height` above the ground: `alpha` at the ground,
    // falling to 0 at `fadeHeight`.
    float AlphaAt(float height) const;
};

}  // namespace engine
