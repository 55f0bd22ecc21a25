// Reads any bytes as a character model file; whatever loads is posed and blended the way the
// renderer would, so a file the loader lets through cannot break what uses it.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/anim/SkeletalPose.h"
#include "engine/graphics/GltfLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const engine::GltfLoadResult result = engine::LoadGltfModel(std::span<const std::uint8_t>(data, size), "fuzz.glb");
    if (!result.model) return 0;
    const engine::SkinnedModel& model = *result.model;
    engine::SkeletonPose pose = engine::SkeletonPose::Rest(model.skeleton);
    std::vector<glm::mat4> skin;
    for (const engine::SkeletalClip& clip : model.clips) SampleClip(clip, clip.length * 0.5f, model.skeleton, pose);
    SkinMatrices(model.skeleton, pose, skin);
    std::vector<glm::vec3> blended;
    for (const auto& mesh : model.meshes) {
        const std::vector<float> weights(mesh->blendShapes.size(), 50.0f);
        mesh->BlendedPositions(weights, blended);
        for (std::size_t v = 0; v < mesh->vertexCount(); ++v) engine::SkinPosition(*mesh, v, blended[v], skin);
    }
    return 0;
}
