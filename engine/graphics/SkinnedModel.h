#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/graphics/Mesh.h"
#include "engine/graphics/SkeletalClip.h"
#include "engine/graphics/Skeleton.h"

namespace engine {

// What one model file holds: its meshes (skinned to the skeleton, or rigid), the skeleton and
// the clips that move it. Shared read-only by every body drawn from it.
struct SkinnedModel {
    std::string name;
    std::vector<std::shared_ptr<const Mesh>> meshes;
    Skeleton skeleton;
    std::vector<SkeletalClip> clips;

    std::shared_ptr<const Mesh> FindMesh(std::string_view meshName) const;
    const SkeletalClip* FindClip(std::string_view clipName) const;
};

}  // namespace engine
