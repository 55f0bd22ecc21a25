#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

// Keeps a widget's anchored x at `scale` times a scene object's local x, after the frame's
// movement: a screen needle that shows where a moving part of the world stands.
class FollowLocalX : public Component {
public:
    Ref<GameObject> source;
    float scale = 1.0f;

    void LateUpdate() override;
};

}  // namespace engine
