/*
 * Picks a mesh for each body by its height on the screen, runs its animation, and keeps the skin
 * matrices and weights under the body's handle. Update comes first: it raises the draw count by
 * which Find tells bodies posed in the latest pass from older ones. PieceMatrix and JointMove then
 * read the stored matrices to carry things along with a joint. EndFrame drops states left unused
 * for long.
 */
#include "engine/platform/BodyPoses.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/graphics/MeshRenderer.h"

namespace engine {
namespace {

constexpr float kBodyHeight = 1.8f;
// Measured against drawn_, which counts Update calls, so several updates in one game frame use it
// up faster.
constexpr std::int64_t kKeepFrames = 300;

std::int64_t GameFrame() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->time().frameCount : 0;
}

glm::mat4 MoveOf(const SkinnedMesh& body, const BodyPoses::Posed& posed, const std::string& joint) {
    if (!posed.model || posed.skin.empty()) return glm::mat4(1.0f);
    const int index = posed.model->skeleton.Find(joint);
    if (index < 0 || static_cast<std::size_t>(index) >= posed.skin.size()) return glm::mat4(1.0f);
    // The joint's move from its rest, applied in the body's space.
    const glm::mat4 bodyWorld = body.gameObject().transform.localToWorldMatrix();
    // Read from the right: a world point goes into body space, is moved by the joint and comes
    // back, so the result can stand in front of a world matrix.
    return bodyWorld * posed.skin[static_cast<std::size_t>(index)] * glm::inverse(bodyWorld);
}

void TurnForSize(const SkinnedMesh& body, const Skeleton& skeleton, SkeletonPose& pose) {
    if (body.sizeTurns.empty()) return;
    // Weight 50 gives size 0.5, so the slerp below goes halfway to the full turn.
    const float size = std::clamp(body.GetBlendShapeWeight(0) / 100.0f, 0.0f, 1.0f);
    if (size <= 0.0f) return;
    for (const SkinnedMesh::SizeTurn& turn : body.sizeTurns) {
        const int joint = skeleton.Find(turn.joint);
        if (joint < 0 || static_cast<std::size_t>(joint) >= pose.joints.size()) continue;
        glm::quat& rotation = pose.joints[static_cast<std::size_t>(joint)].rotation;
        rotation = glm::slerp(glm::quat(1.0f, 0.0f, 0.0f, 0.0f), turn.atFull, size) * rotation;
    }
}

}  // namespace

void BodyPoses::Update(const std::vector<SkinnedMesh*>& bodies, const CameraMatrices& camera, bool farOnly) {
    ++drawn_;
    const std::int64_t frame = GameFrame();
    for (SkinnedMesh* body : bodies) {
        State& state = states_[body->handle()];
        state.lastUsed = drawn_;
        Pose(*body, camera, farOnly, frame, state);
    }
}

void BodyPoses::Pose(const SkinnedMesh& body, const CameraMatrices& camera, bool farOnly, std::int64_t frame,
                     State& state) {
    Posed& posed = state.posed;
    posed.model = body.model ? body.model->Get() : nullptr;
    posed.weights.assign(body.blendShapeWeights().begin(), body.blendShapeWeights().end());
    posed.skin.clear();
    if (!posed.model) {
        posed.mesh = body.mesh;
        return;
    }
    // The far mesh for a body that stands small on the screen.
    const glm::vec3 at = body.gameObject().transform.position();
    const float distance = std::max(0.1f, glm::length(at - camera.position));
    // Clip space is 2 high, hence the half. With a 60 degree view projection[1][1] is about 1.73:
    // at distance 2 the share is 0.78 and the far mesh is drawn, at 1.7 it is 0.92 and the near
    // one is.
    const float share = kBodyHeight * camera.projection[1][1] / distance * 0.5f;
    const bool near = body.farMeshName.empty() || (!farOnly && share >= kNearScreenShare);
    const std::string& small = body.smallMeshName.empty() ? body.farMeshName : body.smallMeshName;
    posed.mesh = posed.model->FindMesh(near ? body.meshName : farOnly ? small : body.farMeshName);
    if (!posed.mesh) posed.mesh = body.mesh;
    if (!posed.mesh || !posed.mesh->skinned() || posed.model->skeleton.size() == 0) return;

    if (body.poseChooser) state.player.Request(body.poseChooser(body.gameObject()));
    // Several updates may fall in one game frame, but only the first moves the player on. A new
    // state (-1) does not advance, so its animation is first shown from its start.
    if (state.advancedFrame != frame) {
        if (state.advancedFrame >= 0) state.player.Advance(Time::deltaTime());
        state.advancedFrame = frame;
    }
    state.player.Evaluate(*posed.model, state.pose);
    // Must stand between these two calls: Evaluate fills the joint rotations this turns, and
    // SkinMatrices reads them.
    TurnForSize(body, posed.model->skeleton, state.pose);
    SkinMatrices(posed.model->skeleton, state.pose, posed.skin);
    state.player.FaceWeights(*posed.mesh, posed.weights);
}

const BodyPoses::Posed* BodyPoses::Find(const SkinnedMesh& body) const {
    const auto it = states_.find(body.handle());
    return it == states_.end() || it->second.lastUsed != drawn_ ? nullptr : &it->second.posed;
}

glm::mat4 BodyPoses::PieceMatrix(const MeshRenderer& piece) const {
    const glm::mat4 own = piece.gameObject().transform.localToWorldMatrix();
    const SkinnedMesh* body = piece.followBody.get();
    const Posed* posed = body ? Find(*body) : nullptr;
    return posed ? MoveOf(*body, *posed, piece.followJoint) * own : own;
}

glm::mat4 BodyPoses::JointMove(const SkinnedMesh& body, const std::string& joint) const {
    // Unlike Find, this accepts a pose from an earlier Update, until EndFrame erases the state.
    const auto it = states_.find(body.handle());
    return it == states_.end() ? glm::mat4(1.0f) : MoveOf(body, it->second.posed, joint);
}

void BodyPoses::EndFrame() {
    for (auto it = states_.begin(); it != states_.end();)
        it = drawn_ - it->second.lastUsed > kKeepFrames ? states_.erase(it) : std::next(it);
}

}  // namespace engine
