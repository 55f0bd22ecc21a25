#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace tinygltf {
class Model;
}

// Reading a glTF accessor into plain arrays with every bound checked: the accessor, its buffer
// view and buffer exist, the elements fit inside them, the count is within a limit and the
// values are finite. A fault is one phrase; empty means the read worked.
namespace engine::gltf {

using Fault = std::string;

inline constexpr std::size_t kMaxElements = std::size_t(4) << 20;

// Components of `type` (TINYGLTF_TYPE_*) as floats; integer components are accepted only when
// `normalizedInts` and the accessor is normalised.
Fault ReadFloats(const tinygltf::Model& m, int accessor, int type, bool normalizedInts, std::vector<float>& out);
Fault ReadVec3(const tinygltf::Model& m, int accessor, std::vector<glm::vec3>& out);
// Unsigned integer components (indices, joints).
Fault ReadUints(const tinygltf::Model& m, int accessor, int type, std::vector<std::uint32_t>& out);

}  // namespace engine::gltf
