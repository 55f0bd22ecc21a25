#include "engine/platform/WorldTextFit.h"

#include <algorithm>

namespace engine {
namespace {

// Beyond this share of the text cut off by an edge it is not drawn at all.
constexpr float kGoneWhenCutOff = 0.25f;

// How much of a span from `low` to `high` lies beyond [-edge, edge], as a share of the span.
float CutOff(float low, float high, float edge) {
    const float span = std::max(high - low, 1e-6f);
    return (std::max(0.0f, -edge - low) + std::max(0.0f, high - edge)) / span;
}

}  // namespace

WorldTextFit FitInView(const std::array<glm::vec3, 4>& corners, const CameraMatrices& camera, float margin) {
    WorldTextFit fit;
    const glm::mat4 toClip = camera.viewProjection();
    glm::vec2 low(1e9f), high(-1e9f);
    for (const glm::vec3& corner : corners) {
        const glm::vec4 clip = toClip * glm::vec4(corner, 1.0f);
        if (clip.w <= 1e-3f) return fit;  // partly behind the camera
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        low = glm::min(low, ndc);
        high = glm::max(high, ndc);
    }
    if (high.x < -1.0f || low.x > 1.0f || high.y < -1.0f || low.y > 1.0f) return fit;  // not on the screen

    const float edge = 1.0f - std::clamp(margin, 0.0f, 0.9f);
    const glm::vec2 size = high - low;
    fit.scale = std::min({1.0f, 2.0f * edge / std::max(size.x, 1e-6f), 2.0f * edge / std::max(size.y, 1e-6f)});
    // Shrunk about its middle (near enough on the screen for a flat text), then what still
    // crosses an edge fades.
    const glm::vec2 centre = (low + high) * 0.5f;
    const glm::vec2 half = size * 0.5f * fit.scale;
    const float cut = std::max(CutOff(centre.x - half.x, centre.x + half.x, edge),
                               CutOff(centre.y - half.y, centre.y + half.y, edge));
    fit.alpha = std::clamp(1.0f - cut / kGoneWhenCutOff, 0.0f, 1.0f);
    return fit;
}

}  // namespace engine
