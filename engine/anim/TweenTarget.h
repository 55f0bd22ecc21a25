#pragma once
#include <cstdint>

#include "engine/anim/Axis.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"

namespace engine {

// The property a tween writes. Built-in properties are written directly (no std::function
// call per frame); Float goes through the getter and setter given at creation.
enum class TweenProperty : std::uint8_t {
    SliderValue,        // owner: Slider
    LocalScale,         // owner: GameObject
    Position,           // owner: GameObject, world position
    PositionAxis,       // owner: GameObject, one world coordinate
    LocalPosition,      // owner: GameObject
    LocalPositionAxis,  // owner: GameObject, one local coordinate
    LocalRotation,      // owner: GameObject
    AnchoredAxis,       // owner: RectTransform, anchoredPosition.x or .y
    FillAmount,         // owner: Image
    LightIntensity,     // owner: Light
    Float,              // owner: any object; value through getter and setter
};

// What a tween animates. The tween lives only as long as `owner`.
struct TweenTarget {
    TweenProperty property = TweenProperty::Float;
    Axis axis = Axis::X;
    Ref<Object> owner;
};

// Number of value components a property has: 1 (float), 3 (vec3) or 4 (quaternion).
int ComponentCount(TweenProperty property);

}  // namespace engine
