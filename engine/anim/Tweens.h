#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Axis.h"
#include "engine/anim/Tween.h"

namespace engine {

class Image;
class Light;
class Object;
class RectTransform;
class Slider;
class Transform;

// Starts tweens on the current engine's TweenManager. Each call animates one property from its
// value when the tween starts (after any delay) to `end` over `duration` seconds of game time,
// with the OutQuad ease unless told otherwise, and returns the handle for the options.
// A tween stops silently when its target is destroyed; an inactive target keeps animating.
class Tweens {
public:
    static Tween SliderValue(Slider& slider, float end, float duration);

    static Tween Scale(Transform& transform, const glm::vec3& end, float duration);     // local scale
    static Tween Position(Transform& transform, const glm::vec3& end, float duration);  // world
    static Tween PositionAxis(Transform& transform, Axis axis, float end, float duration);
    static Tween PositionX(Transform& t, float end, float duration) { return PositionAxis(t, Axis::X, end, duration); }
    static Tween PositionY(Transform& t, float end, float duration) { return PositionAxis(t, Axis::Y, end, duration); }
    static Tween PositionZ(Transform& t, float end, float duration) { return PositionAxis(t, Axis::Z, end, duration); }
    static Tween LocalPosition(Transform& transform, const glm::vec3& end, float duration);
    static Tween LocalPositionAxis(Transform& transform, Axis axis, float end, float duration);
    static Tween LocalPositionX(Transform& t, float end, float duration) {
        return LocalPositionAxis(t, Axis::X, end, duration);
    }
    static Tween LocalPositionY(Transform& t, float end, float duration) {
        return LocalPositionAxis(t, Axis::Y, end, duration);
    }
    static Tween LocalPositionZ(Transform& t, float end, float duration) {
        return LocalPositionAxis(t, Axis::Z, end, duration);
    }
    // Turns along the shortest arc.
    static Tween LocalRotation(Transform& transform, const glm::quat& end, float duration);
    static Tween LocalEulerAngles(Transform& transform, const glm::vec3& endDegrees, float duration);

    // UI and lights.
    static Tween AnchoredX(RectTransform& rect, float end, float duration);  // anchoredPosition.x
    static Tween AnchoredY(RectTransform& rect, float end, float duration);  // anchoredPosition.y
    static Tween FillAmount(Image& image, float end, float duration);        // clamped to [0, 1] by the image
    static Tween Intensity(Light& light, float end, float duration);

    // Any float, read through `get` and written through `set`; the tween lives as long as `owner`
    // (the object or component the two functions touch).
    static Tween Float(Object& owner, std::function<float()> get, std::function<void(float)> set, float end,
                       float duration);
};

}  // namespace engine
