#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/camera/Lens.h"

namespace engine {

// Where a camera is, where it looks and through which lens: what the brain blends between.
struct CameraPose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Lens lens;

    // `w` 0 gives `from`, 1 gives `to`; rotations take the short way round.
    static CameraPose Blend(const CameraPose& from, const CameraPose& to, float w);
};

}  // namespace engine
