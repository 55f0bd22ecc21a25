#pragma once
#include <string>
#include <vector>

#include "tools/characters/Clips.h"
#include "tools/characters/Model.h"

namespace characters {

// Writes the skeleton, the bodies (each skinned to it) and the clips as one binary glTF file.
// Coordinates are the game's own (x right, y up, z forward). False when the file cannot be written.
bool WriteGlb(const std::string& path, Kind kind, const std::vector<ModelMesh>& meshes, const std::vector<Clip>& clips);

}  // namespace characters
