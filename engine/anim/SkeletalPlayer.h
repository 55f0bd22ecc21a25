#pragma once
#include <string>
#include <vector>

#include "engine/anim/SkeletalPose.h"
#include "engine/graphics/SkinnedMesh.h"
#include "engine/graphics/SkinnedModel.h"

namespace engine {

// Plays a body's clips as its pose chooser asks: a new request cross-fades from the pose
// being shown, a looping clip wraps, a one-shot clip holds its last pose. The face's mood
// eases in and out the same way, and the eyes blink every few seconds unless the mood closes them.
class SkeletalPlayer {
public:
    static constexpr float kFadeSeconds = 0.18f;

    void Request(const PoseRequest& request);
    void Advance(float seconds);
    // The pose now, on `model`'s skeleton (the rest pose for clips it does not have).
    void Evaluate(const SkinnedModel& model, SkeletonPose& out);
    // Weights (0 to 100) the face adds to the body's blend shapes of `mesh`.
    void FaceWeights(const Mesh& mesh, std::vector<float>& weights) const;

    const std::string& clip() const { return current_.request.clip; }

private:
    struct Layer {
        PoseRequest request;
        float time = 0.0f;
    };
    float LocalTime(const Layer& layer, const SkinnedModel& model) const;

    Layer current_;
    Layer previous_;
    float fade_ = 1.0f;  // 0 just switched, 1 the current clip alone
    bool started_ = false;
    std::string face_, previousFace_;
    float faceFade_ = 1.0f;
    float blinkClock_ = 0.0f;
    SkeletonPose scratch_;
};

}  // namespace engine
