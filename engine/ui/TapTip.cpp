/*
 * Show sets the timers and Update runs both the shake and the countdown on unscaled time,
 * restoring position and words when it ends.
 */
#include "engine/ui/TapTip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
constexpr float kShakesPerSecond = 9.0f;
}  // namespace

void TapTip::Show() {
    // A second press while showing must not save again, or the message and a mid-shake position
    // would be kept as the originals.
    if (!showing()) {
        if (line) kept_ = line->text;
        if (auto* rect = gameObject().GetComponent<RectTransform>()) restX_ = rect->anchoredPosition.x;
    }
    if (line) line->text = message;
    left_ = seconds;
    shaken_ = 0.0f;
}

void TapTip::Update() {
    if (!showing()) return;
    const float dt = Time::unscaledDeltaTime();
    shaken_ += dt;
    // Falls linearly from 1 to 0: halfway through shakeSeconds the swing is half of shakeWidth.
    const float fade = std::max(0.0f, 1.0f - shaken_ / shakeSeconds);
    Offset(std::sin(shaken_ * kShakesPerSecond * 2.0f * std::numbers::pi_v<float>) * shakeWidth * fade);
    left_ -= dt;
    if (left_ > 0.0f) return;
    Offset(0.0f);
    if (line) line->text = kept_;
}

void TapTip::Offset(float x) {
    auto* rect = gameObject().GetComponent<RectTransform>();
    if (!rect) return;
    rect->anchoredPosition.x = restX_ + x;
}

}  // namespace engine
