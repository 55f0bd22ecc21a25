#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "tools/characters/Rig.h"
#include "tools/characters/Sdf.h"

namespace characters {

// The faces' moods, each a blend shape of the model (Rest is the face as built).
enum class Expression { Rest, Blink, Smile, Effort, Hurt, KnockedOut };

// A face part (an eye's white, iris, pupil and glint, a brow, a lash, the mouth): a flattened
// ellipsoid lying on the head, bent and turned, painted one colour.
struct FacePart {
    glm::vec2 at{0.0f};     // across and up from the head's centre, metres
    glm::vec2 size{0.01f};  // half width and half height
    float depth = 0.008f;   // half thickness
    float lift = 0.0f;      // above the skin
    float bend = 0.0f;      // ends up (positive) or down, as a share of the height
    float rollDegrees = 0.0f;
    glm::vec3 color{0.0f};
};

// `plain`: the face of a figure seen from afar, eyes, brows and mouth only.
std::vector<FacePart> FaceParts(Kind kind, Expression expression, bool plain = false);

struct FaceMesh {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec3> colors;
    std::vector<std::uint32_t> indices;
    std::vector<glm::vec3> anchors;  // per vertex: where its part touches the skin
};

// The face parts of `expression` on `head`, `segments` around each part (the rest face and
// every expression share one vertex layout).
FaceMesh BuildFace(Kind kind, Expression expression, const Figure& head, int segments, bool plain = false);

}  // namespace characters
