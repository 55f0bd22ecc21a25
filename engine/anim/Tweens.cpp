/*
 * Creates tweens for built-in properties and for arbitrary floats. The built-in ones pack the end
 * value into a vec4, pair the property with the owner type TweenManager casts to, and go through
 * StartOn to the current manager. Float goes to StartFloat instead, because it also carries a
 * getter and a setter. With no engine running, the result is a default handle on which options do
 * nothing.
 */
#include "engine/anim/Tweens.h"

#include "engine/anim/TweenManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Light.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace engine {

namespace {

// The property and the real type of `owner` have to agree, because the manager casts the owner by
// property without a check.
Tween StartOn(Object& owner, TweenProperty property, Axis axis, const glm::vec4& end, float duration) {
    TweenManager* manager = TweenManager::Current();
    if (!manager) {
        Log::Error("tween: no engine is running; no tween started");
        return {};
    }
    return manager->Start({property, axis, Ref<Object>(&owner)}, end, duration);
}

// Transform tweens are owned by the GameObject, so they end with it. The axis matters only to the
// single-axis properties.
Tween StartOn(Transform& transform, TweenProperty property, const glm::vec4& end, float duration, Axis axis = Axis::X) {
    return StartOn(transform.gameObject(), property, axis, end, duration);
}

}  // namespace

Tween Tweens::SliderValue(Slider& slider, float end, float duration) {
    return StartOn(slider, TweenProperty::SliderValue, Axis::X, glm::vec4(end, 0.0f, 0.0f, 0.0f), duration);
}

Tween Tweens::Scale(Transform& transform, const glm::vec3& end, float duration) {
    return StartOn(transform, TweenProperty::LocalScale, glm::vec4(end, 0.0f), duration);
}

Tween Tweens::Position(Transform& transform, const glm::vec3& end, float duration) {
    return StartOn(transform, TweenProperty::Position, glm::vec4(end, 0.0f), duration);
}

Tween Tweens::PositionAxis(Transform& transform, Axis axis, float end, float duration) {
    return StartOn(transform, TweenProperty::PositionAxis, glm::vec4(end, 0.0f, 0.0f, 0.0f), duration, axis);
}

Tween Tweens::LocalPosition(Transform& transform, const glm::vec3& end, float duration) {
    return StartOn(transform, TweenProperty::LocalPosition, glm::vec4(end, 0.0f), duration);
}

Tween Tweens::LocalPositionAxis(Transform& transform, Axis axis, float end, float duration) {
    return StartOn(transform, TweenProperty::LocalPositionAxis, glm::vec4(end, 0.0f, 0.0f, 0.0f), duration, axis);
}

Tween Tweens::LocalRotation(Transform& transform, const glm::quat& end, float duration) {
    // Slerp expects unit quaternions, so (0, 0, 0, 2) becomes (0, 0, 0, 1) before it is stored as
    // the end.
    const glm::quat q = glm::normalize(end);
    return StartOn(transform, TweenProperty::LocalRotation, glm::vec4(q.x, q.y, q.z, q.w), duration);
}

Tween Tweens::LocalEulerAngles(Transform& transform, const glm::vec3& endDegrees, float duration) {
    // Converted once here; the tween then follows the arc between two rotations, not the separate
    // angles, so an end of 360 degrees acts like 0.
    return LocalRotation(transform, Transform::QuatFromEuler(endDegrees), duration);
}

Tween Tweens::AnchoredX(RectTransform& rect, float end, float duration) {
    // Shares one property with AnchoredY: the axis picks the component, and the end value sits in
    // x for both.
    return StartOn(rect, TweenProperty::AnchoredAxis, Axis::X, glm::vec4(end, 0.0f, 0.0f, 0.0f), duration);
}

Tween Tweens::AnchoredY(RectTransform& rect, float end, float duration) {
    return StartOn(rect, TweenProperty::AnchoredAxis, Axis::Y, glm::vec4(end, 0.0f, 0.0f, 0.0f), duration);
}

Tween Tweens::FillAmount(Image& image, float end, float duration) {
    return StartOn(image, TweenProperty::FillAmount, Axis::X, glm::vec4(end, 0.0f, 0.0f, 0.0f), duration);
}

Tween Tweens::Intensity(Light& light, float end, float duration) {
    return StartOn(light, TweenProperty::LightIntensity, Axis::X, glm::vec4(end, 0.0f, 0.0f, 0.0f), duration);
}

Tween Tweens::Float(Object& owner, std::function<float()> get, std::function<void(float)> set, float end,
                    float duration) {
    TweenManager* manager = TweenManager::Current();
    if (!manager) {
        Log::Error("tween: no engine is running; no tween started");
        return {};
    }
    // The callables are moved into the record's extras and live until the record is removed.
    return manager->StartFloat(owner, std::move(get), std::move(set), end, duration);
}

}  // namespace engine
