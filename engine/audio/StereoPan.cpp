#include "engine/audio/StereoPan.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Half the view's width a metre ahead: about a portrait phone's, so the screen's edge pans far.
constexpr float kHalfWidthPerMetre = 0.45f;
// Up to a metre away the view is treated as a metre wide, so a sound at the ear does not swing.
constexpr float kNearestMetres = 1.0f;
constexpr float kMostPan = 0.8f;

}  // namespace

float StereoPan(const glm::vec3& point, const glm::vec3& earsPosition, const glm::quat& earsRotation) {
    const glm::vec3 offset = point - earsPosition;
    const float across = glm::dot(offset, earsRotation * glm::vec3(1.0f, 0.0f, 0.0f));
    const float ahead = std::abs(glm::dot(offset, earsRotation * glm::vec3(0.0f, 0.0f, 1.0f)));
    const float halfWidth = kHalfWidthPerMetre * std::max(ahead, kNearestMetres);
    const float pan = std::clamp(across / halfWidth, -1.0f, 1.0f) * kMostPan;
    return std::isfinite(pan) ? pan : 0.0f;
}

}  // namespace engine
