#pragma once
#include <cstdint>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/Mesh.h"
#include "engine/graphics/ModelAsset.h"
#include "engine/graphics/RendererBase.h"

namespace engine {

// What a body's skeleton plays while it is drawn, as its pose chooser asks.
struct PoseRequest {
    std::string clip;  // a clip of the body's model; empty holds the rest pose
    bool loop = true;
    float speed = 1.0f;
    std::string face;    // a blend shape the face eases into (a mood), or empty
    float phase = 0.0f;  // seconds into the clip where it starts, so a crowd does not move as one
    bool blink = true;   // the eyes close for a moment every few seconds
};

// A character body: a mesh with blend shapes (shape 0 is the fat shape) and the material slots
// the outfits swap (slot 1 is the dress).
//
// Weights are on the 0 to 100 scale, 100 being the full shape. A weight is stored as written:
// the game's own formulas may exceed 100 (a girl body after several upgrades), and the drawing
// extrapolates as it does for any morph target.
class SkinnedMesh : public RendererBase {
public:
    std::shared_ptr<const Mesh> mesh;

    // A body drawn from a model file instead of `mesh`: the file is read when the body is first
    // drawn; `meshName` is drawn near the camera and `farMeshName` (when set) where the body
    // stands small on the screen.
    std::shared_ptr<ModelAsset> model;
    std::string meshName;
    std::string farMeshName;
    // Drawn in a small picture (a portrait a few dozen pixels high); `farMeshName` when empty.
    std::string smallMeshName;
    // `mesh`, or else the model's near mesh (reading the model file on first use); null when neither is there.
    std::shared_ptr<const Mesh> ResolvedMesh() const;
    // Joints the fat shape (blend shape 0) turns as it grows, on top of whatever the clip does:
    // at weight 100 (and beyond) by `atFull`, in the joint's parent's space, so arms swing out
    // clear of a fuller belly instead of sinking into it.
    struct SizeTurn {
        std::string joint;
        glm::quat atFull{1.0f, 0.0f, 0.0f, 0.0f};
    };
    std::vector<SizeTurn> sizeTurns;
    // Asked each drawn frame which clip and mood to show (from the object's animator, say).
    // Unset: the rest pose.
    std::function<PoseRequest(const GameObject& body)> poseChooser;

    int blendShapeCount() const { return mesh ? static_cast<int>(mesh->blendShapes.size()) : 0; }
    // A negative index or a non-finite weight logs one warning per body and is ignored. An index
    // beyond the mesh's shapes is kept (the mesh may be assigned later) but warned about once.
    void SetBlendShapeWeight(int index, float weight);
    // 0 for a shape never set.
    float GetBlendShapeWeight(int index) const;
    const std::vector<float>& blendShapeWeights() const { return weights_; }
    // Grows on every weight change, so the drawing re-blends only when needed.
    std::uint64_t weightsRevision() const { return weightsRevision_; }

    // The mesh's positions with the current weights applied (empty without a mesh).
    void BakePositions(std::vector<glm::vec3>& out) const;

private:
    static constexpr int kMaxShapes = 256;
    std::vector<float> weights_;
    std::uint64_t weightsRevision_ = 0;
    bool warned_ = false;
};

}  // namespace engine
