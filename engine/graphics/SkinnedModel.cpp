/*
 * Finds meshes and clips by exact name; the first match wins, null means none.
 */
#include "engine/graphics/SkinnedModel.h"

namespace engine {

std::shared_ptr<const Mesh> SkinnedModel::FindMesh(std::string_view meshName) const {
    for (const auto& mesh : meshes)
        if (mesh->name == meshName) return mesh;
    return nullptr;
}

// The pointer aims into `clips`, so it dies if that vector grows or the model goes.
const SkeletalClip* SkinnedModel::FindClip(std::string_view clipName) const {
    for (const SkeletalClip& clip : clips)
        if (clip.name == clipName) return &clip;
    return nullptr;
}

}  // namespace engine
