/*
 * Keeps the blend shape weights of one renderer and applies them to its mesh on request. Weights
 * are held apart from the mesh, so they can be set before a mesh is assigned, and a revision count
 * tells readers when they changed.
 */
#include "engine/graphics/SkinnedMesh.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace engine {

void SkinnedMesh::SetBlendShapeWeight(int index, float weight) {
    const auto warnOnce = [&](const std::string& why) {
        // One flag covers every kind of warning, so after the first, later problems on this
        // component go unlogged.
        if (warned_) return;
        warned_ = true;
        Log::Warning("SkinnedMesh on '" + gameObject().name + "': " + why);
    };
    if (index < 0 || index >= kMaxShapes) {
        warnOnce("blend shape index " + std::to_string(index) + " is out of range; ignored");
        return;
    }
    if (!std::isfinite(weight)) {
        warnOnce("blend shape " + std::to_string(index) + " weight is not a number; ignored");
        return;
    }
    // Only a warning: the weight is still stored below.
    if (mesh && index >= blendShapeCount())
        warnOnce("mesh '" + mesh->name + "' has " + std::to_string(blendShapeCount()) + " blend shapes, shape " +
                 std::to_string(index) + " has no effect");
    const auto i = static_cast<std::size_t>(index);
    // Shapes skipped over start at 0: setting index 3 first makes four weights.
    if (i >= weights_.size()) weights_.resize(i + 1, 0.0f);
    // Setting the same weight every frame leaves the revision alone, so anything cached against it
    // stays valid.
    if (weights_[i] == weight) return;
    weights_[i] = weight;
    ++weightsRevision_;
}

float SkinnedMesh::GetBlendShapeWeight(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= weights_.size()) return 0.0f;
    return weights_[static_cast<std::size_t>(index)];
}

std::shared_ptr<const Mesh> SkinnedMesh::ResolvedMesh() const {
    // A directly assigned mesh wins over the model, and the model file is not read for it.
    if (mesh || !model) return mesh;
    const auto read = model->Get();
    return read ? read->FindMesh(meshName) : nullptr;
}

void SkinnedMesh::BakePositions(std::vector<glm::vec3>& out) const {
    if (!mesh) {
        out.clear();
        return;
    }
    mesh->BlendedPositions(weights_, out);
}

}  // namespace engine
