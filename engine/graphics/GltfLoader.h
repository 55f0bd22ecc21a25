#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/graphics/SkinnedModel.h"

namespace engine {

struct GltfLoadResult {
    std::shared_ptr<const SkinnedModel> model;  // null when the file was refused
    std::string error;                          // one line saying why, naming the file
};

// Reads a glTF 2.0 model (binary .glb or text .gltf with embedded buffers) into meshes, a
// skeleton and clips. Coordinates are taken as the game's (x right, y up, z forward); node
// transforms of meshes are ignored. A broken or hostile file (truncated, out-of-range indices,
// joints past the skeleton, counts past the limits, references to other files) is refused with
// one line. `name` names the file in that line.
GltfLoadResult LoadGltfModel(std::span<const std::uint8_t> bytes, const std::string& name);
GltfLoadResult LoadGltfModelFile(const std::string& path);

}  // namespace engine
