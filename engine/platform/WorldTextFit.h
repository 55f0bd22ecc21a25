#pragma once
#include <array>
#include <glm/glm.hpp>

#include "engine/platform/CameraMatrices.h"

namespace engine {

// How a text in the world is drawn so that no cut-off word shows at the screen's edge: shrunk
// about its middle when it would be wider or taller than the screen, and faded out as it runs
// off an edge (a gate's label as the runner passes it), gone once a quarter of it would be cut
// off. A text wholly off the screen, or reaching behind the camera, is left as it is.
struct WorldTextFit {
    float scale = 1.0f;
    float alpha = 1.0f;  // times the text's own
};

// `corners` are the text block's four corners in the world; `margin` is the share of the
// screen's half-width a text keeps clear of each edge before it fades.
WorldTextFit FitInView(const std::array<glm::vec3, 4>& corners, const CameraMatrices& camera, float margin);

}  // namespace engine
