/*
 * Turns pose requests into a blended skeleton pose and face weights. Request picks the clip and
 * mood, Advance moves all the clocks, and Evaluate and FaceWeights read the result without moving
 * time. Two layers, the current and the previous clip, keep their own times, so the outgoing clip
 * goes on moving while it fades.
 */
#include "engine/anim/SkeletalPlayer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kBlinkEvery = 3.1f;
constexpr float kBlinkLength = 0.16f;
constexpr float kFaceFadeSeconds = 0.2f;

}  // namespace

void SkeletalPlayer::Request(const PoseRequest& request) {
    if (request.face != face_) {
        previousFace_ = face_;
        face_ = request.face;
        faceFade_ = 0.0f;
    }
    // Asking again for the clip already playing keeps its time and fade, so a request can come
    // every frame without restarting it; the phase is not applied again.
    if (started_ && request.clip == current_.request.clip) {
        current_.request.speed = request.speed;
        current_.request.loop = request.loop;
        return;
    }
    previous_ = current_;
    current_ = Layer{request, request.phase};
    // The first request has no earlier pose to fade from, so it shows at full weight at once.
    fade_ = started_ ? 0.0f : 1.0f;
    started_ = true;
}

void SkeletalPlayer::Advance(float seconds) {
    if (!(seconds > 0.0f)) return;
    current_.time += seconds * current_.request.speed;
    previous_.time += seconds * previous_.request.speed;
    fade_ = std::min(1.0f, fade_ + seconds / kFadeSeconds);
    faceFade_ = std::min(1.0f, faceFade_ + seconds / kFaceFadeSeconds);
    // Wrapping keeps the clock below kBlinkEvery; the blink takes up the first kBlinkLength
    // seconds of each round.
    blinkClock_ = std::fmod(blinkClock_ + seconds, kBlinkEvery);
}

float SkeletalPlayer::LocalTime(const Layer& layer, const SkinnedModel& model) const {
    const SkeletalClip* clip = model.FindClip(layer.request.clip);
    if (!clip || clip->length <= 0.0f) return 0.0f;
    // For a clip of 2 s, a layer time of 5 s gives 1 s when looping and 2 s, the last pose, when
    // not.
    return layer.request.loop ? std::fmod(layer.time, clip->length) : std::min(layer.time, clip->length);
}

void SkeletalPlayer::Evaluate(const SkinnedModel& model, SkeletonPose& out) {
    const auto sample = [&](const Layer& layer, SkeletonPose& into) {
        if (const SkeletalClip* clip = model.FindClip(layer.request.clip))
            SampleClip(*clip, LocalTime(layer, model), model.skeleton, into);
        else
            into = SkeletonPose::Rest(model.skeleton);
    };
    sample(current_, out);
    if (fade_ >= 1.0f) return;
    sample(previous_, scratch_);
    // Smooth in and out, so a switch neither jerks away nor lands with a bump.
    const float w = fade_ * fade_ * (3.0f - 2.0f * fade_);
    BlendPoses(scratch_, out, w, out);
}

void SkeletalPlayer::FaceWeights(const Mesh& mesh, std::vector<float>& weights) const {
    const auto add = [&](const std::string& shape, float amount) {
        if (shape.empty() || amount <= 0.0f) return;
        const int index = mesh.BlendShapeIndex(shape);
        if (index < 0) return;
        const auto i = static_cast<std::size_t>(index);
        if (weights.size() <= i) weights.resize(i + 1, 0.0f);
        weights[i] += amount * 100.0f;
    };
    // At 0.05 s into the 0.2 s fade, faceFade_ is 0.25 and the new mood gets about 0.16, the old
    // one the remaining 0.84.
    const float in = faceFade_ * faceFade_ * (3.0f - 2.0f * faceFade_);
    add(face_, in);
    if (previousFace_ != face_) add(previousFace_, 1.0f - in);
    // A blink closes and opens the eyes in a short bump; a mood that shuts them needs none.
    if (current_.request.blink && face_ != "knockedOut" && face_ != "blink") {
        const float phase = blinkClock_ / kBlinkLength;
        // Half a sine wave: 0.08 s into the blink the phase is 0.5 and the eyes are fully shut.
        if (phase < 1.0f) add("blink", std::sin(phase * 3.14159265f));
    }
}

}  // namespace engine
