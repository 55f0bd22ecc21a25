/*
 * Runs a timed show on one object: it grows with overshoot, holds, then either switches the object
 * off or fades its text. One clock, shown_, drives both scale and alpha, and enabling the object
 * or consuming the replay trigger sets it back to zero.
 */
#include "engine/anim/PopInAndHide.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/Ease.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace engine {

void PopInAndHide::OnEnable() {
    shown_ = 0.0f;
    SetScale(startScale);
    SetTextAlpha(1.0f);
}

void PopInAndHide::Update() {
    if (auto* anim = gameObject().GetComponent<Animator>(); anim && anim->ConsumeTrigger(replayTrigger)) {
        shown_ = 0.0f;
        SetTextAlpha(1.0f);
    }
    shown_ += Time::deltaTime();
    if (shown_ >= showSeconds) {
        if (fadeSeconds <= 0.0f) {
            gameObject().SetActive(false);
            return;
        }
        // With showSeconds 1 and fadeSeconds 0.5, the share at 1.25 s is 0.5.
        SetTextAlpha(1.0f - std::min(1.0f, (shown_ - showSeconds) / fadeSeconds));
    }
    const float t = popSeconds > 0.0f ? std::min(1.0f, shown_ / popSeconds) : 1.0f;
    SetScale(startScale + (1.0f - startScale) * EaseValue(Ease::OutBack, t));
}

void PopInAndHide::SetScale(float scale) { gameObject().transform.SetLocalScale({scale, scale, 1.0f}); }

void PopInAndHide::SetTextAlpha(float share) {
    if (fadeSeconds <= 0.0f) return;
    auto* text = gameObject().GetComponent<Text>();
    if (!text) return;
    // Negative means not taken yet. Taking the alpha only once keeps a faded value from becoming
    // the new full one.
    if (textAlpha_ < 0.0f) textAlpha_ = text->color.a;
    text->color.a = textAlpha_ * share;
}

}  // namespace engine
