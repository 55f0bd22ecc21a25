#pragma once
#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "tools/characters/Rig.h"

namespace characters {

struct MorphTarget {
    std::string name;
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;  // empty when the shape leaves the normals alone
};

// A character body as the file stores it: one vertex list, one index list per material slot
// (0 the skin with the face, 1 the dress), four joints and weights per vertex, and the blend
// shapes in their fixed order.
struct ModelMesh {
    std::string name;
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<glm::vec4> colors;
    std::vector<std::array<std::uint8_t, 4>> joints;
    std::vector<glm::vec4> weights;
    std::array<std::vector<std::uint32_t>, 2> slots;
    std::vector<MorphTarget> targets;
};

// Blend shape order of every body: 0 is the fat shape the game drives with the body value.
inline constexpr const char* kShapeNames[] = {"fat", "blink", "smile", "effort", "hurt", "knockedOut", "cap"};

// Level of detail 0 for close views, 1 for the run and the fight, 2 for the crowd.
ModelMesh BuildBody(Kind kind, int lod);

}  // namespace characters
