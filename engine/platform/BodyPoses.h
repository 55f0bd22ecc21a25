#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/SkeletalPlayer.h"
#include "engine/core/Handle.h"
#include "engine/graphics/SkinnedMesh.h"
#include "engine/platform/CameraMatrices.h"

namespace engine {

class MeshRenderer;

// The bodies one frame draws, posed: each body's mesh for its size on the screen, its blend
// weights (the game's and its face's), and the joint matrices of its skeleton. Each body keeps
// a player that its pose chooser steers; the players advance once per game frame in game time.
class BodyPoses {
public:
    struct Posed {
        std::shared_ptr<const Mesh> mesh;
        std::shared_ptr<const SkinnedModel> model;  // null for a body without a model file
        std::vector<float> weights;
        std::vector<glm::mat4> skin;  // empty: drawn unskinned
    };

    // A body stands this share of the screen's height or more: its near mesh is drawn.
    static constexpr float kNearScreenShare = 0.9f;

    // `farOnly`: every body draws its small-picture mesh (a small picture has no pixels for more).
    void Update(const std::vector<SkinnedMesh*>& bodies, const CameraMatrices& camera, bool farOnly = false);
    const Posed* Find(const SkinnedMesh& body) const;
    // Where a piece worn on a body is drawn this frame (its own placement when it follows nothing).
    glm::mat4 PieceMatrix(const MeshRenderer& piece) const;
    // How `joint` of `body` moved from its rest, in world space, as last drawn (identity when
    // the body was never posed or has no such joint).
    glm::mat4 JointMove(const SkinnedMesh& body, const std::string& joint) const;
    void EndFrame();

private:
    struct State {
        SkeletalPlayer player;
        std::int64_t advancedFrame = -1;
        std::int64_t lastUsed = 0;
        Posed posed;
        SkeletonPose pose;
    };
    struct HandleHash {
        // Both halves in 64 bits, then hashed down: size_t is 32 bits wide in a page.
        std::size_t operator()(const Handle& h) const {
            return std::hash<std::uint64_t>{}((std::uint64_t(h.index) << 32) ^ h.generation);
        }
    };
    void Pose(const SkinnedMesh& body, const CameraMatrices& camera, bool farOnly, std::int64_t frame, State& state);

    std::unordered_map<Handle, State, HandleHash> states_;
    std::int64_t drawn_ = 0;
};

}  // namespace engine
