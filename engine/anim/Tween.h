#pragma once
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Ease.h"

namespace engine {

enum class LoopType : std::uint8_t {
    Restart,  // every loop runs from the start value to the end value
    Yoyo,     // odd loops run forward, even loops back
};

// Handle to a running tween, returned by every Tweens:: call. A plain value: copies name the same
// tween, and every operation on a finished or killed tween (or a default-constructed handle)
// does nothing. The options chain: Tweens::Scale(t, end, 1).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo).
class Tween {
public:
    Tween() = default;

    Tween& SetEase(Ease ease);
    // Waits this many seconds of game time before the tween starts; the property is not touched
    // meanwhile. Only before the tween has started.
    Tween& SetDelay(float seconds);
    // `count` plays in all (1 or 0: once; 2 with Yoyo: out and back); -1 (any negative) repeats for ever.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // Runs from the end value given at creation to the property's current value, which it
    // shows at once.
    Tween& From();
    // Runs from `value` to the end value given at creation, showing `value` at once.
    Tween& SetFrom(float value);
    Tween& SetFrom(const glm::vec3& value);
    Tween& SetFrom(const glm::quat& value);
    // Called once when the last loop ends (or on Kill(true)), after the frame's tween updates.
    // Not called when the tween is killed or its target dies.
    Tween& OnComplete(std::function<void()> callback);

    // Stops the tween. With `complete`, the property jumps to its final value first and the
    // completion callback runs.
    void Kill(bool complete = false);
    bool IsActive() const;

    bool operator==(const Tween&) const = default;

private:
    friend class TweenManager;
    Tween(std::uint32_t slot, std::uint32_t generation, std::uint32_t manager)
        : slot_(slot), generation_(generation), manager_(manager) {}
    void SetFromPacked(const glm::vec4& value, int components);

    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;  // 0 never names a tween
    std::uint32_t manager_ = 0;     // tells handles from an earlier engine apart
};

}  // namespace engine
